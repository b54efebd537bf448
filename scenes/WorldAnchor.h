#pragma once
// Pins a user-interface element over a point of the 3D scene: each late frame it moves the
// element's RectTransform to where the main camera sees `target` plus `offset` (metres), so a
// name or a bubble stays over its character while the views move.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class WorldAnchor : public Component {
public:
    Ref<GameObject> target;
    glm::vec3 offset{0.0f};
    glm::vec2 pixelOffset{0.0f};  // canvas pixels, after the projection

    int executionOrder() const override { return 2000; }  // after the views moved
    // In place from the frame it shows in, not one frame later.
    void OnEnable() override { LateUpdate(); }
    void Start() override { LateUpdate(); }
    void LateUpdate() override;
};

}  // namespace zg
