#pragma once
// A polyline in world space: a count of points and their positions, a width (metres) and a
// colour (RGBA 0..1). Setting the count keeps the points that remain and adds new ones at the
// origin; a position outside the count is ignored. Owned by its GameObject; a renderer reads
// positions() each frame and keeps nothing.
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace zg {

class LineRenderer : public Component {
public:
    float width = 0.05f;
    glm::vec4 color{1.0f};

    int positionCount() const { return static_cast<int>(points_.size()); }
    void setPositionCount(int n) {
        points_.resize(n > 0 ? static_cast<size_t>(n) : 0, glm::vec3(0.0f));
    }
    void setPosition(int i, const glm::vec3& p) {
        if (i >= 0 && i < positionCount()) points_[static_cast<size_t>(i)] = p;
    }
    glm::vec3 getPosition(int i) const {
        return i >= 0 && i < positionCount() ? points_[static_cast<size_t>(i)] : glm::vec3(0.0f);
    }
    const std::vector<glm::vec3>& positions() const { return points_; }

private:
    std::vector<glm::vec3> points_;
};

}  // namespace zg
