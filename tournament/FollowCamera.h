#pragma once
// A view that keeps its place relative to a target object: each late frame it eases toward the
// target's position plus `offset`, keeping its own rotation. Switching the component on or off
// switches the Camera on its object with it, so the enabled follow camera is the one that draws.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class FollowCamera : public Component {
public:
    Ref<GameObject> Follow;  // the object followed; empty holds the view still
    glm::vec3 offset{0.0f};
    float damping = 4.0f;  // 1/s; 0 snaps to the target every frame

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Puts the view at its place at once (a new target, the scene's first frame).
    void snap();
};

}  // namespace zg
