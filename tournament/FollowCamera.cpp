/*
 * Eases its object toward a target's position plus an offset, and ties the Camera's enabled state
 * to its own.
 */
#include "tournament/FollowCamera.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/World.h"

namespace zg {

void FollowCamera::OnEnable() {
    if (Camera* c = getComponent<Camera>()) c->setEnabled(true);
}

void FollowCamera::OnDisable() {
    if (Camera* c = getComponent<Camera>()) c->setEnabled(false);
}

void FollowCamera::snap() {
    if (GameObject* t = Follow.get()) transform().setPosition(t->transform().position() + offset);
}

void FollowCamera::LateUpdate() {
    GameObject* t = Follow.get();
    if (!t) return;
    const glm::vec3 goal = t->transform().position() + offset;
    const float dt = world().time().deltaTime();
    // The exponential makes the easing independent of frame rate: damping 4 with dt 0.1 gives k =
    // 0.33, a third of the gap.
    const float k = damping <= 0 ? 1.0f : 1.0f - std::exp(-damping * dt);
    transform().setPosition(glm::mix(transform().position(), goal, k));
}

}  // namespace zg
