#pragma once
// A sphere collider: centre in local space, radius scaled by the largest world scale axis.
#include "platform/Collider.h"
#include "platform/Transform.h"

namespace zg {

class SphereCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& c) {
        center_ = c;
        changed();
    }
    float radius() const { return radius_; }
    void setRadius(float r) {
        radius_ = r;
        changed();
    }

    glm::vec3 boundsCenter() const override { return transform().transformPoint(center_); }
    Shape shape() const override { return Shape::Sphere; }

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace zg
