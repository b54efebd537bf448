#include "platform/bullet/SteppedWorld.h"

namespace zg {

void SteppedWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
        if (o->getBroadphaseHandle() && o->getBroadphaseHandle()->m_collisionFilterMask == 0)
            continue;
        updateSingleAabb(o);
    }
}

void SteppedWorld::createPredictiveContacts(btScalar timeStep) {
    bool sweeps = false;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        body->setHitFraction(1);  // as Bullet's pass leaves it
        sweeps = sweeps || (body->getCcdSquareMotionThreshold() != 0 &&
                            body->getCollisionShape()->isConvex());
    }
    if (sweeps) {
        btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
    } else {
        releasePredictiveContacts();
    }
}

}  // namespace zg
