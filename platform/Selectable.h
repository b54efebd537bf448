#pragma once
// Base of the controls a player presses (Button, Toggle, Slider, Dropdown, InputField).
// interactable is the control's own switch; isInteractable() also needs the object active, the
// component enabled and every CanvasGroup above interactable. The state is what a renderer tints
// the target graphic by. Owned by its GameObject.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/PointerHandler.h"

namespace zg {

class Graphic;

class Selectable : public Component, public PointerHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    // The graphic tinted by state; the object's own Graphic when empty.
    Ref<Graphic> targetGraphic;
    glm::vec4 normalColor{1, 1, 1, 1};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool isInteractable() const;
    State state() const;
    // The colour a renderer multiplies the target graphic by.
    glm::vec4 stateColor() const;
    Graphic* graphic() const;

    // A programmatic press and release: does what a click does. Returns false, and does nothing,
    // when the control is not active and interactable (or has no click action).
    virtual bool click() { return false; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override { pressed_ = false; }

protected:
    bool pressed_ = false;
};

}  // namespace zg
