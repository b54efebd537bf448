#pragma once
// The physics system on Bullet. Added by app/ and tests with world.addSystem<BulletPhysics>();
// game code sees only the Physics interface. Each fixed step: constant forces, sync of moved
// transforms into bodies, one 0.02 s Bullet step, write-back of dynamic bodies, then trigger
// events, then collision events, then the 2D trigger test. Bullet headers stay in the .cpp files.
#include <memory>

#include "platform/EngineKey.h"
#include "platform/Physics.h"

namespace zg {

class BulletPhysics : public Physics {
public:
    BulletPhysics();
    ~BulletPhysics() override;

    glm::vec3 gravity() const override;
    void setGravity(const glm::vec3& g) override;
    bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 RaycastHit& hit, int layerMask = ~0) override;
    size_t bodyCount() const override;
    size_t colliderCount() const override;

    void fixedStep(World& world, float dt) override;

    // Trigger overlaps of boxes and spheres use a cheap exact test of our own; tests switch
    // this on to compare it with Bullet's general narrow phase.
    void setGeneralNarrowPhaseOnly(bool on);

    void registerCollider(Collider& c) override;
    void unregisterCollider(Collider& c) override;
    void registerBody(Rigidbody& b) override;
    void unregisterBody(Rigidbody& b) override;
    void registerJoint(HingeJoint& j) override;
    void unregisterJoint(HingeJoint& j) override;
    void registerConstantForce(ConstantForce& f) override;
    void unregisterConstantForce(ConstantForce& f) override;

    struct Scene;  // the Bullet world and the records of every registered component

private:
    // The key to bodies' pending changes, for the scene's own functions.
    static EngineKey engineKey() { return EngineKey{}; }
    std::unique_ptr<Scene> scene_;
};

}  // namespace zg
