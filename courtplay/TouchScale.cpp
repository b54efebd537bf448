/*
 * Handles the release before the press, so a frame with both restores the old scale first and then
 * records it for the new press.
 */
#include "courtplay/TouchScale.h"

#include "platform/Transform.h"
#include "platform/World.h"

namespace zg {

void TouchScale::Update() {
    World& w = world();
    if (springBack && pressed_ && w.input().pointerUp()) {
        transform().setLocalScale(beforePress_);
        pressed_ = false;
    }
    if (!w.input().pointerDown()) return;
    const glm::vec3 s = transform().localScale();
    // A second press without a release keeps the first saved scale.
    if (springBack && !pressed_) {
        beforePress_ = s;
        pressed_ = true;
    }
    transform().setLocalScale(
        {s.x - kSqueeze, s.y - kSqueeze, s.z - kSqueeze * speed * w.time().deltaTime()});
}

}  // namespace zg
