#pragma once
// Squeezes its object a little on every press of the pointer: x and y lose 0.1 each, z loses
// 0.1 × `speed` × the frame time. A release leaves the scale as it is. ScaleUp() and ScaleDown()
// are bound to controls and do nothing. Owned by its object.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace zg {

class TouchScale : public Component {
public:
    float LerpTime = 3.0f;
    glm::vec3 ScaleTo{3.0f};
    float speed = 0.0f;

    static constexpr float kSqueeze = 0.1f;

    void Update() override;
    void ScaleUp() {}
    void ScaleDown() {}
};

}  // namespace zg
