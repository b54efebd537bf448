// The real executable drawing the match offscreen (--offscreen and the driver's screenshot): the
// backdrop's palette colour shows at the view's top corners, the court fills its middle, and the
// same seed draws the same picture. Each run is its own process, so process-wide caches and the
// GL driver start afresh every time.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <stb/stb_image.h>
#include <glm/glm.hpp>

#include "scenes/MatchTuning.h"
#include "support/TempDir.h"

using namespace zg;

namespace {

constexpr int kWidth = 320, kHeight = 180;

struct Shot {
    bool skipped = false;
    std::string png;  // the file's bytes
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // top row first

    // Pixel at (x, y) from the lower-left corner, as the game's screen points are.
    glm::ivec3 at(int x, int y) const {
        const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

Shot load(const std::filesystem::path& png) {
    Shot s;
    std::ifstream in(png, std::ios::binary);
    s.png.assign(std::istreambuf_iterator<char>(in), {});
    int n = 0;
    unsigned char* px =
        stbi_load_from_memory(reinterpret_cast<const unsigned char*>(s.png.data()),
                              static_cast<int>(s.png.size()), &s.width, &s.height, &n, 4);
    if (px) {
        s.rgba.assign(px, px + static_cast<size_t>(s.width) * s.height * 4);
        stbi_image_free(px);
    }
    return s;
}

constexpr const char* kStartMatch = "click StartGame\n";

// Runs zingaroo offscreen with a fresh data folder: consent, `opening` (by default the start of a
// match), then `actions` (driver lines; "SHOT" stands for a screenshot's file, numbered in order).
// Returns the shots in order; one shot, skipped, when no GL context could be made.
std::vector<Shot> shootAll(const test::TempDir& dir, const std::string& tag, unsigned seed,
                           std::string actions, const char* opening = kStartMatch) {
    const auto script = dir / (tag + ".txt");
    std::vector<std::filesystem::path> pngs;
    for (size_t at; (at = actions.find("SHOT")) != std::string::npos;) {
        pngs.push_back(dir / (tag + "-" + std::to_string(pngs.size()) + ".png"));
        actions.replace(at, 4, pngs.back().string());
    }
    std::ofstream(script) << "click toggleAge\nclick ClickedPlay\nwait 0.2\nclick "
                             "ClickIUnderstand\n"
                          << opening << actions;
    const std::string cmd = std::string(ZG_TEST_BINARY_DIR) + "/zingaroo --offscreen --size " +
                            std::to_string(kWidth) + "x" + std::to_string(kHeight) + " --seed " +
                            std::to_string(seed) + " --data-dir " +
                            (dir / (tag + "-data")).string() + " --script " + script.string() +
                            " > " + (dir / "out").string() + " 2>&1";
    const int raw = std::system(cmd.c_str());
    std::ifstream log(dir / "out");
    const std::string out{std::istreambuf_iterator<char>(log), {}};
    if (out.find("offscreen renderer unavailable") != std::string::npos) {
        Shot skipped;
        skipped.skipped = true;
        return {skipped};
    }
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd << "\n" << out;
    std::vector<Shot> shots;
    for (const auto& png : pngs) shots.push_back(load(png));
    return shots;
}

// A rally's screenshot after `seconds`.
Shot shoot(const test::TempDir& dir, const std::string& tag, unsigned seed, double seconds) {
    return shootAll(dir, tag, seed, "wait " + std::to_string(seconds) + "\nscreenshot SHOT\n")[0];
}

glm::vec3 hue(glm::vec3 c) { return c / std::max(c.r + c.g + c.b, 1e-3f); }

}  // namespace

TEST(OffscreenMatchRender, BackdropAtTheTopCornersAndADetailedCourtInTheMiddle) {
    test::TempDir dir;
    const Shot s = shoot(dir, "match", 7, 1.0);
    if (s.skipped) GTEST_SKIP() << "no GL ES 3.0 context offscreen on this machine";
    ASSERT_EQ(s.width, kWidth);
    ASSERT_EQ(s.height, kHeight);

    // The top of the view is open sky above the hoarding: a second in, the backdrop has blended
    // onto a palette colour. The glass walls in front of it darken it a little, so: the nearest
    // palette colour in hue, within a small distance, and the same in both corners.
    const glm::vec4* seen[2] = {};
    int corner = 0;
    for (const glm::ivec2 p : {glm::ivec2(1, kHeight - 2), glm::ivec2(kWidth - 2, kHeight - 2)}) {
        const glm::vec3 c(s.at(p.x, p.y));
        const glm::vec4* nearest = std::min_element(
            std::begin(tuning::kBackdropPalette), std::end(tuning::kBackdropPalette),
            [&](const glm::vec4& a, const glm::vec4& b) {
                return glm::distance(hue(glm::vec3(a)), hue(c)) <
                       glm::distance(hue(glm::vec3(b)), hue(c));
            });
        const glm::vec3 want = glm::vec3(*nearest) * 255.0f;
        const glm::vec3 d = glm::abs(c - want);
        EXPECT_LE(std::max({d.x, d.y, d.z}), 48.0f)
            << "corner " << p.x << "," << p.y << " is " << c.r << "," << c.g << "," << c.b
            << ", nearest palette colour " << want.r << "," << want.g << "," << want.b;
        seen[corner++] = nearest;
    }
    EXPECT_EQ(seen[0], seen[1]);

    // The middle half of the view holds the court, the net, the players and the crowd: many
    // colours, not a cleared screen.
    std::set<int> colours;
    for (int y = kHeight / 4; y < kHeight * 3 / 4; y += 2)
        for (int x = kWidth / 4; x < kWidth * 3 / 4; x += 2) {
            const glm::ivec3 c = s.at(x, y) / 16;
            colours.insert(c.r * 256 + c.g * 16 + c.b);
        }
    EXPECT_GT(colours.size(), 12u);
}

TEST(OffscreenMatchRender, TheSameSeedDrawsTheSamePictureTwice) {
    test::TempDir dir;
    const Shot a = shoot(dir, "a", 9, 1.5);
    if (a.skipped) GTEST_SKIP() << "no GL ES 3.0 context offscreen on this machine";
    const Shot b = shoot(dir, "b", 9, 1.5);
    EXPECT_GT(a.png.size(), 1000u);
    EXPECT_TRUE(a.png == b.png);
    // Another seed starts the point differently.
    const Shot c = shoot(dir, "c", 10, 1.5);
    EXPECT_FALSE(a.png == c.png);
}

namespace {

// Pixels of the player's shirt: a strong blue the sky, the stands and the crowd do not have.
bool playerBlue(glm::ivec3 c) { return c.b > 120 && c.b - c.r > 100 && c.b - c.g > 70; }

}  // namespace

TEST(OffscreenMatchRender, TheWonViewShowsThePlayerInItsMiddleThirdAfterEitherFinish) {
    struct Case {
        const char* finish;
        const char* actions;
    } cases[] = {
        {"a point won", "wait 0.5\nkey W\nwait 2.5\nscreenshot SHOT\n"},
        {"the slow-motion smash", "wait 0.5\nkey S\nwait 4\nscreenshot SHOT\n"},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finish);
        const Shot s = shootAll(dir, c.finish[0] == 'a' ? "won" : "smash", 7, c.actions)[0];
        if (s.skipped) GTEST_SKIP() << "no GL ES 3.0 context offscreen on this machine";
        ASSERT_EQ(s.width, kWidth);
        int blue = 0, all = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = kWidth / 3; x < kWidth * 2 / 3; ++x, ++all) blue += playerBlue(s.at(x, y));
        EXPECT_GT(blue, all / 40) << blue << " of " << all << " pixels in the player's colour";
    }
}

