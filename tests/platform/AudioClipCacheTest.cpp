// The clip table both audio back ends keep, and the window-to-pointer mapping both windows use.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/AudioClipCache.h"
#include "platform/Input.h"

namespace zg {
namespace {

// The cache is asked three times for two clips, and the second request for the first clip must not
// convert again.
TEST(AudioClipCache, ConvertsEachClipOnceAndReleasesEveryConversionAtTheEnd) {
    std::vector<int> released;
    int conversions = 0;
    // Returns the sample count as the converted value, so 10 and 20 show which clip a cached or
    // released value came from.
    auto convert = [&](const AudioClip& c) -> std::optional<int> {
        ++conversions;
        return static_cast<int>(c.samples().size());
    };
    auto a = AudioClip::fromSamples("a", std::vector<float>(10, 0.1f));
    auto b = AudioClip::fromSamples("b", std::vector<float>(20, 0.1f));
    {
        // The inner scope ends the cache's life before the final checks. The list it releases into
        // is declared outside, so it outlives the cache.
        AudioClipCache<int> cache([&](int& v) { released.push_back(v); });
        ASSERT_NE(cache.get(*a, convert), nullptr);
        EXPECT_EQ(*cache.get(*a, convert), 10);
        EXPECT_EQ(*cache.get(*b, convert), 20);
        EXPECT_EQ(conversions, 2);
        EXPECT_EQ(cache.size(), 2u);
        EXPECT_TRUE(released.empty());
    }
    // Sorted first so that the test does not depend on the order in which the cache releases its
    // values.
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, (std::vector<int>{10, 20}));
}

TEST(AudioClipCache, AFailedConversionIsNotKeptAndIsTriedAgain) {
    AudioClipCache<int> cache;
    auto clip = AudioClip::fromSamples("c", std::vector<float>(4, 0.0f));
    int tries = 0;
    auto failing = [&](const AudioClip&) -> std::optional<int> {
        ++tries;
        return std::nullopt;
    };
    EXPECT_EQ(cache.get(*clip, failing), nullptr);
    EXPECT_EQ(cache.size(), 0u);
    // The failure left no entry behind, so this request reaches its own converter and gets 7,
    // while the failing one stays at a single try.
    EXPECT_EQ(*cache.get(*clip, [](const AudioClip&) -> std::optional<int> { return 7; }), 7);
    EXPECT_EQ(tries, 1);
}

TEST(InputFromWindow, ScalesToDrawablePixelsAndPutsTheOriginAtTheBottom) {
    struct Case {
        glm::vec2 p, window, drawable, want;
    };
    // With a 2x drawable, (640, 360) scales to (1280, 720) and y flips to 720 - 720 = 0. With
    // equal units, y = 50 becomes 720 - 50 = 670. A zero window size must behave as scale 1 rather
    // than divide by zero.
    const Case cases[] = {
        {{0, 0}, {640, 360}, {1280, 720}, {0, 720}},        // top-left of a 2x display
        {{640, 360}, {640, 360}, {1280, 720}, {1280, 0}},   // bottom-right
        {{100, 50}, {1280, 720}, {1280, 720}, {100, 670}},  // same units
        {{100, 50}, {0, 0}, {1280, 720}, {100, 670}},       // no window size yet: pixels
    };
    for (const Case& c : cases) {
        const glm::vec2 got = Input::fromWindow(c.p, c.window, c.drawable);
        EXPECT_FLOAT_EQ(got.x, c.want.x);
        EXPECT_FLOAT_EQ(got.y, c.want.y);
    }
}

}  // namespace
}  // namespace zg
