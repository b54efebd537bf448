/*
 * Holds the member toggles and, when one reports itself on, switches the others off through their
 * own setIsOn, so their listeners run too.
 */
#include "platform/ToggleGroup.h"

#include <algorithm>

#include "platform/Toggle.h"

namespace zg {

Toggle* ToggleGroup::activeToggle() const {
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::setAllTogglesOff() {
    const bool keep = allowSwitchOff;
    // Lifted for the loop, as Toggle::set would otherwise refuse to turn off the last one on.
    allowSwitchOff = true;
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.get()) t->setIsOn(false);
    allowSwitchOff = keep;
}

void ToggleGroup::registerToggle(Toggle& t) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(t)) == toggles_.end())
        toggles_.push_back(Ref<Toggle>(t));
}

void ToggleGroup::unregisterToggle(Toggle& t) {
    // Also sweeps out handles that have become empty.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return r == Ref<Toggle>(t) || !r; });
}

void ToggleGroup::notifyOn(Toggle& on) {
    // A copy, because the listeners run by setIsOn may add or remove toggles.
    const std::vector<Ref<Toggle>> copy = toggles_;
    for (const Ref<Toggle>& r : copy)
        if (Toggle* t = r.get(); t && t != &on && t->isOn()) t->setIsOn(false);
}

}  // namespace zg
