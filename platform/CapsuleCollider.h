#pragma once
// A capsule collider: centre in local space, radius, total height (end to end, caps included)
// along the local axis `direction` (0 = x, 1 = y, 2 = z). The height follows the world scale of
// that axis, the radius the larger of the other two.
#include "platform/Collider.h"
#include "platform/Transform.h"

namespace zg {

class CapsuleCollider : public Collider {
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
    float height() const { return height_; }
    void setHeight(float h) {
        height_ = h;
        changed();
    }
    int direction() const { return direction_; }
    void setDirection(int d) {
        direction_ = d < 0 || d > 2 ? 1 : d;
        changed();
    }

    glm::vec3 boundsCenter() const override { return transform().transformPoint(center_); }
    Shape shape() const override { return Shape::Capsule; }

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace zg
