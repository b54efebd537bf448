/*
 * The aim keeps the object's own height, and `velocity` carries the smoothing from frame to frame.
 * Target x 4 with offset 1 aims at x 3.
 */
#include "courtplay/RunawayFromBall.h"

#include "platform/MathUtil.h"
#include "platform/World.h"

namespace zg {

void RunawayFromBall::Update() {
    GameObject* t = target.get();
    if (!t) return;
    const glm::vec3 own = transform().position();
    const glm::vec3 at = t->transform().position();
    const glm::vec3 aim{at.x - offset, own.y, at.z - offset};
    transform().setPosition(
        math::smoothDamp(own, aim, velocity, smoothTime, world().time().deltaTime()));
}

}  // namespace zg
