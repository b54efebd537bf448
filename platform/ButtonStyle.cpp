/*
 * Draws the rounded shape once per width, height and radius and shares it between buttons; apply()
 * supplies the colours, so the shape itself stays white.
 */
#include "platform/ButtonStyle.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

namespace zg::buttonstyle {

std::shared_ptr<const Sprite> roundedBox(int width, int height, int radius) {
    static std::mutex lock;
    static std::map<std::tuple<int, int, int>, std::shared_ptr<const Sprite>> made;
    // Held while drawing too, so two threads asking for the same size cannot both draw it.
    std::lock_guard<std::mutex> hold(lock);
    auto& sprite = made[{width, height, radius}];
    if (sprite) return sprite;
    // Half the shorter side at most: a 20 x 10 box with radius 14 gets 5.
    const float r = static_cast<float>(std::clamp(radius, 0, std::min(width, height) / 2));
    sprite = Sprite::draw("roundedBox", width, height, [=](int x, int y) {
        // Distance outside the rounded rectangle, in pixels (negative inside).
        const float px = x + 0.5f, py = y + 0.5f;
        const float dx = std::max({r - px, px - (width - r), 0.0f});
        const float dy = std::max({r - py, py - (height - r), 0.0f});
        const float outside = dx > 0 || dy > 0 ? std::sqrt(dx * dx + dy * dy) - r : -1.0f;
        // Alpha falls from 1 to 0 over the one pixel across the edge: outside = 0 gives 0.5.
        return glm::vec4(1, 1, 1, std::clamp(0.5f - outside, 0.0f, 1.0f));
    });
    return sprite;
}

void apply(Image& face, glm::vec2 size, Text* caption) {
    face.color = kFace;
    face.sprite = roundedBox(static_cast<int>(size.x), static_cast<int>(size.y), kRadius);
    if (!caption) return;
    caption->color = kCaption;
    caption->shadowColor = {0, 0, 0, kCaptionShadowAlpha};
}

}  // namespace zg::buttonstyle
