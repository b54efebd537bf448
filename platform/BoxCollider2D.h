#pragma once
// A rectangle 2D collider: `size` (width, height) centred on the object's position + offset.
#include "platform/Collider2D.h"

namespace zg {

class BoxCollider2D : public Collider2D {
public:
    const glm::vec2& size() const { return size_; }
    void setSize(const glm::vec2& s) { size_ = s; }

    void worldRect(glm::vec2& min, glm::vec2& max) const override;

private:
    glm::vec2 size_{1.0f};
};

}  // namespace zg
