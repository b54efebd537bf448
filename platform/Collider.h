#pragma once
// Base of the 3D collision shapes. A collider on an object with a Rigidbody (on the object or
// an ancestor) moves with that body; without one it is static. A trigger reports overlaps
// (OnTriggerEnter/Stay/Exit) and never pushes. Shapes follow the object's world scale.
// Enabling/disabling the component switches the collider on and off; switching it off (or
// deactivating / destroying its object) reports the exits of its current contacts at once.
// Owned by its GameObject.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/PhysicMaterial.h"

namespace zg {

class Physics;
class Rigidbody;

class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule };

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool t);

    // Null means the default material (bounciness 0, friction 0.6).
    const PhysicMaterialPtr& material() const { return material_; }
    void setMaterial(PhysicMaterialPtr m) { material_ = std::move(m); }

    // The enabled Rigidbody on this object or its nearest ancestor that has one; nullptr if
    // the collider is static.
    Rigidbody* attachedRigidbody() const;
    // Centre of the shape in world space.
    virtual glm::vec3 boundsCenter() const = 0;
    virtual Shape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine use: bumped by every change of shape or trigger flag, so the physics rebuilds.
    unsigned revision() const { return revision_; }

protected:
    void changed() { ++revision_; }

private:
    bool isTrigger_ = false;
    PhysicMaterialPtr material_;
    unsigned revision_ = 0;
    Physics* registeredWith_ = nullptr;
};

}  // namespace zg
