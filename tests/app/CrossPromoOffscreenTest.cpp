// The real executable against a local server, drawn offscreen: the player opens settings →
// "More games", the panel plays the sample clip (a single green) with the game's name, and the
// screenshot shows the clip's colour inside the panel's video frame. The more-games list then
// shows a card per other game with its icon (blue). Offline, the no-internet panel shows.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <stb/stb_image.h>
#include <glm/glm.hpp>

#include "support/PromoServer.h"
#include "support/TempDir.h"

using namespace zg;
using zg::test::PromoServer;
using zg::test::Route;

namespace {

constexpr int kWidth = 640, kHeight = 360;

struct Outcome {
    bool skipped = false;
    std::string out;
};

Outcome play(const test::TempDir& dir, const PromoServer& server, const std::string& commands,
             const std::string& check = "/check") {
    const auto script = dir / "script.txt";
    std::ofstream(script)
        << "click toggleAge\nclick ClickedPlay\nwait 0.2\nclick ClickIUnderstand\n"
        << commands;
    const std::string cmd =
        std::string(ZG_TEST_BINARY_DIR) + "/zingaroo --offscreen --size " + std::to_string(kWidth) +
        "x" + std::to_string(kHeight) + " --data-dir " + (dir / "data").string() +
        " --promo-check " + server.url(check) + " --promo-settings " +
        server.url("/settings.json") + " --promo-ads " + server.url("/ads.json") + " --script " +
        script.string() + " > " + (dir / "out").string() + " 2>&1";
    const int raw = std::system(cmd.c_str());
    std::ifstream log(dir / "out");
    Outcome r;
    r.out.assign(std::istreambuf_iterator<char>(log), {});
    r.skipped = r.out.find("offscreen renderer unavailable") != std::string::npos;
    if (!r.skipped) {
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd << "\n" << r.out;
    }
    return r;
}

// Pixel at (x, y) from the lower-left corner of a PNG.
glm::ivec3 pixel(const std::string& png, int x, int y) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(png.c_str(), &w, &h, &n, 3);
    if (!px) return glm::ivec3(-1);
    const size_t i = (static_cast<size_t>(h - 1 - y) * w + x) * 3;
    glm::ivec3 c{px[i], px[i + 1], px[i + 2]};
    stbi_image_free(px);
    return c;
}

void serve(PromoServer& s) {
    s.set("/check", Route{200, "ok", "text/plain"});
    s.set("/settings.json", Route{200, R"([{"key":"version","value":"1"}])", "application/json"});
    const std::string game = R"({"appName":"%N","linkToIcon":")" + s.url("/icon.png") +
                             R"(","linkToGoogleStore":"https://play.example.test/%N",)"
                             R"("linkToAppleStore":"","linksToVideo":[")" +
                             s.url("/clip.mp4") + R"("],"priority":%P})";
    auto make = [&](const std::string& name, int priority) {
        std::string g = game;
        for (size_t p; (p = g.find("%N")) != std::string::npos;) g.replace(p, 2, name);
        g.replace(g.find("%P"), 2, std::to_string(priority));
        return g;
    };
    s.set("/ads.json", Route{200,
                             "[" + make("Zingaroo", 9) + "," + make("Ball Jump", 1) + "," +
                                 make("Tile Run", 0) + "]",
                             "application/json"});
    s.setFile("/clip.mp4", test::promoSample("green.mp4"), "video/mp4");
    s.setFile("/icon.png", test::promoSample("icon_blue.png"), "image/png");
}

}  // namespace

TEST(CrossPromoOffscreen, ThePanelPlaysTheClipWithItsNameAndTheListShowsIcons) {
    test::TempDir dir;
    PromoServer server;
    serve(server);
    const std::string video = (dir / "video.png").string(), list = (dir / "list.png").string();
    const Outcome r =
        play(dir, server,
             // The clip and the icons arrive on the HTTP client's thread, on wall-clock time:
             // wait for what shows them, not for a span of the virtual clock.
             "click settingsButton\nclick moreGamesEntry\nuntil adHolder 120\n"
             "until-sprite adHolder video 120\ntext adTextTMP\nscreenshot " +
                 video +
                 "\nclick moreGamesButton\nuntil-sprite previewIcon _icon.png 120\n"
                 "active GL - Ball Jump\n"
                 "active GL - Zingaroo\nscreenshot " +
                 list + "\n");
    if (r.skipped) GTEST_SKIP() << "no offscreen renderer";
    // Tile Run's priority 0 leaves Ball Jump the whole range.
    EXPECT_NE(r.out.find("text adTextTMP Ball Jump"), std::string::npos) << r.out;
    EXPECT_EQ(server.hits("/clip.mp4"), 1);
    // The video frame sits above the view's centre: 480 x 270 of the 1280 x 720 layout.
    const glm::ivec3 frame = pixel(video, kWidth / 2, kHeight / 2 + 20);
    EXPECT_GT(frame.g, 150) << frame.r << "," << frame.g << "," << frame.b;
    EXPECT_LT(frame.r, 90);
    EXPECT_LT(frame.b, 110);
    // Outside the frame, the view's light card.
    const glm::ivec3 card = pixel(video, kWidth / 2 - 150, kHeight / 2 + 20);
    EXPECT_GT(card.r, 200);

    EXPECT_NE(r.out.find("active GL - Ball Jump 1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("active GL - Zingaroo 0"), std::string::npos);
    // The first card's icon, top left of the list: (30, 60, 220).
    const glm::ivec3 icon = pixel(list, 180, 360 - 125);
    EXPECT_GT(icon.b, 180) << icon.r << "," << icon.g << "," << icon.b;
    EXPECT_LT(icon.r, 80);
}

TEST(CrossPromoOffscreen, OfflineShowsTheNoInternetPanelAndRetryRecovers) {
    test::TempDir dir;
    PromoServer server;
    serve(server);
    Route once{200, "ok", "text/plain"};
    once.failFirst = 1;
    server.set("/flaky", once);
    const Outcome r = play(dir, server,
                           "click settingsButton\nclick moreGamesEntry\nuntil noInternetPanel 60\n"
                           "active adHolder\nclick TryAgainInternet\nuntil adHolder 120\n"
                           "active noInternetPanel\ntext adTextTMP\n",
                           "/flaky");
    if (r.skipped) GTEST_SKIP() << "no offscreen renderer";
    EXPECT_NE(r.out.find("active adHolder 0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("active noInternetPanel 0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("text adTextTMP Ball Jump"), std::string::npos) << r.out;
    EXPECT_EQ(server.hits("/flaky"), 2);
}
