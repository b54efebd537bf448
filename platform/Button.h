#pragma once
// A pressable control: onClick runs on a release over the button that took the press, or on
// click(). Owned by its GameObject.
#include "platform/Selectable.h"
#include "platform/UiEvent.h"

namespace zg {

class Button : public Selectable {
public:
    UiEvent onClick;

    bool click() override;
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace zg
