/*
 * Keeps the chosen index, the option list and the caption text in step. Changes of the index go
 * through set, which clamps, refreshes the caption and notifies if asked; clearOptions writes -1
 * directly and notifies nobody. Clicks and select act only while the control is interactable.
 */
#include "platform/Dropdown.h"

#include <algorithm>

#include "platform/Text.h"

namespace zg {

void Dropdown::refreshCaption() {
    if (Text* t = captionText.get()) t->text = captionString();
}

void Dropdown::setOptions(std::vector<std::string> o) {
    options_ = std::move(o);
    set(value_, false);
    // Needed even after set, which returns early when the index stays the same although the string
    // behind it may be new.
    refreshCaption();
}

void Dropdown::addOptions(const std::vector<std::string>& o) {
    options_.insert(options_.end(), o.begin(), o.end());
    set(value_, false);
    refreshCaption();
}

void Dropdown::clearOptions() {
    options_.clear();
    value_ = -1;
    refreshCaption();
}

void Dropdown::set(int v, bool notify) {
    // With 3 options, 7 becomes 2 and -4 becomes 0. An empty list is tested first because clamp
    // needs an upper bound not below the lower one.
    v = options_.empty() ? -1 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (v == value_) return;
    value_ = v;
    refreshCaption();
    if (notify) onValueChanged.invoke(value_);
}

void Dropdown::setValue(int v) { set(v, true); }
void Dropdown::setValueWithoutNotify(int v) { set(v, false); }

const std::string& Dropdown::captionString() const {
    static const std::string kNone;
    return value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[value_] : kNone;
}

void Dropdown::show() {
    if (isInteractable()) expanded_ = true;
}
void Dropdown::hide() { expanded_ = false; }

bool Dropdown::select(int i) {
    // Picking the option already chosen still closes the list and returns true, but does not
    // notify.
    if (!isInteractable() || i < 0 || i >= static_cast<int>(options_.size())) return false;
    set(i, true);
    hide();
    return true;
}

bool Dropdown::click() {
    if (!isInteractable()) return false;
    if (expanded_)
        hide();
    else
        show();
    return true;
}

void Dropdown::OnPointerClick(PointerEventData&) { click(); }

}  // namespace zg
