#pragma once
// Squeezes its object a little on every press of the pointer: x and y lose 0.1 each, z loses
// 0.1 × `speed` × the frame time. A release leaves the scale as it is (unless `springBack`).
// ScaleUp() and ScaleDown()
// are bound to controls and do nothing. Owned by its object.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace zg {

class TouchScale : public Component {
public:
    float LerpTime = 3.0f;
    glm::vec3 ScaleTo{3.0f};
    float speed = 0.0f;
    // When set, a release puts back the scale the object had before the press (a squeeze that
    // lets go); otherwise a release leaves the scale as it is.
    bool springBack = false;

    static constexpr float kSqueeze = 0.1f;

    void Update() override;
    void ScaleUp() {}
    void ScaleDown() {}

private:
    glm::vec3 beforePress_{1.0f};
    bool pressed_ = false;
};

}  // namespace zg
