#pragma once
// Exact overlap tests for the common trigger shapes (boxes, spheres, capsules against either), far
// cheaper than Bullet's general narrow phase (GJK/EPA) on the same pair. Only for use inside
// platform/bullet.
#include <btBulletDynamicsCommon.h>

namespace zg {

enum class OverlapResult { Apart, Overlap, Unknown };

// What the tests read of one collision object, measured once per placing or reshaping: a
// collider is tried against many partners in a step, and its shape is the same for all of them.
struct QuickShape {
    enum Form : int { kOther, kSphere, kBox, kCapsule };
    Form form = kOther;
    btScalar radius = 0;                     // spheres and capsules
    btVector3 half{0, 0, 0};                 // boxes: half extents with the margin
    btVector3 capA{0, 0, 0}, capB{0, 0, 0};  // capsules: the cap centres, in the world
};

// At the object's present pose; measure again whenever it is placed or its shape changes.
QuickShape measureQuickShape(const btCollisionObject& o);

// `ta` and `tb` are the poses the shapes were measured at. Unknown for other shapes and capsule
// pairs: ask Bullet then.
OverlapResult quickOverlap(const QuickShape& a, const btTransform& ta, const QuickShape& b,
                           const btTransform& tb);

}  // namespace zg
