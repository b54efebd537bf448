#pragma once
// A choice from a list of option strings. A click opens the list (isExpanded); select(i) picks an
// option and closes it. value is the index of the chosen option; onValueChanged(value) runs on
// every change except setValueWithoutNotify. captionText shows the chosen option.
// Owned by its GameObject.
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/Selectable.h"
#include "platform/UiEvent.h"

namespace zg {

class Text;

class Dropdown : public Selectable {
public:
    UiEvent1<int> onValueChanged;
    Ref<Text> captionText;

    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> o);
    void addOptions(const std::vector<std::string>& o);
    void clearOptions();

    int value() const { return value_; }
    // Clamped to the options; -1 when there are none.
    void setValue(int v);
    void setValueWithoutNotify(int v);
    const std::string& captionString() const;

    bool isExpanded() const { return expanded_; }
    void show();
    void hide();
    // Chooses option i (when interactable) and closes the list; false when out of range.
    bool select(int i);

    bool click() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    void set(int v, bool notify);
    void refreshCaption();
    std::vector<std::string> options_;
    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace zg
