#pragma once
// Bullet's discrete dynamics world with the passes of its step that cannot do anything for the
// bodies it holds left out. Only for use inside platform/bullet.
#include <btBulletDynamicsCommon.h>

namespace zg {

class SteppedWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // A body that collides with nothing (collision mask 0: no solid collider) keeps its old box
    // in the broadphase; renewing it each step moved a leaf nothing ever meets.
    void updateAabbs() override;

protected:
    // Predictive contacts come only from bodies swept as continuous, and Bullet sweeps only
    // convex shapes; without such a body the pass just predicts every pose once more.
    void createPredictiveContacts(btScalar timeStep) override;
};

}  // namespace zg
