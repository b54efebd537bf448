#pragma once
// An on/off control. A click flips isOn; onValueChanged(isOn) runs on every change except
// setIsOnWithoutNotify. In a ToggleGroup, turning one on turns the others off.
// graphic (a check mark) is shown by the renderer while on. Owned by its GameObject.
#include "platform/Handle.h"
#include "platform/Selectable.h"
#include "platform/UiEvent.h"

namespace zg {

class ToggleGroup;

class Toggle : public Selectable {
public:
    UiEvent1<bool> onValueChanged;
    Ref<Graphic> checkmark;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    ToggleGroup* group() const;
    void setGroup(ToggleGroup* g);

    bool click() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnDestroy() override;

private:
    void set(bool on, bool notify);
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace zg
