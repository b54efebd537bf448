#pragma once
// A rigid body: makes its object (and the colliders on it and its children) move under gravity,
// forces and contacts. The physics writes the simulated pose back to the object's Transform
// after every fixed step; moving the Transform from game code teleports a dynamic body, and a
// kinematic body follows its Transform. Units: metres, kilograms, seconds; angular velocity in
// radians per second. Owned by its GameObject.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/EngineKey.h"

namespace zg {

class Physics;

// How addForce/addTorque turns its argument into a change of velocity within one fixed step:
//   Force          dv = f / mass * step
//   Acceleration   dv = f * step          (mass ignored)
//   Impulse        dv = f / mass
//   VelocityChange dv = f                 (mass ignored)
// The change is applied at the next fixed step (several calls add up).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes a body may not move along or turn about; combine with |.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(unsigned(a) | unsigned(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(unsigned(a) & unsigned(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return RigidbodyConstraints(~unsigned(a) & unsigned(RigidbodyConstraints::FreezeAll));
}
constexpr bool any(RigidbodyConstraints a) { return unsigned(a) != 0; }

class Rigidbody : public Component {
public:
    float mass() const { return mass_; }
    void setMass(float kg);
    // Linear and angular drag: per-second slowdown, v *= 1 / (1 + drag * step) every step.
    float drag() const { return drag_; }
    void setDrag(float d) {
        drag_ = d < 0 ? 0 : d;
        changed();
    }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d) {
        angularDrag_ = d < 0 ? 0 : d;
        changed();
    }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool g) {
        useGravity_ = g;
        changed();
    }
    // Kinematic bodies follow their Transform and push dynamic ones; switchable at run time.
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool k) {
        isKinematic_ = k;
        changed();
    }
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints c) {
        constraints_ = c;
        changed();
    }
    // Swept collision against thin geometry for fast bodies (the ball).
    bool continuous() const { return continuous_; }
    void setContinuous(bool on) {
        continuous_ = on;
        changed();
    }
    // Angular speed cap, radians per second.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float w) {
        maxAngularVelocity_ = w;
        changed();
    }

    // As of the last fixed step, or as set since.
    const glm::vec3& velocity() const { return sync_.velocity; }
    void setVelocity(const glm::vec3& v);
    const glm::vec3& angularVelocity() const { return sync_.angularVelocity; }
    void setAngularVelocity(const glm::vec3& w);

    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // Force given in the body's local axes.
    void addRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    // Moves the body to a pose at the next fixed step (a kinematic body sweeps there and pushes
    // what it meets; a dynamic one is placed there).
    void movePosition(const glm::vec3& p);
    void moveRotation(const glm::quat& q);
    glm::vec3 position() const;
    glm::quat rotation() const;

    void sleep();
    void wakeUp();
    bool isSleeping() const { return sync_.sleeping; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine use: what the physics reads and writes each fixed step.
    struct Sync {
        glm::vec3 velocity{0.0f}, angularVelocity{0.0f};
        bool velocityDirty = false, angularVelocityDirty = false;
        // Accumulated since the last step; linear as a velocity change, angular as an angular
        // impulse (needs the inertia) plus a direct angular velocity change.
        glm::vec3 deltaVelocity{0.0f}, angularImpulse{0.0f}, deltaAngularVelocity{0.0f};
        bool hasMovePosition = false, hasMoveRotation = false;
        glm::vec3 movePosition{0.0f};
        glm::quat moveRotation{1, 0, 0, 0};
        bool sleepRequest = false, wakeRequest = false;
        bool sleeping = false;
    };
    Sync& sync(EngineKey) { return sync_; }
    // Bumped by every property change, so the physics re-reads them.
    unsigned revision() const { return revision_; }

private:
    void changed() { ++revision_; }
    float stepSeconds() const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool continuous_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Sync sync_;
    unsigned revision_ = 0;
    Physics* registeredWith_ = nullptr;
};

}  // namespace zg
