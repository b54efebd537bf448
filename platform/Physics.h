#pragma once
// The physics system: simulates rigid bodies, reports trigger and collision contacts, and runs
// the 2D trigger test. A back end derives from it and is added to the World by app/ or a test
// (never by game code); components reach it with world().system<Physics>(). Physics components
// on a world without one log one warning and do nothing.
#include <cstddef>

#include <glm/glm.hpp>

#include "platform/Handle.h"
#include "platform/Overlap2D.h"
#include "platform/WorldSystem.h"

namespace zg {

class Collider;
class Collider2D;
class Component;
class ConstantForce;
class HingeJoint;
class Rigidbody;

struct RaycastHit {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the collider's body, if any
    glm::vec3 point{0.0f};     // world space
    glm::vec3 normal{0.0f};    // surface normal at the point
    float distance = 0.0f;     // from the ray origin, metres
};

class Physics : public WorldSystem {
public:
    // World::system<Physics>() finds any back end through this.
    using SystemInterface = Physics;

    virtual glm::vec3 gravity() const = 0;  // m/s², (0, -9.81, 0) unless set
    virtual void setGravity(const glm::vec3& g) = 0;

    // Closest solid (non-trigger) collider along the ray within maxDistance, on an object whose
    // layer bit is in layerMask. `direction` need not be normalised.
    virtual bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                         RaycastHit& hit, int layerMask = ~0) = 0;

    // Bodies being simulated (dynamic and kinematic) and colliders switched on.
    virtual size_t bodyCount() const = 0;
    virtual size_t colliderCount() const = 0;

    // The system of a component's world, or nullptr after logging one warning per world.
    static Physics* of(const Component& c);

    // Engine use: the components register while enabled and active. Unregistering a collider
    // reports the exits of its current contacts before it returns.
    virtual void registerCollider(Collider& c) = 0;
    virtual void unregisterCollider(Collider& c) = 0;
    virtual void registerBody(Rigidbody& b) = 0;
    virtual void unregisterBody(Rigidbody& b) = 0;
    virtual void registerJoint(HingeJoint& j) = 0;
    virtual void unregisterJoint(HingeJoint& j) = 0;
    virtual void registerConstantForce(ConstantForce& f) = 0;
    virtual void unregisterConstantForce(ConstantForce& f) = 0;
    void registerCollider2D(Collider2D& c) { overlap2D_.add(c); }
    void unregisterCollider2D(Collider2D& c) { overlap2D_.remove(c); }

protected:
    Overlap2D& overlap2D() { return overlap2D_; }

private:
    Overlap2D overlap2D_;
};

}  // namespace zg
