// Drawn sprites and synthesised clips are made when first read, once, whichever thread reads
// first; what they hold and how long they last is what an eager build gives.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Sprite.h"

using namespace zg;

namespace {

// Runs the same callable on eight threads and joins them all, so the caller can check counts
// afterwards without racing a reader.
template <class Read>
void readFromThreads(Read read) {
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) threads.emplace_back(read);
    for (auto& t : threads) t.join();
}

}  // namespace

TEST(OnDemandAssets, ASpriteIsDrawnOnceOnItsFirstReadWithItsFunctionsColours) {
    // Shared, so the copy inside the drawing function and the test see one counter; atomic,
    // because a reader on another thread may run the function.
    auto calls = std::make_shared<std::atomic<int>>(0);
    int cut = 2;  // a local the function must have copied
    auto sprite = Sprite::draw("stripe", 4, 3, [calls, cut](int x, int y) {
        // Counting only at pixel (0, 0) makes this the number of whole drawings, not of the 12
        // pixels.
        if (x == 0 && y == 0) ++*calls;
        return x < cut ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 0, 1, 0.5f);
    });
    // If the function saw this change, no x would be below cut and the red pixel checked further
    // down would be blue.
    cut = 0;
    EXPECT_FALSE(sprite->pixelsMade());
    EXPECT_FALSE(sprite->isSolid());
    EXPECT_EQ(sprite->width(), 4);
    // None of the questions above, width included, may cause the drawing.
    EXPECT_EQ(*calls, 0);

    readFromThreads([&] { ASSERT_NE(sprite->pixels(), nullptr); });
    EXPECT_EQ(*calls, 1);
    EXPECT_TRUE(sprite->pixelsMade());
    // 4 by 3 pixels with four components each: 48 entries.
    ASSERT_EQ(sprite->pixels()->size(), 4u * 3 * 4);
    EXPECT_EQ(sprite->pixel(1, 2), glm::vec4(1, 0, 0, 1));
    EXPECT_NEAR(sprite->pixel(3, 0).a, 0.5f, 1.0f / 255);
    EXPECT_EQ(*calls, 1);

    // A negative width becomes 0, and the pixel buffer is then empty, not null.
    auto empty = Sprite::draw("none", -3, 5, [](int, int) { return glm::vec4(1); });
    EXPECT_EQ(empty->width(), 0);
    ASSERT_NE(empty->pixels(), nullptr);
    EXPECT_TRUE(empty->pixels()->empty());
}

TEST(OnDemandAssets, AClipKnowsItsLengthAtOnceAndIsMadeOnceWhenFirstRead) {
    auto calls = std::make_shared<std::atomic<int>>(0);
    auto clip = AudioClip::onDemand("ramp", 100, 50, [calls] {
        ++*calls;
        std::vector<float> s(100);
        for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(i) / 50 - 1;
        s[7] = 9;  // clamped like any clip's samples
        return s;
    });
    // 100 samples at 50 a second last 2 seconds, known from the arguments before any sample
    // exists.
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    EXPECT_TRUE(clip->hasSamples());
    EXPECT_FALSE(clip->samplesMade());
    EXPECT_EQ(*calls, 0);

    readFromThreads([&] { ASSERT_EQ(clip->samples().size(), 100u); });
    EXPECT_EQ(*calls, 1);
    EXPECT_TRUE(clip->samplesMade());
    EXPECT_FLOAT_EQ(clip->samples()[7], 1.0f);
    // 75 / 50 - 1 = 0.5, so samples already in range are left alone.
    EXPECT_FLOAT_EQ(clip->samples()[75], 0.5f);
}

TEST(OnDemandAssets, AClipMadeToTheWrongSizeKeepsItsAnnouncedLength) {
    // Four samples are too few and thirty too many for the announced ten: the first clip is padded
    // with zeros from index 4, the second is cut. Both last 10 / 10 = 1 second.
    auto shortClip =
        AudioClip::onDemand("short", 10, 10, [] { return std::vector<float>(4, 0.5f); });
    auto longClip =
        AudioClip::onDemand("long", 10, 10, [] { return std::vector<float>(30, 0.5f); });
    for (const auto& c : {shortClip, longClip}) {
        ASSERT_EQ(c->samples().size(), 10u) << c->name();
        EXPECT_FLOAT_EQ(c->length(), 1.0f);
    }
    EXPECT_FLOAT_EQ(shortClip->samples()[3], 0.5f);
    EXPECT_FLOAT_EQ(shortClip->samples()[4], 0.0f);
    // The announced count of 0 wins over the three samples the function returns.
    auto none = AudioClip::onDemand("none", 0, 10, [] { return std::vector<float>(3, 1.0f); });
    EXPECT_FALSE(none->hasSamples());
    EXPECT_TRUE(none->samples().empty());
}
