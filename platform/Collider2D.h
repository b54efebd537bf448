#pragma once
// Base of the 2D trigger volumes in user-interface space (screen units). The rectangle sits at
// the object's Transform world position (x, y) plus `offset`, scaled by the world scale (x, y).
// Once per fixed step every pair of enabled 2D colliders on active objects, at least one of them
// a trigger, is tested for overlap and reported with OnTriggerEnter2D/Stay2D/Exit2D; no body is
// needed. Switching one off reports its exits at once. Owned by its GameObject.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace zg {

class Physics;

class Collider2D : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool t) { isTrigger_ = t; }
    const glm::vec2& offset() const { return offset_; }
    void setOffset(const glm::vec2& o) { offset_ = o; }

    // World rectangle: lower-left corner and upper-right corner.
    virtual void worldRect(glm::vec2& min, glm::vec2& max) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool isTrigger_ = false;
    glm::vec2 offset_{0.0f};
    Physics* registeredWith_ = nullptr;
};

}  // namespace zg
