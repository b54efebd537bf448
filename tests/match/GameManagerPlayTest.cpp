/*
 * Runs a live GameManager frame by frame and checks when points, slow motion and haptic pulses
 * happen. Tests get the controller from start(), or from live() after a scene load, set its public
 * fields to reach a state, and let runFor pass the time before they read fields, saved keys or the
 * load count. Waits come in pairs that straddle a limit, such as 1.9 s and then 0.2 s around 2 s.
 * The haptics device is shared global state, so a test that installs a local one clears it before
 * returning.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MatchFixture.h"
#include "match/GameManager.h"
#include "match/RoundManager.h"
#include "platform/NullHaptics.h"

using namespace zg;
using zg::test::MatchFixture;

using GameManagerBallStuck = MatchFixture;

TEST_F(GameManagerBallStuck, BallHeldTwoSecondsLosesThatSideThePoint) {
    struct Case {
        bool player, enemy;
        int playerWins, enemyWins;
    };
    // Both flags: the opponent's point comes first and closes the point.
    const Case cases[] = {{true, false, 0, 1}, {false, true, 1, 0}, {true, true, 0, 1}};
    for (const Case& c : cases) {
        // The load is carried out inside a later step, so two frames pass before live() is asked
        // for the new controller.
        world.scenes().loadScene(0);
        world.step(kFrame);
        world.step(kFrame);
        GameManager& gm = live();
        gm.playerTouched = c.player;
        gm.enemyTouched = c.enemy;
        gm.BallTouched();
        runFor(1.9);
        EXPECT_EQ(gm.playerWins + gm.enemyWins, 0) << "no point before 2 s";
        runFor(0.2);
        EXPECT_EQ(gm.playerWins, c.playerWins);
        EXPECT_EQ(gm.enemyWins, c.enemyWins);
        EXPECT_FALSE(gm.matchStarted);
        // The award has saved a win; left in the store, it would be loaded by the next case and
        // break its zero check.
        store.deleteAll();
    }
}

// Contact adds up to 1.5 + 1.5 = 3.0 s without a point, so the clock restarts on release instead
// of accumulating. The last 0.6 s brings the second hold alone to 2.1 s.
TEST_F(GameManagerBallStuck, LeavingBeforeTwoSecondsResetsTheClock) {
    GameManager& gm = start();
    gm.playerTouched = true;
    gm.BallTouched();
    runFor(1.5);
    gm.BallNotTouched();
    runFor(1.0);
    gm.BallTouched();
    runFor(1.5);
    EXPECT_EQ(gm.enemyWins, 0);
    runFor(0.6);
    EXPECT_EQ(gm.enemyWins, 1);
}

TEST_F(GameManagerBallStuck, PausedGameStopsTheClock) {
    GameManager& gm = start();
    gm.playerTouched = true;
    gm.BallTouched();
    // Pausing right after the touch leaves almost nothing on the clock, so a full 2.1 s is needed
    // after the pause to reach the limit.
    gm.GamePaused();
    runFor(5);
    EXPECT_EQ(gm.enemyWins, 0);
    gm.GameUnPaused();
    runFor(2.1);
    EXPECT_EQ(gm.enemyWins, 1);
}

using GameManagerScoring = MatchFixture;

TEST_F(GameManagerScoring, PointIsSavedAndASecondCallInTheSameLoadIsIgnored) {
    GameManager& gm = start();
    gm.IncreaseScore(1);
    // Side 1 is the player and 0 the enemy. The first call settles the round, so this one must
    // leave both the enemy's wins and matchNumber alone.
    gm.IncreaseScore(0);
    EXPECT_EQ(pref("playerWins"), 1);
    EXPECT_EQ(pref("enemyWins"), 0);
    EXPECT_EQ(pref("matchNumber"), 1);
    const int before = loads;
    runFor(1.9);
    EXPECT_EQ(loads, before);
    runFor(0.2);
    EXPECT_EQ(loads, before + 1) << "scene 0 reloads 2 s after the point";
}

TEST_F(GameManagerScoring, TouchRunOfFiveResetsTheCounter) {
    GameManager& gm = start();
    for (int i = 0; i < 4; ++i) gm.BallTouchedID(1);
    EXPECT_EQ(gm.playerTouches, 4);
    gm.BallTouchedID(1);
    EXPECT_EQ(gm.playerTouches, 0);
    gm.BallTouchedID(1);
    // A touch by the other side ends the run: the player's count drops from 1 to 0 and the enemy's
    // starts at 1.
    gm.BallTouchedID(0);
    EXPECT_EQ(gm.playerTouches, 0);
    EXPECT_EQ(gm.enemyTouches, 1);
}

TEST_F(GameManagerScoring, DebugSwitchesBlockPoints) {
    store.setInt("isDebug", 1);
    store.setInt("cantWin", 1);
    GameManager& gm = start();
    gm.IncreaseScore(1);
    EXPECT_EQ(gm.playerWins, 0);
    // The refused player point leaves the round open, which is why the enemy can still score next.
    EXPECT_TRUE(gm.matchStarted);
    gm.IncreaseScore(0);
    EXPECT_EQ(gm.enemyWins, 1);
}

using GameManagerSmash = MatchFixture;

TEST_F(GameManagerSmash, CooldownRunsOnScaledTime) {
    GameManager& gm = start();
    // Starting at 2 makes the next hit the third, which skips the slow motion of the second. The
    // repeated call falls inside the cool-down and changes neither counter.
    gm.fireballHitCounter = 2;
    gm.SmatchHitEffect();
    gm.SmatchHitEffect();
    EXPECT_EQ(gm.fireballHitCounter, 3);
    EXPECT_EQ(pref("smatches"), 1);
    runFor(1.6);
    EXPECT_FALSE(gm.smatched);

    // A third hit only counts; at a time scale of 0.15 its cool-down takes 10 s of real time.
    world.time().setTimeScale(0.15f);
    gm.SmatchHitEffect();
    gm.SmatchHitEffect();
    EXPECT_EQ(pref("smatches"), 2);
    // The cool-down is 1.5 s of scaled time: 9.5 s at 0.15 gives 1.425 s, and 0.7 s more gives
    // 1.53 s.
    runFor(9.5);
    EXPECT_TRUE(gm.smatched);
    runFor(0.7);
    EXPECT_FALSE(gm.smatched);
}

TEST_F(GameManagerSmash, FirstHitShowsBandagesSecondSlowsTimeThirdOnlyCounts) {
    GameManager& gm = start();
    auto& enemy = world.createObject("enemyObject");
    auto& holder = world.createObject("model", &enemy);
    // The bandage sits two levels below the enemy, so looking only at direct children would miss
    // it.
    auto& bandage = world.createObject("Bandage02", &holder);
    bandage.setActive(false);
    gm.enemyObject = enemy;

    gm.SmatchHitEffect();
    EXPECT_TRUE(bandage.activeSelf());
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
    // Without this wait the second hit would fall in the 1.5 s cool-down and be ignored.
    runFor(1.6);
    gm.SmatchHitEffect();
    EXPECT_FLOAT_EQ(world.time().timeScale(), GameManager::kSmashTimeScale);
    EXPECT_EQ(pref("smatches"), 2);
}

TEST_F(GameManagerSmash, FinishLastsItsRealTimeWithAndWithoutHaptics) {
    // Six heavy pulses 0.05 s apart, then 1.5 s: 1.8 s with haptics; 1.5 s without.
    NullHaptics device;
    Haptics::setCurrent(&device);
    // The stored key is inverted: 0 means haptics are on and 1 means off.
    for (auto [haptic, seconds] : {std::pair{0, 1.8}, std::pair{1, 1.5}}) {
        device.clear();
        store.setInt("allowHaptic", haptic);
        world.scenes().loadScene(0);
        world.step(kFrame);
        world.step(kFrame);
        GameManager& gm = live();
        gm.fireballHitCounter = 1;
        const double t0 = world.time().realtimeSinceStartup();
        gm.SmatchHitEffect();
        // The 5 s limit turns a finish that never comes into a failed check instead of an endless
        // loop.
        while (gm.playerWins == 0 && world.time().realtimeSinceStartup() - t0 < 5)
            world.step(kFrame);
        const double took = world.time().realtimeSinceStartup() - t0;
        EXPECT_NEAR(took, seconds, 0.04) << "allowHaptic " << haptic;
        EXPECT_EQ(gm.playerWins, 1);
        EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
        const std::vector<HapticImpact> burst(haptic == 0 ? 6 : 0, HapticImpact::Heavy);
        EXPECT_EQ(device.impacts(), burst) << "allowHaptic " << haptic;
        store.deleteAll();
    }
    Haptics::setCurrent(nullptr);
}

TEST_F(GameManagerSmash, ImpactCallsReachTheDeviceOnlyWithHapticsOn) {
    NullHaptics device;
    Haptics::setCurrent(&device);
    GameManager& gm = start();
    for (int allow : {0, 1}) {
        device.clear();
        gm.allowHaptic = allow;
        gm.StartLightImpactHaptic();
        gm.StartMediumtImpactHaptic();
        gm.StartHeavyImpactHaptic();
        const std::vector<HapticImpact> want =
            allow == 0 ? std::vector{HapticImpact::Light, HapticImpact::Medium, HapticImpact::Heavy}
                       : std::vector<HapticImpact>{};
        EXPECT_EQ(device.impacts(), want) << "allowHaptic " << allow;
    }
    Haptics::setCurrent(nullptr);
}

TEST_F(GameManagerSmash, FinishAfterAnAwardedPointChangesNothing) {
    GameManager& gm = start();
    gm.fireballHitCounter = 1;
    gm.SmatchHitEffect();
    gm.IncreaseScore(0);  // the ball landed while time was slowed
    // Two seconds covers the longest finish, 1.8 s, so its late point attempt has already been
    // made and refused.
    runFor(2.0);
    EXPECT_EQ(gm.enemyWins, 1);
    EXPECT_EQ(gm.playerWins, 0);
    EXPECT_EQ(pref("playerWins"), 0);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f) << "the finish still restores normal time";
}

TEST_F(GameManagerSmash, HapticsSwitchedOffMidBurstEndsThePulsesButNotTheFinish) {
    NullHaptics device;
    Haptics::setCurrent(&device);
    GameManager& gm = start();
    gm.fireballHitCounter = 1;
    gm.SmatchHitEffect();
    // 0.12 s falls inside the 0.3 s burst, so some pulses have played and others are still due.
    runFor(0.12);
    gm.allowHaptic = 1;
    const size_t pulses = device.impacts().size();
    // Now 1.52 s after the hit, there is still no point: the 1.5 s wait begins only when the burst
    // stops, not at the hit. At 1.82 s it has run out.
    runFor(1.4);
    EXPECT_EQ(gm.playerWins, 0) << "the finish still takes its 1.5 s";
    runFor(0.3);
    EXPECT_EQ(device.impacts().size(), pulses) << "no pulse after the switch";
    EXPECT_EQ(gm.playerWins, 1);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
    Haptics::setCurrent(nullptr);
}
