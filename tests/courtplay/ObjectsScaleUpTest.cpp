// Scale tweens and the tap squeeze.
#include <gtest/gtest.h>

#include "courtplay/ObjectsScaleUp.h"
#include "courtplay/ScaleDownscale.h"
#include "courtplay/TouchScale.h"
#include "platform/World.h"

using namespace zg;

namespace {
constexpr double kFrame = 0.1;  // round numbers: ten frames a second
}

TEST(ObjectsScaleUp, TweensLinearlyAndEndsWithoutALastStepOntoTheTarget) {
    World w;
    GameObject& o = w.createObject("pop");
    auto& s = o.addComponent<ObjectsScaleUp>();
    s.LerpTime = 1.0f;
    // One frame must pass first, because the call below takes its first step from the current
    // frame's length.
    w.step(kFrame);
    s.ScaleMeUp();  // steps at once with this frame's 0.1 s: scale 1, elapsed 0.1
    EXPECT_TRUE(s._tweenRunning);
    for (int i = 0; i < 4; ++i) w.step(kFrame);  // elapsed 0.5
    EXPECT_NEAR(o.transform().localScale().x, 1.4f, 1e-4f);
    for (int i = 0; i < 6; ++i) w.step(kFrame);
    EXPECT_FALSE(s._tweenRunning);
    EXPECT_NEAR(o.transform().localScale().x, 1.9f, 1e-4f) << "the last step was at elapsed 0.9";
}

TEST(ObjectsScaleUp, ASecondCallDuringATweenRunsAlongsideIt) {
    World w;
    GameObject& o = w.createObject("pop");
    auto& s = o.addComponent<ObjectsScaleUp>();
    s.LerpTime = 1.0f;
    w.step(kFrame);
    s.ScaleMeUp();
    for (int i = 0; i < 5; ++i) w.step(kFrame);
    // The second tween starts from the scale it finds, 1.5, and its four later writes reach 1.5 -
    // 0.5 * 0.4 = 1.3. The first alone would show 1.9 by then.
    s.ScaleMeDown();  // from 1.5 towards 1 while the first still pulls towards 2
    for (int i = 0; i < 4; ++i) w.step(kFrame);
    // Each frame the first tween writes, then the second overwrites: the second one shows.
    EXPECT_NEAR(o.transform().localScale().x, 1.5f - 0.5f * 0.4f, 1e-4f);
    // Ten more frames carry both tweens past their one second, so the running flag they share must
    // end up cleared.
    for (int i = 0; i < 10; ++i) w.step(kFrame);
    EXPECT_FALSE(s._tweenRunning);
}

TEST(ScaleDownscale, PulsesToItsScaleAndBackForEver) {
    World w;
    GameObject& o = w.createObject("pulse");
    auto& s = o.addComponent<ScaleDownscale>();
    s.LerpTime = 1.0f;
    s.ScaleTo = glm::vec3(3.0f);
    // Both start at the opposite end of the range, so the checks pass only if the scale really
    // travels.
    float top = 1, bottom = 3;
    for (int i = 0; i < 60; ++i) {  // three pulses
        w.step(kFrame);
        const float x = o.transform().localScale().x;
        // The last write on the way up is at elapsed 0.9, so the peak is 1 + 2 * 0.9 = 2.8 and not
        // 3.
        if (i < 20) top = std::max(top, x);
        // The first ten frames are left out because the pulse starts near 1 and would meet the
        // lower bound without ever coming back down.
        if (i >= 10 && i < 20) bottom = std::min(bottom, x);
    }
    EXPECT_NEAR(top, 2.8f, 1e-3f);
    EXPECT_LT(bottom, 1.3f);
    EXPECT_TRUE(s._tweenRunning);
}

TEST(TouchScale, APressSqueezesXAndYByATenthAndZByItsSpeedTimesTheFrame) {
    World w;
    GameObject& o = w.createObject("squeeze");
    o.addComponent<TouchScale>().speed = 2.0f;
    w.step(kFrame);
    EXPECT_EQ(o.transform().localScale(), glm::vec3(1.0f));
    w.input().queuePointerDown({1, 1});
    w.step(kFrame);
    const glm::vec3 s = o.transform().localScale();
    EXPECT_NEAR(s.x, 0.9f, 1e-6f);
    EXPECT_NEAR(s.y, 0.9f, 1e-6f);
    // With these numbers z ends at 1 - 0.1 * 2 * 0.1 = 0.98, while x and y lose a full tenth
    // whatever the speed.
    EXPECT_NEAR(s.z, 1.0f - 0.1f * 2.0f * kFrame, 1e-6f);
    w.input().queuePointerUp({1, 1});
    w.step(kFrame);
    EXPECT_EQ(o.transform().localScale(), s) << "a release leaves it";
}
