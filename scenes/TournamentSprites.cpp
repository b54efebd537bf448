/*
 * Paints a few small flags and a cup icon from formulas, pixel by pixel. Sprite::draw is given a
 * function from pixel to colour; for flags, that function first converts the pixel to u and v
 * fractions and passes them to the flag's own painter. Results are kept in function-local statics,
 * so painting happens on the first call and later calls share the same sprites.
 */
#include "scenes/TournamentSprites.h"

#include <cmath>

#include <glm/glm.hpp>

#include "platform/Sprite.h"

namespace zg {

namespace {

// The disc and star painters stretch u by 1.5, which is this 60 to 40 ratio; change it and they
// come out squashed.
constexpr int kFlagW = 60, kFlagH = 40;

using Paint = glm::vec4 (*)(float u, float v);  // u, v in 0..1, v up

// Paint is a plain function pointer, so the lambdas passed in must not capture anything.
std::shared_ptr<const Sprite> flag(const char* name, Paint paint) {
    return Sprite::draw(name, kFlagW, kFlagH, [paint](int x, int y) {
        // The half samples the pixel's centre, so u runs from about 0.008 to 0.992, and it also
        // keeps the division out of integers.
        return paint((x + 0.5f) / kFlagW, (y + 0.5f) / kFlagH);
    });
}

constexpr glm::vec4 kRed{0.85f, 0.12f, 0.15f, 1}, kWhite{1, 1, 1, 1}, kBlue{0.10f, 0.25f, 0.65f, 1},
    kGreen{0.05f, 0.55f, 0.30f, 1}, kYellow{1.0f, 0.82f, 0.10f, 1}, kBlack{0.08f, 0.08f, 0.08f, 1},
    kOrange{0.98f, 0.55f, 0.12f, 1}, kSky{0.35f, 0.70f, 0.95f, 1};

}  // namespace

std::vector<std::shared_ptr<const Sprite>> TournamentSprites::flags() {
    static const std::vector<std::shared_ptr<const Sprite>> made = {
        // Three vertical bands.
        flag("flagBands",
             [](float u, float) { return u < 1 / 3.f   ? kGreen
                                         : u < 2 / 3.f ? kWhite
                                                       : kOrange; }),
        // Three horizontal stripes.
        flag("flagStripes",
             [](float, float v) { return v > 2 / 3.f   ? kBlack
                                         : v > 1 / 3.f ? kRed
                                                       : kYellow; }),
        // A red disc on white.
        flag("flagDisc",
             [](float u, float v) {
                 // Distances are in flag heights: the limit 0.09 is a radius of 0.3, or 12 pixels.
                 const float dx = (u - 0.5f) * 1.5f, dy = v - 0.5f;
                 return dx * dx + dy * dy < 0.09f ? kRed : kWhite;
             }),
        // An off-centre cross.
        flag("flagCross",
             [](float u, float v) {
                 // Half-widths of 0.08 of 60 and 0.12 of 40 are both 4.8 pixels, so the arms look
                 // equally thick.
                 return std::fabs(u - 0.36f) < 0.08f || std::fabs(v - 0.5f) < 0.12f ? kYellow
                                                                                    : kBlue;
             }),
        // A triangle at the hoist over two stripes.
        flag("flagTriangle",
             [](float u, float v) {
                 // Reaches u = 0.45 at mid-height, 0.225 a quarter of the way up, and nothing at
                 // the edges.
                 if (u < 0.45f * (1 - std::fabs(v - 0.5f) * 2)) return kRed;
                 return v > 0.5f ? kSky : kWhite;
             }),
        // A star on green.
        flag("flagStar",
             [](float u, float v) {
                 const float dx = (u - 0.5f) * 1.5f, dy = v - 0.5f;
                 const float r = std::sqrt(dx * dx + dy * dy);
                 const float a = std::atan2(dy, dx);
                 // The cosine repeats five times around the circle, so the outline swings between
                 // 0.04 and 0.20 from the centre and forms five points.
                 const float edge = 0.12f + 0.08f * std::cos(5 * a + 1.5708f);
                 return r < edge ? kYellow : kGreen;
             }),
    };
    return made;
}

std::shared_ptr<const Sprite> TournamentSprites::cup() {
    static const std::shared_ptr<const Sprite> made =
        Sprite::draw("cupIcon", 44, 44, [](int x, int y) {
            const float u = (x + 0.5f) / 44 - 0.5f, v = (y + 0.5f) / 44;
            const glm::vec4 gold{1.0f, 0.78f, 0.15f, 1}, none{0, 0, 0, 0};
            // Bands are tested from the bottom up and each one returns, so every later test can
            // rely on v being above the earlier limits.
            if (v < 0.12f) return std::fabs(u) < 0.3f ? gold : none;   // foot
            if (v < 0.45f) return std::fabs(u) < 0.07f ? gold : none;  // stem
            if (v < 0.95f) {
                // The half-width grows with a square root, giving a rounded bowl: 0 at v = 0.45,
                // 0.16 at 0.575 and 0.32 at 0.95.
                const float bowl = 0.32f * std::sqrt(std::fmax(0.0f, (v - 0.45f) / 0.5f));
                if (std::fabs(u) < bowl) return gold;
                // Distance from a line at 0.36 on either side, so one test draws both handles,
                // from 0.31 to 0.41.
                const float ear = std::fabs(std::fabs(u) - 0.36f);
                return ear < 0.05f && v > 0.6f && v < 0.88f ? gold : none;  // handles
            }
            return none;
        });
    return made;
}

}  // namespace zg
