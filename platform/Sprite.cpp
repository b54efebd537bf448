/*
 * Builds sprites in three ways and hands out their pixels. Solid and ready-made sprites are
 * complete when their factory returns, whereas an on-demand one keeps a paint function that the
 * first pixels() call runs once, even with several threads asking. made_ tells readers that
 * pixels_ is settled, so later reads skip the once flag.
 */
#include "platform/Sprite.h"

#include <algorithm>

#include "platform/Log.h"

namespace zg {

std::shared_ptr<const Sprite> Sprite::solid(std::string name, int width, int height,
                                            glm::vec4 color) {
    auto s = std::shared_ptr<Sprite>(new Sprite());
    s->name_ = std::move(name);
    s->width_ = std::max(width, 0);
    s->height_ = std::max(height, 0);
    s->solid_ = color;
    s->made_ = true;
    return s;
}

std::shared_ptr<const Sprite> Sprite::fromPixels(std::string name, int width, int height,
                                                 Pixels rgba) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    const size_t want = static_cast<size_t>(width) * height * 4;
    if (rgba.size() != want) {
        Log::error(cat("sprite '", name, "': ", rgba.size(), " bytes for ", width, "x", height,
                       ", drawn magenta instead"));
        rgba.assign(want, 0);
        // Green keeps the 0 from assign, so each pixel becomes 255, 0, 255, 255.
        for (size_t i = 0; i < want; i += 4) rgba[i] = rgba[i + 2] = rgba[i + 3] = 255;
    }
    auto s = std::shared_ptr<Sprite>(new Sprite());
    s->name_ = std::move(name);
    s->width_ = width;
    s->height_ = height;
    s->solid_only_ = false;
    s->pixels_ = std::make_shared<const Pixels>(std::move(rgba));
    s->made_ = true;
    return s;
}

std::shared_ptr<const Sprite> Sprite::onDemand(std::string name, int width, int height,
                                               std::function<Pixels()> paint) {
    auto s = std::shared_ptr<Sprite>(new Sprite());
    s->name_ = std::move(name);
    s->width_ = width;
    s->height_ = height;
    s->solid_only_ = false;
    s->paint_ = std::move(paint);
    return s;
}

const std::shared_ptr<const Sprite::Pixels>& Sprite::pixels() const {
    if (!made_.load(std::memory_order_acquire)) {
        std::call_once(painted_, [this] {
            if (paint_) pixels_ = std::make_shared<const Pixels>(paint_());
            paint_ = nullptr;
            // Stored last with release, so a thread that sees true through the acquire load also
            // sees the finished pixels_.
            made_.store(true, std::memory_order_release);
        });
    }
    return pixels_;
}

bool Sprite::pixelsMade() const { return made_.load(std::memory_order_acquire); }

glm::vec4 Sprite::pixel(int x, int y) const {
    // A zero width or height would give clamp an upper bound of -1 and leave no byte to read.
    if (solid_only_ || width_ == 0 || height_ == 0) return solid_;
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Rows are packed without padding: in a sprite 4 wide, x 1 and y 2 give (2 * 4 + 1) * 4 = 36.
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
    const Pixels& p = *pixels();
    return glm::vec4(p[i], p[i + 1], p[i + 2], p[i + 3]) / 255.0f;
}

}  // namespace zg
