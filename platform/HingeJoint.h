#pragma once
// A hinge between this object's Rigidbody and connectedBody (empty = fixed to the world),
// turning about `axis` through `anchor`, both in this object's local space. An optional motor
// drives it towards a target speed with at most `force` (N·m); optional limits bound the angle.
// Motor and limits may be switched on and off at run time. Owned by its GameObject; needs a
// Rigidbody on the same object. Bodies on a hinge never fall asleep.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {

class Physics;
class Rigidbody;

struct JointMotor {
    float targetVelocity = 0.0f;  // degrees per second
    float force = 0.0f;           // largest torque the motor may apply, N·m
    bool freeSpin = false;        // only drives, never brakes
};

struct JointLimits {
    float min = 0.0f;  // degrees
    float max = 0.0f;  // degrees
};

class HingeJoint : public Component {
public:
    Ref<Rigidbody> connectedBody() const { return connectedBody_; }
    void setConnectedBody(Ref<Rigidbody> b) {
        connectedBody_ = b;
        changed();
    }
    const glm::vec3& anchor() const { return anchor_; }
    void setAnchor(const glm::vec3& a) {
        anchor_ = a;
        changed();
    }
    const glm::vec3& axis() const { return axis_; }
    void setAxis(const glm::vec3& a) {
        axis_ = a;
        changed();
    }

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on) { useMotor_ = on; }
    const JointMotor& motor() const { return motor_; }
    void setMotor(const JointMotor& m) { motor_ = m; }
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on) { useLimits_ = on; }
    const JointLimits& limits() const { return limits_; }
    void setLimits(const JointLimits& l) { limits_ = l; }

    // As of the last fixed step: the hinge angle (degrees, 0 where the joint was made) and its
    // angular speed about the axis (degrees per second).
    float angle() const { return angle_; }
    float velocity() const { return velocity_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine use.
    unsigned revision() const { return revision_; }
    void setMeasured(float angleDeg, float velocityDeg) {
        angle_ = angleDeg;
        velocity_ = velocityDeg;
    }

private:
    void changed() { ++revision_; }

    Ref<Rigidbody> connectedBody_;
    glm::vec3 anchor_{0.0f};
    glm::vec3 axis_{1.0f, 0.0f, 0.0f};
    bool useMotor_ = false;
    JointMotor motor_;
    bool useLimits_ = false;
    JointLimits limits_;
    float angle_ = 0.0f, velocity_ = 0.0f;
    unsigned revision_ = 0;
    Physics* registeredWith_ = nullptr;
};

}  // namespace zg
