#pragma once
// Exact overlap tests for the common trigger shapes (boxes and spheres), far cheaper than
// Bullet's general narrow phase (GJK/EPA) on the same pair. Only for use inside platform/bullet.
#include <btBulletDynamicsCommon.h>

namespace zg {

enum class OverlapResult { Apart, Overlap, Unknown };

// Unknown when either shape is neither a box nor a sphere: ask Bullet then.
OverlapResult quickOverlap(const btCollisionObject& a, const btCollisionObject& b);

}  // namespace zg
