#pragma once
// Keeps its object a fixed offset from a target in the horizontal plane: each frame it glides
// towards (target x - offset, own height, target z - offset) by critically damped smoothing.
// Owned by its object.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class RunawayFromBall : public Component {
public:
    Ref<GameObject> target;
    float smoothTime = 0.3f;   // seconds
    glm::vec3 velocity{0.0f};  // smoothing state, m/s
    float offset = 0;          // metres, along x and z

    void Update() override;
};

}  // namespace zg
