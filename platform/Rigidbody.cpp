/*
 * Collects what game code asks of a body between fixed steps and leaves the motion itself to the
 * physics. Forces, torques, target poses and sleep requests are stored in sync_, which the
 * simulation reads at its next step, while a property change raises the revision instead. Enabling
 * registers the body with its Physics, and disabling or destroying unregisters it.
 */
#include "platform/Rigidbody.h"

#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace zg {

void Rigidbody::setMass(float kg) {
    // Written as a negated test so that NaN is caught along with zero and negatives; addForce
    // divides by this mass.
    if (!(kg > 0.0f)) {
        Log::warning(cat("Rigidbody on \"", gameObject().name(), "\": mass ", kg,
                         " is not positive; using 0.0001"));
        kg = 0.0001f;
    }
    mass_ = kg;
    changed();
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    // velocity() returns the new value at once, whereas forces stay in deltaVelocity and do not
    // show there until the physics has used them.
    sync_.velocity = v;
    sync_.velocityDirty = true;
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    sync_.angularVelocity = w;
    sync_.angularVelocityDirty = true;
}

float Rigidbody::stepSeconds() const { return Time::kFixedDeltaTime; }

void Rigidbody::addForce(const glm::vec3& f, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            sync_.deltaVelocity += f / mass_ * stepSeconds();
            break;
        case ForceMode::Acceleration:
            sync_.deltaVelocity += f * stepSeconds();
            break;
        case ForceMode::Impulse:
            // The mass is applied at the time of the call, so a later setMass does not rescale
            // what is already stored. An impulse of 10 on a 2 kg body adds 5 m/s.
            sync_.deltaVelocity += f / mass_;
            break;
        case ForceMode::VelocityChange:
            sync_.deltaVelocity += f;
            break;
    }
    sync_.wakeRequest = true;
}

void Rigidbody::addRelativeForce(const glm::vec3& f, ForceMode mode) {
    addForce(rotation() * f, mode);
}

void Rigidbody::addForceAtPosition(const glm::vec3& f, const glm::vec3& p, ForceMode mode) {
    addForce(f, mode);
    // The lever arm starts at position(), so after movePosition on a dynamic body it is measured
    // from the requested place.
    addTorque(glm::cross(p - position(), f), mode);
}

void Rigidbody::addTorque(const glm::vec3& t, ForceMode mode) {
    // Force and impulse need the inertia, which only the simulation knows.
    switch (mode) {
        case ForceMode::Force:
            sync_.angularImpulse += t * stepSeconds();
            break;
        case ForceMode::Impulse:
            sync_.angularImpulse += t;
            break;
        case ForceMode::Acceleration:
            sync_.deltaAngularVelocity += t * stepSeconds();
            break;
        case ForceMode::VelocityChange:
            sync_.deltaAngularVelocity += t;
            break;
    }
    sync_.wakeRequest = true;
}

void Rigidbody::addRelativeTorque(const glm::vec3& t, ForceMode mode) {
    addTorque(rotation() * t, mode);
}

void Rigidbody::movePosition(const glm::vec3& p) {
    sync_.movePosition = p;
    sync_.hasMovePosition = true;
}

void Rigidbody::moveRotation(const glm::quat& q) {
    sync_.moveRotation = glm::normalize(q);
    sync_.hasMoveRotation = true;
}

glm::vec3 Rigidbody::position() const {
    // A dynamic body reports its requested position before the step places it there; a kinematic
    // one keeps reporting its Transform, since it has yet to sweep to the target.
    return sync_.hasMovePosition && !isKinematic_ ? sync_.movePosition : transform().position();
}

glm::quat Rigidbody::rotation() const {
    return sync_.hasMoveRotation && !isKinematic_ ? sync_.moveRotation : transform().rotation();
}

void Rigidbody::sleep() {
    sync_.sleepRequest = true;
    // Sleep and wake requests cancel each other, so the last call before the step wins; a force
    // added after sleep() sets both flags.
    sync_.wakeRequest = false;
}

void Rigidbody::wakeUp() {
    sync_.wakeRequest = true;
    sync_.sleepRequest = false;
}

void Rigidbody::OnEnable() {
    if (registeredWith_) return;
    registeredWith_ = Physics::of(*this);
    if (registeredWith_) registeredWith_->registerBody(*this);
}

void Rigidbody::OnDisable() {
    if (Physics* p = registeredWith_) {
        // Cleared before the call, so OnDestroy following OnDisable finds null and does not
        // unregister twice.
        registeredWith_ = nullptr;
        p->unregisterBody(*this);
    }
}

void Rigidbody::OnDestroy() { OnDisable(); }

}  // namespace zg
