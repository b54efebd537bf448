/*
 * Replaces two passes of Bullet's discrete step: the broadphase box refresh and the making of
 * predictive contacts.
 */
#include "platform/bullet/SteppedWorld.h"

namespace zg {

void SteppedWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
        // Only a handle with mask 0 is skipped; an object with no handle goes on to
        // updateSingleAabb.
        if (o->getBroadphaseHandle() && o->getBroadphaseHandle()->m_collisionFilterMask == 0)
            continue;
        updateSingleAabb(o);
    }
}

void SteppedWorld::createPredictiveContacts(btScalar) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        m_nonStaticRigidBodies[i]->setHitFraction(1);  // as Bullet's pass leaves it
    releasePredictiveContacts();
}

}  // namespace zg