namespace {

// Pixels of the ball's lit yellow, a colour the crowd, the court and the banners avoid.
bool ballYellow(glm::ivec3 c) { return c.r > 200 && c.g > 195 && c.b < 150 && c.r - c.b > 110; }

}  // namespace

TEST(OffscreenMatchRender, TheBallIsVisibleInEveryFrameOfARallysFirstSecond) {
    std::string actions;
    for (int i = 0; i < 10; ++i) actions += "wait 0.1\nscreenshot SHOT\n";
    for (unsigned seed : {7u, 11u}) {
        SCOPED_TRACE(seed);
        test::TempDir dir;
        const std::vector<Shot> shots = shootAll(dir, "rally", seed, actions);
        if (shots[0].skipped) GTEST_SKIP() << "no GL ES 3.0 context offscreen on this machine";
        ASSERT_EQ(shots.size(), 10u);
        for (size_t i = 0; i < shots.size(); ++i) {
            const Shot& s = shots[i];
            ASSERT_EQ(s.width, kWidth);
            int yellow = 0;
            // Above the advert banner along the bottom edge.
            for (int y = kHeight / 8; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) yellow += ballYellow(s.at(x, y));
            EXPECT_GE(yellow, 6) << "frame " << i + 1 << " of the first second";
        }
    }
}

