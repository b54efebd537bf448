// FFmpeg decoding the committed sample clip (64x36, 10 frames a second, one second of a single
// green) into RGBA, looping through the VideoPlayer, and refusing files that are not video.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Image.h"
#include "platform/VideoPlayer.h"
#include "platform/World.h"
#include "platform/ffmpeg/FfmpegVideoBackend.h"
#include "support/PromoServer.h"
#include "support/TempDir.h"

using namespace zg;

TEST(FfmpegVideoBackend, DecodesTheSampleBottomRowFirstAndRewinds) {
    FfmpegVideoBackend backend;
    auto s = backend.open(test::promoSample("green.mp4").string());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width(), 64);
    EXPECT_EQ(s->height(), 36);
    EXPECT_NEAR(s->frameSeconds(), 0.1, 1e-6);
    Sprite::Pixels px;
    int frames = 0;
    while (s->nextFrame(px)) {
        ASSERT_EQ(px.size(), 64u * 36u * 4u);
        ++frames;
    }
    EXPECT_EQ(frames, 10);
    // 0x20C040 through yuv420p: green well above red and blue.
    ASSERT_TRUE(s->rewind());
    ASSERT_TRUE(s->nextFrame(px));
    const size_t mid = (18 * 64 + 32) * 4;
    EXPECT_GT(px[mid + 1], 150);
    EXPECT_LT(px[mid + 0], 80);
    EXPECT_LT(px[mid + 2], 110);
    EXPECT_EQ(px[mid + 3], 255);
}

TEST(FfmpegVideoBackend, RefusesWhatIsNotAVideo) {
    test::TempDir dir;
    std::ofstream(dir / "page.mp4") << "<html>502 Bad Gateway</html>";
    FfmpegVideoBackend backend;
    EXPECT_FALSE(backend.open((dir / "page.mp4").string()));
    EXPECT_FALSE(backend.open((dir / "missing.mp4").string()));
    EXPECT_FALSE(backend.open(test::promoSample("icon_blue.png").string()));
}

TEST(VideoPlayer, LoopsTheClipIntoItsImageOnRealTime) {
    FfmpegVideoBackend backend;
    VideoBackend* previous = VideoBackend::install(&backend);
    World world;
    GameObject& o = world.createObject("screen");
    Image& img = o.addComponent<Image>();
    VideoPlayer& vp = o.addComponent<VideoPlayer>();
    vp.targetImage = img;
    vp.url = test::promoSample("green.mp4").string();
    vp.isLooping = true;
    ASSERT_TRUE(vp.Play());
    for (int i = 0; i < 150; ++i) world.step(1.0 / 60.0);  // 2.5 s
    EXPECT_TRUE(vp.isPlaying());
    EXPECT_EQ(vp.loopCount(), 2);
    ASSERT_TRUE(img.sprite);
    EXPECT_EQ(img.sprite->width(), 64);
    EXPECT_GT(img.sprite->pixel(32, 18).g, 0.6f);

    vp.isLooping = false;
    for (int i = 0; i < 90; ++i) world.step(1.0 / 60.0);
    EXPECT_FALSE(vp.isPlaying());  // stops at the end without looping
    VideoBackend::install(previous);
}
