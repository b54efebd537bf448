/*
 * Keeps a 2D collider registered with the physics while it is enabled, and derives a box's world
 * rectangle from its object's transform.
 */
#include "platform/Collider2D.h"

#include <cmath>

#include "platform/BoxCollider2D.h"
#include "platform/Physics.h"
#include "platform/Transform.h"

namespace zg {

void Collider2D::OnEnable() {
    if (registeredWith_) return;
    registeredWith_ = Physics::of(*this);
    if (registeredWith_) registeredWith_->registerCollider2D(*this);
}

void Collider2D::OnDisable() {
    if (Physics* p = registeredWith_) {
        // Cleared before the call, so a nested OnDisable finds nothing left to unregister.
        registeredWith_ = nullptr;
        p->unregisterCollider2D(*this);
    }
}

void Collider2D::OnDestroy() { OnDisable(); }

void BoxCollider2D::worldRect(glm::vec2& min, glm::vec2& max) const {
    const glm::vec3 p = transform().position();
    const glm::vec3 s = transform().lossyScale();
    const glm::vec2 scale(std::abs(s.x), std::abs(s.y));
    // A negative scale mirrors the offset but not the size: x 100, offset 10, size 40 and scale -2
    // give centre 80 and the range 40 to 120.
    const glm::vec2 centre = glm::vec2(p.x, p.y) + offset() * glm::vec2(s.x, s.y);
    const glm::vec2 half = size() * scale * 0.5f;
    min = centre - half;
    max = centre + half;
}

}  // namespace zg
