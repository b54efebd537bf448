#pragma once
// Contacts of the round shapes (spheres and capsules) with boxes and with each other, worked out
// in closed form for Bullet's dispatcher instead of its general iterative convex test. The shapes
// are the ones that test sees: a capsule is a segment grown by its radius, a sphere a point grown
// by its radius, and a box's edges and corners are rounded by its collision margin. Only for use
// inside platform/bullet.
#include <btBulletCollisionCommon.h>

namespace zg {

// One contact between shape A and shape B, in world space: the normal points from B towards A,
// the point lies on B's surface, and the distance is negative when they overlap (the depth).
struct RoundContact {
    btVector3 normalOnB{0, 1, 0};
    btVector3 pointOnB{0, 0, 0};
    btScalar distance = 0;
};

// Whether the pair is one this file handles (sphere or capsule against a box, or a sphere against
// a capsule, in either order); if so, `out` gets their closest features.
bool roundContact(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                  const btTransform& tb, RoundContact& out);

// Makes the dispatcher use the closed-form contacts for every pair roundContact handles. The
// dispatcher must be made from a btDefaultCollisionConfiguration; the functions registered live
// for the whole process.
void registerRoundContacts(btCollisionDispatcher& dispatcher);

}  // namespace zg
