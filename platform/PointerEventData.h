#pragma once
// What pointer and drag handlers receive: positions in screen pixels (origin lower-left, y up).
#include <glm/glm.hpp>

#include "platform/Handle.h"

namespace zg {

class GameObject;

struct PointerEventData {
    glm::vec2 position{0.0f};       // now
    glm::vec2 pressPosition{0.0f};  // where the press began
    glm::vec2 delta{0.0f};          // movement since the last event
    bool dragging = false;
    Ref<GameObject> pointerPress;    // the object that took the press, if any
    Ref<GameObject> pointerCurrent;  // the raycast target under the pointer now, if any
    double clickTime = 0;            // real seconds at the last click
};

}  // namespace zg
