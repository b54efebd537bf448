/*
 * Builds Bullet shapes with the world scale worked into their dimensions, so a new scale calls for
 * a new shape. The collider's centre travels separately: colliderPose puts it into a world pose
 * and colliderOffset into the object's axes, both through the same lookup.
 */
#include "platform/bullet/BulletShapes.h"

#include <algorithm>
#include <cmath>

#include "platform/BoxCollider.h"
#include "platform/CapsuleCollider.h"
#include "platform/SphereCollider.h"
#include "platform/Transform.h"

namespace zg {
namespace {

constexpr float kMinExtent = 1e-4f;  // a zero-sized shape would break the solver

// The casts are unchecked, so shape() must name the collider's real class.
glm::vec3 centerOf(const Collider& c) {
    switch (c.shape()) {
        case Collider::Shape::Box:
            return static_cast<const BoxCollider&>(c).center();
        case Collider::Shape::Sphere:
            return static_cast<const SphereCollider&>(c).center();
        case Collider::Shape::Capsule:
            return static_cast<const CapsuleCollider&>(c).center();
    }
    return glm::vec3(0.0f);
}

}  // namespace

std::unique_ptr<btCollisionShape> makeShape(const Collider& c, const glm::vec3& worldScale) {
    const glm::vec3 s = glm::abs(worldScale);
    switch (c.shape()) {
        case Collider::Shape::Box: {
            glm::vec3 half = glm::abs(static_cast<const BoxCollider&>(c).size()) * s * 0.5f;
            half = glm::max(half, glm::vec3(kMinExtent));
            return std::make_unique<btBoxShape>(toBt(half));
        }
        case Collider::Shape::Sphere: {
            // A sphere can't stretch, so the largest scale axis wins: radius 0.5 under scale (1,
            // 2, 3) gives 1.5.
            const float r = std::abs(static_cast<const SphereCollider&>(c).radius()) *
                            std::max({s.x, s.y, s.z});
            return std::make_unique<btSphereShape>(std::max(r, kMinExtent));
        }
        case Collider::Shape::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            const int axis = cap.direction();
            const float along = s[axis];
            const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float r = std::max(std::abs(cap.radius()) * across, kMinExtent);
            // Height counts the caps; Bullet wants the distance between the cap centres.
            const float h = std::max(std::abs(cap.height()) * along - 2.0f * r, 0.0f);
            // Height 2 and radius 0.5 at scale 1 leave h = 1; a height below the diameter gives h
            // = 0, in effect a sphere.
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
            return std::make_unique<btCapsuleShape>(r, h);
        }
    }
    return std::make_unique<btSphereShape>(0.5f);
}

btTransform colliderPose(const Collider& c) {
    const Transform& t = c.transform();
    return toBt(t.transformPoint(centerOf(c)), t.rotation());
}

// The scale is used as it comes, without makeShape's abs: a centre at x = 1 under scale -2 lands
// at -2.
glm::vec3 colliderOffset(const Collider& c) { return centerOf(c) * c.transform().lossyScale(); }

float shapeVolume(const btCollisionShape& s) {
    // The bounding box stands in for the volume: a sphere of radius 1 counts as 8, not 4.19.
    btVector3 mn, mx;
    s.getAabb(btTransform::getIdentity(), mn, mx);
    const btVector3 d = mx - mn;
    return std::max(d.x() * d.y() * d.z(), 1e-9f);
}

}  // namespace zg
