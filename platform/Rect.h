#pragma once
// An axis-aligned rectangle in user-interface pixels: (x, y) is the lower-left corner, y up.
#include <glm/glm.hpp>

namespace zg {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included.
    bool contains(glm::vec2 p) const {
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }
    bool overlaps(const Rect& o) const {
        return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
    }
    // The common part; zero width or height when they do not overlap.
    Rect intersect(const Rect& o) const {
        const float x0 = glm::max(x, o.x), y0 = glm::max(y, o.y);
        return {x0, y0, glm::max(0.0f, glm::min(xMax(), o.xMax()) - x0),
                glm::max(0.0f, glm::min(yMax(), o.yMax()) - y0)};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace zg
