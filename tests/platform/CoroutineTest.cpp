/*
 * Checks when coroutines resume and what ends them. One component waits, either in scaled or in
 * real time, then waits one more frame, logging each stage; the tests step a world at 60 frames a
 * second and read how far the log got. The remaining cases cover deactivation, destruction,
 * disabling and scene loads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/World.h"

using namespace zg;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Sequencer : Component {
    std::vector<double> resumedAt;  // scaled time at each resume
    bool real = false;
    double seconds = 1.0;
    // Logs -1 at the start, then the real time since startup after the wait and again a frame
    // later. The log's size therefore tells the stage reached: 1 waiting, 2 wait over, 3 finished.
    Co run() {
        resumedAt.push_back(-1);  // runs at once up to the first wait
        if (real)
            co_await WaitForSecondsRealtime(seconds);
        else
            co_await WaitForSeconds(seconds);
        resumedAt.push_back(world().time().realtimeSinceStartup());
        co_await NextFrame();
        resumedAt.push_back(world().time().realtimeSinceStartup());
    }
};

// Real seconds until a one-second wait ends under a time scale.
double secondsUntilResume(float timeScale, bool realWait) {
    World w;
    w.time().setTimeScale(timeScale);
    auto& s = w.createObject("s").addComponent<Sequencer>();
    s.real = realWait;
    s.StartCoroutine(s.run());
    // StartCoroutine runs the body up to its first wait before returning, so one entry exists
    // before any step.
    EXPECT_EQ(s.resumedAt.size(), 1u);
    // Gives up after 600 frames, 10 s, so a wait that never ends yields -1 instead of hanging. The
    // world is new, so the logged time is also the length of the wait.
    for (int i = 0; i < 60 * 10 && s.resumedAt.size() < 2; ++i) w.step(kFrame);
    return s.resumedAt.size() < 2 ? -1.0 : s.resumedAt[1];
}

}  // namespace

TEST(Coroutine, WaitsFollowTheTimeScale) {
    struct Case {
        float scale;
        bool real;
        double expected;  // real seconds until a one-second wait ends; -1 = never within 10 s
    };
    // At scale 0.15 a scaled second takes 1 / 0.15, about 6.67 real seconds, which fits in the 10
    // s limit. At scale 0 a scaled wait never ends, while real waits take 1 s at every scale
    // listed.
    const Case cases[] = {
        {1.0f, false, 1.0}, {0.15f, false, 1.0 / 0.15}, {0.0f, false, -1.0},
        {1.0f, true, 1.0},  {0.15f, true, 1.0},         {0.0f, true, 1.0},
    };
    for (const Case& c : cases) {
        // Routines resume on frame steps, so the result may miss the exact time; 1.5 frames are
        // allowed.
        const double got = secondsUntilResume(c.scale, c.real);
        if (c.expected < 0)
            EXPECT_LT(got, 0) << "scale " << c.scale;
        else
            EXPECT_NEAR(got, c.expected, 1.5 * kFrame) << "scale " << c.scale << " real " << c.real;
    }
}

TEST(Coroutine, NextFrameResumesOneFrameLater) {
    World w;
    auto& s = w.createObject("s").addComponent<Sequencer>();
    // Even a zero wait lasts until a step. Had it passed straight through, the first step would
    // already have logged the third entry.
    s.seconds = 0;
    s.StartCoroutine(s.run());
    w.step(kFrame);
    ASSERT_EQ(s.resumedAt.size(), 2u);
    w.step(kFrame);
    ASSERT_EQ(s.resumedAt.size(), 3u);
    EXPECT_NEAR(s.resumedAt[2] - s.resumedAt[1], kFrame, 1e-9);
}

TEST(Coroutine, StopsWhenItsObjectIsDeactivatedOrDestroyedButNotWhenDisabled) {
    World w;
    auto& a = w.createObject("a").addComponent<Sequencer>();
    auto& b = w.createObject("b").addComponent<Sequencer>();
    auto& c = w.createObject("c").addComponent<Sequencer>();
    for (Sequencer* s : {&a, &b, &c}) s->StartCoroutine(s->run());
    a.gameObject().setActive(false);
    w.destroy(b.gameObject());
    c.setEnabled(false);
    // 120 frames are 2 s, enough for the one-second wait and the extra frame, so a routine still
    // alive would have finished.
    for (int i = 0; i < 120; ++i) w.step(kFrame);
    // Reactivating must not revive the stopped routine: its log stays at one entry through another
    // 2 s.
    a.gameObject().setActive(true);
    for (int i = 0; i < 120; ++i) w.step(kFrame);
    // The destroyed object's component is not read here, since it no longer exists after the
    // steps.
    EXPECT_EQ(a.resumedAt.size(), 1u);
    EXPECT_EQ(c.resumedAt.size(), 3u);
}

TEST(Coroutine, ARoutineThatDeactivatesItsOwnObjectEndsCleanly) {
    struct SelfStop : Component {
        int steps = 0;
        Co run() {
            ++steps;
            co_await NextFrame();
            ++steps;
            // This stops the routine from inside its own resume. It still runs on to the next
            // co_await but is not resumed after it, so the count stays at 2.
            gameObject().setActive(false);
            co_await NextFrame();
            ++steps;
        }
    };
    World w;
    auto& s = w.createObject("s").addComponent<SelfStop>();
    s.StartCoroutine(s.run());
    for (int i = 0; i < 5; ++i) w.step(kFrame);
    EXPECT_EQ(s.steps, 2);
}

TEST(Coroutine, SurvivingObjectsKeepTheirRoutinesAcrossLoads) {
    World w;
    w.scenes().registerScene(0, "s", [](World& w) { w.createObject("scene"); });
    auto& keeper = w.createObject("keeper");
    // Must come before the load, or the object would go with the old scene and take its routine
    // along.
    w.dontDestroyOnLoad(keeper);
    auto& s = keeper.addComponent<Sequencer>();
    s.StartCoroutine(s.run());
    w.scenes().loadScene(0);
    // 70 frames are about 1.17 s, enough for the one-second wait and the frame after it, so all
    // three entries show that the routine outlived the load.
    for (int i = 0; i < 70; ++i) w.step(kFrame);
    EXPECT_EQ(s.resumedAt.size(), 3u);
}
