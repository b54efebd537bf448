#pragma once
// Pushes its object's Rigidbody every fixed step while enabled and active, just before the
// simulation: force and torque in world axes, relativeForce and relativeTorque in the body's
// local axes (all as ForceMode::Force). Owned by its GameObject; needs a Rigidbody on it.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace zg {

class Physics;

class ConstantForce : public Component {
public:
    const glm::vec3& force() const { return force_; }
    void setForce(const glm::vec3& f) { force_ = f; }
    const glm::vec3& relativeForce() const { return relativeForce_; }
    void setRelativeForce(const glm::vec3& f) { relativeForce_ = f; }
    const glm::vec3& torque() const { return torque_; }
    void setTorque(const glm::vec3& t) { torque_ = t; }
    const glm::vec3& relativeTorque() const { return relativeTorque_; }
    void setRelativeTorque(const glm::vec3& t) { relativeTorque_ = t; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine use: adds this step's push to the body on the same object.
    void apply();

private:
    glm::vec3 force_{0.0f}, relativeForce_{0.0f}, torque_{0.0f}, relativeTorque_{0.0f};
    Physics* registeredWith_ = nullptr;
};

}  // namespace zg
