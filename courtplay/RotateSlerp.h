#pragma once
// Turns its object toward a random heading of −30..29 whole degrees about the vertical axis,
// blending a little further each frame; a new heading is drawn when a turn ends, and every frame
// while the pointer is held (so a held pointer keeps it restless). `speed` is turn progress per
// second of game time. Owned by its object.
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class RotateSlerp : public Component {
public:
    glm::quat targetRotation{1, 0, 0, 0};
    Ref<GameObject> target;
    float speed = 0.1f;
    bool rotating = false;
    float rotationTime = 0.0f;

    static constexpr int kMaxHeading = 30;  // degrees either way

    void Update() override;
};

}  // namespace zg
