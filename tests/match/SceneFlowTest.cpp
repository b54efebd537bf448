/*
 * Steps a bare World frame by frame to check the delayed reload and the time-scale ramp, with no
 * match scene behind them. The fixture registers scenes 0 and 3 with builders that do nothing but
 * record their index, so loaded tells which load ran and stays -1 until one does.
 */
#include <gtest/gtest.h>

#include "match/LoadScene.h"
#include "match/StartGame.h"
#include "platform/World.h"

using namespace zg;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct SceneFlowFixture : ::testing::Test {
    void SetUp() override {
        for (int i : {0, 3})
            world.scenes().registerScene(i, "scene" + std::to_string(i),
                                         [this, i](World&) { loaded = i; });
    }
    void runFor(double s) {
        // Rounds to the nearest whole frame, 0.45 s giving 27 steps; a bare cast could lose one
        // when the division lands just under.
        for (int f = 0; f < static_cast<int>(s / kFrame + 0.5); ++f) world.step(kFrame);
    }
    World world;
    int loaded = -1;
};

}  // namespace

using LoadSceneTest = SceneFlowFixture;

TEST_F(LoadSceneTest, ReloadIsIgnoredForTheFirstSecondAndAHalf) {
    auto& loader = world.createObject("loader").addComponent<LoadScene>();
    runFor(1.0);
    loader.Reload();
    runFor(1.0);
    EXPECT_EQ(loaded, -1);
    EXPECT_TRUE(loader.allowclick);
    // Two seconds in, the call counts, but the load follows about half a second later.
    loader.Reload();
    runFor(0.45);
    EXPECT_EQ(loaded, -1);
    runFor(0.1);
    EXPECT_EQ(loaded, 3);
}

TEST_F(LoadSceneTest, ClickGuardStandsStillWhilePaused) {
    auto& loader = world.createObject("loader").addComponent<LoadScene>();
    world.time().setTimeScale(0);
    runFor(3.0);
    EXPECT_FALSE(loader.allowclick);
    loader.InstantReload();
    world.step(kFrame);
    EXPECT_EQ(loaded, 0);
}

using StartGameRamp = SceneFlowFixture;

TEST_F(StartGameRamp, GoesDownAndBackOnRealTimeThenHoldsNormalSpeed) {
    auto& ramp = world.createObject("ramp").addComponent<StartGame>();
    ramp.TimeScaleNumber = 0.2f;
    ramp.TotalTime = 1.0f;
    runFor(0.5);
    // Halfway from 1 down to 0.2: 1 - 0.5 x 0.8 = 0.6.
    EXPECT_NEAR(world.time().timeScale(), 0.6f, 0.03f);
    runFor(0.45);
    EXPECT_NEAR(world.time().timeScale(), 0.2f, 0.05f);
    EXPECT_FALSE(ramp.TimeReverse);
    runFor(0.55);
    EXPECT_TRUE(ramp.TimeReverse);
    EXPECT_NEAR(world.time().timeScale(), 0.6f, 0.03f) << "the way back runs on real time too";
    runFor(0.6);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
    // Left enabled, it overrides a pause set later in the scene.
    world.time().setTimeScale(0);
    world.step(kFrame);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
}
