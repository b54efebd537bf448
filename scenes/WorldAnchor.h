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
    // Above 0: the element never looks wider than this many metres at the target, so a badge
    // between two figures keeps to the room between them however far the view stands; it is
    // shrunk (never grown) from its own size.
    float worldWidth = 0.0f;

    int executionOrder() const override { return 2000; }  // after the views moved
    // In place from the frame it shows in, not one frame later.
    void OnEnable() override { LateUpdate(); }
    void Start() override { LateUpdate(); }
    void LateUpdate() override;
};

}  // namespace zg
