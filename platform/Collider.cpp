/*
 * Keeps the collider registered with Physics while it is enabled, and finds the nearest active
 * body on its object or above.
 */
#include "platform/Collider.h"

#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"

namespace zg {

void Collider::setIsTrigger(bool t) {
    if (t == isTrigger_) return;
    isTrigger_ = t;
    changed();
}

Rigidbody* Collider::attachedRigidbody() const {
    // A disabled or inactive body is passed over, and the search goes on upward.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject().getComponent<Rigidbody>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

void Collider::OnEnable() {
    if (registeredWith_) return;
    registeredWith_ = Physics::of(*this);
    if (registeredWith_) registeredWith_->registerCollider(*this);
}

void Collider::OnDisable() {
    if (Physics* p = registeredWith_) {
        // Cleared first, so a later OnDestroy() finds nothing left to unregister.
        registeredWith_ = nullptr;
        p->unregisterCollider(*this);
    }
}

void Collider::OnDestroy() { OnDisable(); }

}  // namespace zg
