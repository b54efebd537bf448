#pragma once
// Turns the opponent's body between two headings about the vertical axis as it passes through
// two floor volumes: "RotateTo" turns it to `to` (and shows the volume that sends it back),
// "RotateBack" returns it to `from`; at most 350 degrees per second. Sits on the opponent's
// body beside KickBall; the match switches it off when a point is awarded. Owned by the body.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class RandomEnemyRotation : public Component {
public:
    glm::quat fromAngle{1, 0, 0, 0}, toAngle{1, 0, 0, 0};  // not used
    Ref<GameObject> RotateBackTrigger;
    float to = 0;    // degrees, heading while turned
    float from = 0;  // degrees, resting heading
    bool RotateMe = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    static constexpr float kStartHeading = -120.0f;  // degrees
    static constexpr float kDegreesPerSecond = 350.0f;
};

}  // namespace zg