TEST(OffscreenMatchRender, TheRoundCardsColourDiffersForAWonAndALostPoint) {
    test::TempDir dir;
    const Shot won = shootAll(dir, "won", 7, "wait 0.5\nkey P\nwait 0.3\nscreenshot SHOT\n")[0];
    if (won.skipped) GTEST_SKIP() << "no GL ES 3.0 context offscreen on this machine";
    const Shot lost =
        shootAll(dir, "lost", 7, "until roundScreen 20\nwait 0.3\nscreenshot SHOT\n")[0];
    ASSERT_EQ(won.width, kWidth);
    ASSERT_EQ(lost.width, kWidth);
    // A spot of the card clear of its texts: left of the middle, level with the scores.
    const int x = kWidth / 2 - kWidth * 190 / 1280, y = kHeight / 2 + kHeight * 150 / 720;
    const glm::vec3 a(won.at(x, y)), b(lost.at(x, y));
    EXPECT_GT(glm::distance(a, b), 60.0f)
        << "won " << a.r << "," << a.g << "," << a.b << " lost " << b.r << "," << b.g << "," << b.b;
}

namespace {

// The volleyball's hue in light and shade, apart from the gold of the showroom floor.
bool volleyballHue(glm::ivec3 c) {
    return c.r > 40 && c.g * 100 > c.r * 88 && c.g * 100 < c.r * 110 && c.b * 10 < c.r * 6;
}
bool stripeBlue(glm::ivec3 c) { return c.b > 120 && c.b - c.g > 90 && c.b - c.r > 120; }

}  // namespace

TEST(OffscreenMatchRender, TheShopsShowroomBallIsALitYellowBallWithItsBlueStripe) {
    test::TempDir dir;
    // Three moments of a bounce.
    const std::vector<Shot> shots =
        shootAll(dir, "showroom", 7,
                 "wait 1.2\nscreenshot SHOT\nwait 0.3\nscreenshot SHOT\nwait 0.3\nscreenshot "
                 "SHOT\n",
                 "click shopButtonObject\nwait 0.5\nclick ShowShopBall\n");
    if (shots[0].skipped) GTEST_SKIP() << "no GL ES 3.0 context offscreen on this machine";
    ASSERT_EQ(shots.size(), 3u);
    for (size_t i = 0; i < shots.size(); ++i) {
        const Shot& s = shots[i];
        ASSERT_EQ(s.width, kWidth);
        // The showroom between the kind buttons and the item card, above the item list and
        // under the top bar. Most of the ball's face is in the light, none of it under a tint.
        int ball = 0, lit = 0, blue = 0;
        for (int y = kHeight * 3 / 8; y < kHeight * 7 / 8; ++y)
            for (int x = kWidth / 5; x < kWidth * 2 / 3; ++x) {
                const glm::ivec3 c = s.at(x, y);
                if (volleyballHue(c)) {
                    ++ball;
                    lit += c.r > 200;
                }
                blue += stripeBlue(c);
            }
        EXPECT_GT(ball, 200) << "shot " << i;
        EXPECT_GT(lit * 10, ball * 4)
            << "shot " << i << ": " << lit << " of " << ball << " ball pixels lit";
        EXPECT_GE(blue, 25) << "shot " << i << ": the stripe";
    }
}
