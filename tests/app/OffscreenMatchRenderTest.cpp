// The real match scene drawn offscreen: the backdrop colour shows at the view's top corners, the
// court fills its middle, and the same seed draws the same picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/Camera.h"
#include "platform/bullet/BulletPhysics.h"
#include "platform/sdl/GlesRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/MatchTuning.h"
#include "support/GameBoot.h"
#include "support/TempDir.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

constexpr int kWidth = 320, kHeight = 180;

void bullet(World& w) { w.addSystem<BulletPhysics>(); }

// One offscreen surface for the process (see GlesRendererTest: the GL driver keeps its
// allocations when closed).
SdlWindow* surface() {
    static SdlWindow* window = [] {
        SdlWindow::Config c;
        c.width = kWidth;
        c.height = kHeight;
        c.offscreen = true;
        return new SdlWindow(c);
    }();
    return window;
}

GlesRenderer::Options exact() {
    GlesRenderer::Options o;
    o.samples = 0;  // no multisampling: exact pixels
    return o;
}

// Boots the match, starts a rally and draws the frame `seconds` later. The renderer outlives
// the world it draws.
struct DrawnMatch {
    explicit DrawnMatch(unsigned seed, double seconds)
        : renderer(std::make_unique<GlesRenderer>(*surface(), exact())), boot(bullet, seed) {
        boot.world.attachSystem(*renderer);
        boot.world.input().setScreenSize({kWidth, kHeight});
        // A fresh install asks for consent first.
        boot.click("toggleAge");
        boot.frames(1);
        boot.click("ClickedPlay");
        boot.wait(0.2);
        boot.click("ClickIUnderstand");
        boot.click("StartGame");
        boot.wait(seconds);
        frame = renderer->readFrame();
    }
    std::unique_ptr<GlesRenderer> renderer;
    GameBoot boot;
    OffscreenCapture::Frame frame;
};

bool near(glm::ivec3 a, glm::ivec3 b, int tolerance) {
    const glm::ivec3 d = glm::abs(a - b);
    return std::max({d.x, d.y, d.z}) <= tolerance;
}

glm::ivec3 rgb(glm::u8vec4 p) { return glm::ivec3(p); }

}  // namespace

TEST(OffscreenMatchRender, BackdropAtTheTopCornersAndADetailedCourtInTheMiddle) {
    if (!surface()->isOpen()) GTEST_SKIP() << "no GL ES 3.0 context offscreen on this machine";
    DrawnMatch m(7, 1.0);
    ASSERT_EQ(m.frame.width, kWidth);
    GameManager* gm = m.boot.gm();
    ASSERT_TRUE(gm && gm->mainCamera);
    const glm::vec4 sky = gm->mainCamera->getComponent<Camera>()->backgroundColor;
    EXPECT_TRUE(std::find(std::begin(tuning::kBackdropPalette), std::end(tuning::kBackdropPalette),
                          sky) != std::end(tuning::kBackdropPalette))
        << "half a second in, the blend has reached a palette colour";
    const glm::ivec3 want(glm::round(glm::vec3(sky) * 255.0f));
    // The top of the view is open sky above the hoarding, in both corners. The glass walls in
    // front of it darken it a little, so the test is: close to the backdrop colour, and nearer
    // to it in hue than to any other palette colour.
    auto hue = [](glm::vec3 c) { return c / std::max(c.r + c.g + c.b, 1e-3f); };
    for (const glm::ivec2 p : {glm::ivec2(1, kHeight - 2), glm::ivec2(kWidth - 2, kHeight - 2)}) {
        const glm::ivec3 seen = rgb(m.frame.pixel(p.x, p.y));
        EXPECT_TRUE(near(seen, want, 48))
            << "corner " << p.x << "," << p.y << " is " << seen.r << "," << seen.g << "," << seen.b
            << ", backdrop " << want.r << "," << want.g << "," << want.b;
        const glm::vec3 h = hue(glm::vec3(seen));
        const glm::vec4* nearest = std::min_element(
            std::begin(tuning::kBackdropPalette), std::end(tuning::kBackdropPalette),
            [&](const glm::vec4& a, const glm::vec4& b) {
                return glm::distance(hue(glm::vec3(a)), h) < glm::distance(hue(glm::vec3(b)), h);
            });
        EXPECT_EQ(*nearest, sky) << "corner " << p.x << "," << p.y;
    }

    // The middle half of the view holds the court, the net, the players and the crowd: many
    // colours, not a cleared screen.
    std::set<int> colours;
    for (int y = kHeight / 4; y < kHeight * 3 / 4; y += 2)
        for (int x = kWidth / 4; x < kWidth * 3 / 4; x += 2) {
            const glm::ivec3 c = rgb(m.frame.pixel(x, y)) / 16;
            colours.insert(c.r * 256 + c.g * 16 + c.b);
        }
    EXPECT_GT(colours.size(), 12u);
}

// Two runs of the executable with the same seed and script write the same PNG, byte for byte.
// (Separate processes: every process-wide cache starts the same way.) The script drives the
// offscreen run through the automation driver and its screenshot command.
TEST(OffscreenMatchRender, TheSameSeedDrawsTheSamePictureTwice) {
    if (!surface()->isOpen()) GTEST_SKIP() << "no GL ES 3.0 context offscreen on this machine";
    test::TempDir dir;
    std::ofstream(dir / "script.txt") << "click toggleAge\nclick ClickedPlay\nwait 0.2\n"
                                         "click ClickIUnderstand\nclick StartGame\nwait 1.5\n"
                                         "screenshot " << (dir / "shot.png").string() << "\n";
    std::string shots[2];
    for (int run = 0; run < 2; ++run) {
        const std::string data = (dir / ("data" + std::to_string(run))).string();
        const std::string cmd = std::string(ZG_TEST_BINARY_DIR) +
                                "/zingaroo --offscreen --size 320x180 --seed 9 --data-dir " + data +
                                " --script " + (dir / "script.txt").string() + " > " +
                                (dir / "out").string() + " 2>&1";
        const int raw = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd;
        std::ifstream in(dir / "shot.png", std::ios::binary);
        shots[run].assign(std::istreambuf_iterator<char>(in), {});
        std::filesystem::remove(dir / "shot.png");
    }
    EXPECT_GT(shots[0].size(), 1000u);
    EXPECT_TRUE(shots[0] == shots[1]);
}
