/*
 * Derives a control's state on demand from its switches and the pressed flag, then maps that state
 * to a tint.
 */
#include "platform/Selectable.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"

namespace zg {

bool Selectable::isInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::effectiveInteractable(gameObject());
}

Selectable::State Selectable::state() const {
    // Tested before the press, so a control switched off while held shows as disabled at once.
    if (!isInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

glm::vec4 Selectable::stateColor() const {
    switch (state()) {
        case State::Disabled:
            return disabledColor;
        case State::Pressed:
            return pressedColor;
        default:
            return normalColor;
    }
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().getComponent<Graphic>();
}

// A press that begins while the control is not interactable is not remembered if it becomes
// interactable later.
void Selectable::OnPointerDown(PointerEventData&) { pressed_ = isInteractable(); }
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

}  // namespace zg
