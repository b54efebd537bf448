/*
 * Keeps the joint registered with its physics while enabled; the remembered pointer makes a
 * repeated enable or disable do nothing.
 */
#include "platform/HingeJoint.h"

#include "platform/Physics.h"

namespace zg {

void HingeJoint::OnEnable() {
    if (registeredWith_) return;
    registeredWith_ = Physics::of(*this);
    if (registeredWith_) registeredWith_->registerJoint(*this);
}

void HingeJoint::OnDisable() {
    if (Physics* p = registeredWith_) {
        registeredWith_ = nullptr;
        p->unregisterJoint(*this);
    }
}

void HingeJoint::OnDestroy() { OnDisable(); }

}  // namespace zg
