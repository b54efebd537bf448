#pragma once
// A box collider: centre and full size in the object's local space (scaled by its world scale).
#include "platform/Collider.h"
#include "platform/Transform.h"

namespace zg {

class BoxCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& c) {
        center_ = c;
        changed();
    }
    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& s) {
        size_ = s;
        changed();
    }

    glm::vec3 boundsCenter() const override { return transform().transformPoint(center_); }
    Shape shape() const override { return Shape::Box; }

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace zg
