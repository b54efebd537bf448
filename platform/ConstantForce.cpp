/*
 * Registers with the physics while enabled and, when apply is called, adds the stored forces and
 * torques to the Rigidbody on the same object.
 */
#include "platform/ConstantForce.h"

#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"

namespace zg {

void ConstantForce::apply() {
    Rigidbody* rb = gameObject().getComponent<Rigidbody>();
    if (!rb || rb->isKinematic()) return;
    const glm::quat r = rb->rotation();
    // Only the relative part is turned by the body's rotation: with a quarter turn about +y, force
    // (0,5,0) and relative force (0,0,1) add up to (1,5,0).
    rb->addForce(force_ + r * relativeForce_, ForceMode::Force);
    if (torque_ != glm::vec3(0.0f) || relativeTorque_ != glm::vec3(0.0f))
        rb->addTorque(torque_ + r * relativeTorque_, ForceMode::Force);
}

void ConstantForce::OnEnable() {
    if (registeredWith_) return;
    registeredWith_ = Physics::of(*this);
    if (registeredWith_) registeredWith_->registerConstantForce(*this);
}

void ConstantForce::OnDisable() {
    if (Physics* p = registeredWith_) {
        // Forgotten first, so OnDestroy after OnDisable does not unregister twice.
        registeredWith_ = nullptr;
        p->unregisterConstantForce(*this);
    }
}

void ConstantForce::OnDestroy() { OnDisable(); }

}  // namespace zg
