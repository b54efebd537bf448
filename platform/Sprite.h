#pragma once
// A named image made in code: RGBA8 pixels (row 0 at the bottom), or a solid colour with a size
// only. Shared and immutable once built: hold it as std::shared_ptr<const Sprite>.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace zg {

class Sprite {
public:
    using Pixels = std::vector<uint8_t>;  // width * height * 4 bytes, RGBA

    // A sprite of one colour (RGBA 0..1); pixels are not stored.
    static std::shared_ptr<const Sprite> solid(std::string name, int width, int height,
                                               glm::vec4 color);
    // A sprite from pixels; a buffer of the wrong size is logged and replaced by magenta.
    static std::shared_ptr<const Sprite> fromPixels(std::string name, int width, int height,
                                                    Pixels rgba);
    // A sprite drawn by a function of (x, y) -> RGBA 0..1 when its pixels are first read (a
    // renderer uploading it), so a run that never draws it never spends the time or the memory.
    // `f` is kept by value (capture by value) and called once, from whichever thread reads first.
    template <class F>
    static std::shared_ptr<const Sprite> draw(std::string name, int width, int height, F f) {
        width = width > 0 ? width : 0;
        height = height > 0 ? height : 0;
        return onDemand(std::move(name), width, height, [width, height, f = std::move(f)] {
            Pixels px(static_cast<size_t>(width) * height * 4);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const glm::vec4 c = glm::clamp(glm::vec4(f(x, y)), 0.0f, 1.0f);
                    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
                    for (int k = 0; k < 4; ++k)
                        px[i + k] = static_cast<uint8_t>(c[k] * 255.0f + 0.5f);
                }
            return px;
        });
    }

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool isSolid() const { return solid_only_; }
    glm::vec4 solidColor() const { return solid_; }
    // nullptr for a solid sprite. Draws a sprite made by draw() on the first call.
    const std::shared_ptr<const Pixels>& pixels() const;
    // Whether the pixels exist yet (a drawn sprite nobody has read has none).
    bool pixelsMade() const;
    // The pixel's colour (RGBA 0..1); the solid colour for a solid sprite; clamped coordinates.
    glm::vec4 pixel(int x, int y) const;

private:
    Sprite() = default;
    static std::shared_ptr<const Sprite> onDemand(std::string name, int width, int height,
                                                  std::function<Pixels()> paint);
    std::string name_;
    int width_ = 0, height_ = 0;
    glm::vec4 solid_{1.0f};
    bool solid_only_ = true;
    mutable std::once_flag painted_;
    mutable std::function<Pixels()> paint_;  // dropped once it has run
    mutable std::shared_ptr<const Pixels> pixels_;
    mutable std::atomic<bool> made_{false};
};

}  // namespace zg
