#pragma once
// Bullet's discrete dynamics world with the passes of its step that do nothing for the bodies it
// holds, or do them harm, left out. Only for use inside platform/bullet.
#include <btBulletDynamicsCommon.h>

namespace zg {

class SteppedWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // A body that collides with nothing (collision mask 0: no solid collider) keeps its old box
    // in the broadphase; renewing it each step moved a leaf nothing ever meets.
    void updateAabbs() override;

protected:
    // Makes none. Bullet's predictive contact stops a swept body at the surface it would reach
    // with no bounce (its restitution is 0 by design), so a fast ball lost its bounce by as much
    // of the step as was left when it arrived. The sweep after the solver keeps the body on its
    // side instead, and the next step's contact bounces it as any other.
    void createPredictiveContacts(btScalar timeStep) override;
};

}  // namespace zg
