// A clip keeps the blend-free half of each rotation slerp with its keys: samples through it must
// be the plain slerp's bits, whatever order the keys came in and after a key is replaced.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/AnimationClip.h"
#include "platform/MathUtil.h"

using namespace zg;

namespace {

bool sameBits(const glm::quat& a, const glm::quat& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Samples across every key span of the track, key times and ends included.
void expectPlainSlerp(const AnimationClip& clip) {
    const AnimationClip::Track& tr = clip.tracks().front();
    for (float t = -0.5f; t <= clip.length() + 0.5f; t += 0.0625f) {
        const auto plain = AnimationClip::sample(tr.rotation, t);
        const auto kept = AnimationClip::sampleRotation(tr, t);
        ASSERT_TRUE(plain && kept);
        EXPECT_TRUE(sameBits(*plain, *kept)) << "t " << t;
    }
}

}  // namespace

TEST(AnimationClip, RotationSamplesKeepThePlainSlerpsBits) {
    const glm::quat turn90 = math::euler({0, 90, 0});
    const struct {
        const char* what;
        glm::quat from, to;
    } pairs[] = {
        {"small turn", math::euler({0, 0, 0}), math::euler({4, 0, -6})},
        {"quarter turn", math::euler({10, 0, 0}), turn90},
        {"the other hemisphere (shorter the negated way)", turn90, -math::euler({0, 100, 0})},
        {"nearly the same key (linear blend)", turn90, math::euler({0, 90.001f, 0})},
        {"the same key", turn90, turn90},
        {"opposite signs of one turn", turn90, -turn90},
        {"almost half a turn", math::euler({0, 0, 0}), math::euler({0, 179, 0})},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.what);
        AnimationClip clip("c");
        clip.rotationKey("", 0, p.from).rotationKey("", 1, p.to);
        expectPlainSlerp(clip);
    }
}

TEST(AnimationClip, RotationArcsFollowKeysAddedOutOfOrderAndReplaced) {
    AnimationClip clip("c");
    clip.eulerKey("Arm", 2, {0, 0, 160});
    clip.eulerKey("Arm", 0, {0, 0, 0});    // before the first
    clip.eulerKey("Arm", 1, {-30, 0, 0});  // between
    expectPlainSlerp(clip);
    const unsigned before = clip.revision();
    clip.eulerKey("Arm", 1, {0, 120, 0});  // replaces the middle key
    EXPECT_NE(clip.revision(), before);
    expectPlainSlerp(clip);
    clip.eulerKey("Arm", 3, {0, 0, -90});  // after the last
    expectPlainSlerp(clip);
}
