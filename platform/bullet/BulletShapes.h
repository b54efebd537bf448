#pragma once
// Conversions between the engine's glm types and Bullet's, and the Bullet shape of a collider at
// its current world scale. Only for use inside platform/bullet.
#include <memory>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Transform.h"

namespace zg {

class Collider;

inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat toGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform toBt(const glm::vec3& p, const glm::quat& q) {
    return btTransform(toBt(q), toBt(p));
}

// A new shape for the collider, centred on its own origin (the centre offset goes into the pose).
std::unique_ptr<btCollisionShape> makeShape(const Collider& c, const glm::vec3& worldScale);
// World pose of the collider's shape: its object's pose moved by the scaled centre offset.
btTransform colliderPose(const Collider& c);
// That centre offset in the object's own axes (scaled, not turned).
glm::vec3 colliderOffset(const Collider& c);
// What a record's `seen` revision starts at: never a transform's.
inline constexpr unsigned kNeverSeen = ~0u;
// Whether `t` may have moved since `seen`, which then takes its revision. The world matrix is
// brought up to date first, so the revision kept is one that a later move changes.
inline bool movedSince(const Transform& t, unsigned& seen) {
    t.localToWorld();
    if (t.worldRevision() == seen) return false;
    seen = t.worldRevision();
    return true;
}
// Rough volume of a shape, for sharing a body's mass between its colliders.
float shapeVolume(const btCollisionShape& s);

}  // namespace zg
