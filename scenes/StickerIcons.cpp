/*
 * Draws the album's pictures from formulas. Each public function pairs a sprite name with a shape,
 * which maps a point of the -1..1 square to a colour, and passes both to paint. A shape returns at
 * the first test that claims the point, so earlier tests lie in front. paint keeps sprites in one
 * process-wide map keyed by name alone, so pictures that differ in shape, size or colour need
 * different names.
 */
#include "scenes/StickerIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <numbers>

#include <glm/glm.hpp>

#include "platform/Sprite.h"

namespace zg::StickerIcons {

namespace {

using Shape = std::function<glm::vec4(float u, float v)>;  // u, v in -1..1, v up

// Four samples a pixel, so edges come out smooth.
std::shared_ptr<const Sprite> paint(const std::string& name, int size, const Shape& shape) {
    static std::mutex mutex;  // shared by every world of the process
    static std::map<std::string, std::shared_ptr<const Sprite>> made;
    // The lock spans lookup, drawing and storing, so threads asking for one name at the same time
    // get the same sprite.
    std::lock_guard lock(mutex);
    // A new name gets a null entry here, filled in below through the reference.
    auto& sprite = made[name];
    if (sprite) return sprite;
    sprite = Sprite::draw(name, size, size, [size, shape](int x, int y) {
        glm::vec4 sum(0);
        for (float dx : {0.25f, 0.75f})
            for (float dy : {0.25f, 0.75f}) {
                // Samples sit a quarter pixel in from the pixel's sides: at size 96, x = 0 gives u
                // of about -0.995 and -0.984.
                const glm::vec4 c = shape((x + dx) / size * 2 - 1, (y + dy) / size * 2 - 1);
                // Colours are weighted by alpha so clear samples don't darken edges: one opaque
                // red sample and three clear ones give pure red at alpha 0.25, not dark red.
                sum += glm::vec4(glm::vec3(c) * c.a, c.a);
            }
        // A fully clear pixel would otherwise divide by zero below.
        if (sum.a <= 0) return glm::vec4(0);
        return glm::vec4(glm::vec3(sum) / sum.a, sum.a / 4);
    });
    return sprite;
}

constexpr glm::vec4 kClear{0};
constexpr glm::vec4 kInk{0.22f, 0.13f, 0.08f, 1};
constexpr glm::vec4 kYellow{1.0f, 0.83f, 0.22f, 1};

bool disc(float u, float v, float cu, float cv, float r) {
    return (u - cu) * (u - cu) + (v - cv) * (v - cv) < r * r;
}

// A face: eyes and mouth drawn by `features` over a yellow (or `skin`) disc with an ink rim.
Shape face(glm::vec4 skin, std::function<bool(float, float)> features,
           std::function<glm::vec4(float, float)> extra = nullptr) {
    // Everything is captured by copy, since the returned shape outlives this call's arguments.
    // `extra` is asked first, so its colours cover the rim and features, which can only be ink.
    return [=](float u, float v) {
        if (extra) {
            const glm::vec4 e = extra(u, v);
            if (e.a > 0) return e;
        }
        const float r = std::sqrt(u * u + v * v);
        if (r > 0.92f) return kClear;
        if (r > 0.85f || features(u, v)) return kInk;
        return skin;
    };
}

bool smileMouth(float u, float v, float depth) {
    const float mv = v + 0.32f;
    // A parabola band 0.11 tall; a larger depth lifts the corners more. With depth 0.9 its middle
    // is at v = -0.42 and its ends near -0.24, so it curves up.
    return std::abs(u) < 0.45f && std::abs(mv - (u * u * depth - 0.1f)) < 0.055f;
}
bool roundEyes(float u, float v) {
    return disc(u, v, -0.3f, 0.25f, 0.1f) || disc(u, v, 0.3f, 0.25f, 0.1f);
}

bool inPolygonStar(float u, float v, float outer, float inner) {
    const float a = std::atan2(u, v);  // 0 at the top
    const float r = std::sqrt(u * u + v * v);
    const float sector = 2 * std::numbers::pi_v<float> / 5;
    // Adding a full turn keeps fmod's input positive, as atan2 gives -pi..pi. Straight up, the
    // remainder is near 0 or near a whole sector, and the fold below turns both into 1. Halfway
    // between tips, at 36 degrees, it gives 0 and the radius falls to `inner`.
    float t = std::fmod(a + 2 * std::numbers::pi_v<float>, sector) / sector;  // 0..1 in a point
    t = std::abs(t - 0.5f) * 2;                                               // 1 at a tip
    return r < inner + (outer - inner) * t;
}

// Picks the formula for a name. "sun" has no test of its own: it is the fallback, so an unknown
// name also draws a sun, stored under that unknown name.
Shape shapeOf(const std::string& name) {
    if (name == "smile")
        return face(kYellow,
                    [](float u, float v) { return roundEyes(u, v) || smileMouth(u, v, 0.9f); });
    if (name == "grin")
        return face(kYellow, [](float u, float v) {
            const float mv = v + 0.3f;
            // The mouth has a flat top at v = -0.25 and a curved bottom, from -0.58 in the middle
            // to about -0.33 at the corners.
            return roundEyes(u, v) || (std::abs(u) < 0.5f && mv < 0.05f && mv > -(0.28f - u * u));
        });
    if (name == "wow")
        return face(kYellow, [](float u, float v) {
            const float mv = v + 0.38f;
            return disc(u, v, -0.3f, 0.28f, 0.13f) || disc(u, v, 0.3f, 0.28f, 0.13f) ||
                   u * u / 0.04f + mv * mv / 0.05f < 1;
        });
    if (name == "wink")
        return face(kYellow, [](float u, float v) {
            return disc(u, v, -0.3f, 0.25f, 0.1f) ||
                   (std::abs(u - 0.3f) < 0.14f && std::abs(v - 0.25f) < 0.035f) ||
                   smileMouth(u, v, 1.1f);
        });
    if (name == "cool")
        return face(kYellow, [](float u, float v) {
            const bool lens = (std::abs(u + 0.3f) < 0.24f || std::abs(u - 0.3f) < 0.24f) &&
                              v > 0.12f && v < 0.38f;
            // The lenses leave a gap of 0.12 around u = 0; the bridge is 0.2 wide, so it overlaps
            // both.
            const bool bridge = std::abs(u) < 0.1f && std::abs(v - 0.33f) < 0.03f;
            return lens || bridge || smileMouth(u, v, 0.7f);
        });
    if (name == "love")
        return face(
            {1.0f, 0.72f, 0.55f, 1}, [](float u, float v) { return smileMouth(u, v, 0.9f); },
            [](float u, float v) {
                // The heart eyes come through `extra` because they need their own red. Each is the
                // curve (x^2 + y^2 - 1)^3 < x^2 y^3, shrunk by 0.17 about its eye.
                for (float cx : {-0.3f, 0.3f}) {
                    const float x = (u - cx) / 0.17f, y = (v - 0.22f) / 0.17f + 0.3f;
                    const float h = x * x + y * y - 1;
                    if (h * h * h - x * x * y * y * y < 0) return glm::vec4(0.9f, 0.1f, 0.25f, 1);
                }
                return kClear;
            });
    if (name == "sleepy")
        return face({0.75f, 0.85f, 1.0f, 1}, [](float u, float v) {
            const bool lids = (std::abs(u + 0.3f) < 0.14f || std::abs(u - 0.3f) < 0.14f) &&
                              std::abs(v - 0.22f) < 0.035f;
            return lids || disc(u, v, 0, -0.4f, 0.09f);
        });
    if (name == "angry")
        return face({0.95f, 0.4f, 0.3f, 1}, [](float u, float v) {
            bool brows = false;
            for (float ex : {-0.3f, 0.3f}) {
                // Positive towards the nose on both sides, so one formula mirrors the brows: the
                // outer end is at v = 0.54 and the inner end at 0.38, which gives the scowl.
                const float along = (u - ex) * (ex < 0 ? 1 : -1);
                brows = brows ||
                        (std::abs(along) < 0.18f && std::abs(v - (0.46f - along * 0.45f)) < 0.045f);
            }
            const float mv = v + 0.35f;
            return brows || roundEyes(u, v) ||
                   (std::abs(u) < 0.4f && std::abs(mv - (0.1f - u * u * 0.9f)) < 0.055f);
        });
    if (name == "ball")
        return [](float u, float v) {
            const float r = std::sqrt(u * u + v * v);
            if (r > 0.9f) return kClear;
            if (r > 0.84f) return glm::vec4(0.15f, 0.2f, 0.35f, 1);
            // Seams of a volleyball: three curved bands.
            const float a = std::atan2(v, u);
            // Adding r to the angle bends the seams. Where atan2 jumps by a full turn, 3a jumps by
            // three whole periods, so no join shows.
            const float seam = std::abs(std::sin(3 * a + r * 2.2f));
            if (seam < 0.09f) return glm::vec4(0.15f, 0.2f, 0.35f, 1);
            return std::sin(3 * a + r * 2.2f) > 0 ? glm::vec4(1, 0.85f, 0.2f, 1)
                                                  : glm::vec4(0.2f, 0.45f, 0.95f, 1);
        };
    if (name == "star")
        return [](float u, float v) {
            // Two stars about the same centre: the smaller gold one leaves the larger one's brown
            // showing as an outline.
            if (inPolygonStar(u, v + 0.06f, 0.92f, 0.4f))
                return inPolygonStar(u, v + 0.06f, 0.8f, 0.33f) ? glm::vec4(1, 0.78f, 0.1f, 1)
                                                                : glm::vec4(0.75f, 0.45f, 0.05f, 1);
            return kClear;
        };
    if (name == "heart")
        return [](float u, float v) {
            const float x = u / 0.8f, y = v / 0.8f + 0.15f;
            const float h = x * x + y * y - 1;
            if (h * h * h - x * x * y * y * y < 0) return glm::vec4(0.92f, 0.16f, 0.3f, 1);
            return kClear;
        };
    if (name == "trophy")
        return [](float u, float v) {
            const glm::vec4 gold{1, 0.76f, 0.15f, 1}, dark{0.7f, 0.45f, 0.05f, 1};
            // The comparison counts as 1 or 0, so the sides taper only below v = 0.2. The gold
            // part is where this outline and the half ellipse of `bowl` overlap.
            const bool cup =
                v > -0.1f && v < 0.75f && std::abs(u) < 0.5f - (0.75f - v) * 0.25f * (v < 0.2f);
            const bool bowl =
                v > -0.1f && v < 0.75f && u * u / 0.25f + (v - 0.75f) * (v - 0.75f) / 0.72f < 1;
            // Taking |u| draws both handles at once: a ring of radius 0.18 about (0.5, 0.45), of
            // which only the half outside the cup is kept.
            const bool handles = v > 0.25f && v < 0.65f &&
                                 std::abs(std::sqrt((std::abs(u) - 0.5f) * (std::abs(u) - 0.5f) +
                                                    (v - 0.45f) * (v - 0.45f)) -
                                          0.18f) < 0.05f &&
                                 std::abs(u) > 0.5f;
            const bool stem = std::abs(u) < 0.1f && v > -0.5f && v <= -0.1f;
            const bool base = std::abs(u) < 0.42f && v > -0.8f && v <= -0.5f;
            if (base) return dark;
            if ((cup && bowl) || stem || handles) return gold;
            return kClear;
        };
    if (name == "crown")
        return [](float u, float v) {
            const glm::vec4 gold{1, 0.8f, 0.2f, 1};
            if (std::abs(u) > 0.8f || v < -0.55f) return kClear;
            if (v < -0.25f) return gold;
            // The test on |u| above keeps fmod's input from going negative. At u = -0.6, t is 0
            // and gold reaches v = 0.55; at u = -0.4, t is 1 and gold stops at -0.25, level with
            // the band.
            const float t = std::abs(std::fmod(u + 0.8f, 0.4f) - 0.2f) / 0.2f;  // 0 at a point
            if (v < 0.55f - t * 0.8f) return gold;
            for (float px : {-0.8f, -0.4f, 0.0f, 0.4f, 0.8f})
                if (disc(u, v, px, 0.62f, 0.09f)) return glm::vec4(0.9f, 0.2f, 0.3f, 1);
            return kClear;
        };
    // sun
    return [](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        if (r < 0.5f) return glm::vec4(1, 0.72f, 0.1f, 1);
        const float a = std::atan2(v, u);
        // Ten rays, one every 36 degrees; raising 0.55 makes them narrower.
        if (r < 0.9f && std::cos(a * 10) > 0.55f) return glm::vec4(1, 0.55f, 0.1f, 1);
        return kClear;
    };
}

// A rounded square with a border. `width` must stay below the corner radius 0.28, because d never
// goes under -0.28 and the fill would vanish.
Shape box(glm::vec4 fill, glm::vec4 edge, float width) {
    return [=](float u, float v) {
        const float r = 0.28f;  // corner radius, of the half size
        const float dx = std::max(std::abs(u) - (1 - r), 0.0f),
                    dy = std::max(std::abs(v) - (1 - r), 0.0f);
        // With v = 0 and width 0.06, u = 0.95 gives d = -0.05, which is edge, and u = 0.9 gives
        // -0.1, which is fill.
        const float d = std::sqrt(dx * dx + dy * dy) - r;  // <0 inside
        if (d > -0.01f) return kClear;
        if (d > -width) return edge;
        return fill;
    };
}

}  // namespace

std::shared_ptr<const Sprite> icon(const std::string& name) {
    // The shape is built on every call but dropped when the sprite already exists.
    return paint("sticker_" + name, kPixels, shapeOf(name));
}
std::shared_ptr<const Sprite> emptySlot() {
    return paint("albumEmptySlot", kPixels,
                 box({0.86f, 0.88f, 0.93f, 1}, {0.7f, 0.73f, 0.8f, 1}, 0.06f));
}
std::shared_ptr<const Sprite> filledFrame() {
    return paint("albumFilledFrame", kPixels, box({1, 1, 1, 1}, {0.98f, 0.72f, 0.2f, 1}, 0.08f));
}
std::shared_ptr<const Sprite> selectionRing() {
    // The fill is almost clear, so the cell under the ring stays visible.
    return paint("albumSelection", kPixels, box({0, 0, 0, 0.001f}, {0.15f, 0.5f, 0.95f, 1}, 0.1f));
}
std::shared_ptr<const Sprite> padlock() {
    return paint("albumPadlock", kPixels, [](float u, float v) {
        const glm::vec4 body{0.3f, 0.32f, 0.4f, 0.92f};
        if (std::abs(u) < 0.5f && v > -0.6f && v < 0.1f)
            return disc(u, v, 0, -0.2f, 0.09f) ? glm::vec4(0.9f, 0.9f, 0.95f, 1) : body;
        const float r = std::sqrt(u * u + (v - 0.1f) * (v - 0.1f));
        // The shackle is the upper half of a ring centred on the body's top edge, in the body's
        // colour, so the two join without a seam.
        if (v > 0.1f && std::abs(r - 0.32f) < 0.08f) return body;
        return kClear;
    });
}
std::shared_ptr<const Sprite> dot(bool lit) {
    // Lit and unlit dots need separate names, or whichever was drawn first would be returned for
    // both.
    return paint(lit ? "albumDotLit" : "albumDot", lit ? 22 : 16, [lit](float u, float v) {
        return u * u + v * v < 0.8f
                   ? (lit ? glm::vec4(0.15f, 0.5f, 0.95f, 1) : glm::vec4(0.7f, 0.72f, 0.8f, 1))
                   : kClear;
    });
}

}  // namespace zg::StickerIcons
