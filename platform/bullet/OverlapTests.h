#pragma once
// Exact overlap tests for the common trigger shapes (boxes, spheres, capsules against either), far
// cheaper than Bullet's general narrow phase (GJK/EPA) on the same pair. Only for use inside
// platform/bullet.
#include <btBulletDynamicsCommon.h>

namespace zg {

enum class OverlapResult { Apart, Overlap, Unknown };

// Unknown for other shapes and capsule pairs: ask Bullet then.
OverlapResult quickOverlap(const btCollisionObject& a, const btCollisionObject& b);

}  // namespace zg
