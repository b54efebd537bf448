#pragma once
// A short shake of a view: shake() starts one; each late frame the view is pushed off its place
// by a decaying wobble and put back the next, so whatever else places the view keeps working.
// On real time, so it shakes in the slow-motion finish. Owned by a camera's object.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace zg {

class World;

class CameraShake : public Component {
public:
    static constexpr float kSeconds = 0.35f;
    static constexpr float kAmplitude = 0.35f;  // metres at the start

    void shake(float seconds = kSeconds, float amplitude = kAmplitude);
    // Shakes every view in the world that has one.
    static void shakeAll(World& w, float seconds = kSeconds, float amplitude = kAmplitude);
    bool shaking() const { return left_ > 0; }

    int executionOrder() const override { return 200; }  // after the views are placed
    void LateUpdate() override;

private:
    float left_ = 0, length_ = 0, amplitude_ = 0, t_ = 0;
    glm::vec3 applied_{0.0f};
    glm::vec3 shakenAt_{0.0f};
};

}  // namespace zg
