// Ball following: the rig glides under the ball at its offset along x, keeps its own height,
// draws new offsets only after the point's first tap, and hangs back when not answering.
#include <gtest/gtest.h>

#include "courtplay/FollowBallSmoothly.h"
#include "match/store/PrefKeys.h"
#include "support/GameBoot.h"
#include "support/ScopedPrefStore.h"

using namespace zg;

namespace {

// One frame at 60 Hz; the draw timings below are worked out in these steps.
constexpr double kFrame = 1 / 60.0;

// The member order matters: the store comes before the world, and the world before the objects
// made in it, because members are initialised in this order. They are destroyed in reverse, so the
// store outlasts the world.
struct Follow {
    test::ScopedPrefStore prefs;
    World w;
    GameObject& ball = w.createObject("ball");
    GameObject& rig = w.createObject("rig");
    FollowBallSmoothly& f = rig.addComponent<FollowBallSmoothly>();

    explicit Follow(bool isPlayer = true) {
        ball.transform().setPosition({4, 6, 1});
        rig.transform().setPosition({8, 1.5f, 0});
        f.target = ball;
        f.isPlayer = isPlayer;
        // Both limits are well away from the starting offset of -1.5, so any draw is easy to tell
        // from no draw.
        f.offsetMin = -0.6f;
        f.offsetMax = -0.2f;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(kFrame);
    }
    // A tap takes one frame, with the pointer down. The release is only queued here and is handled
    // by whatever step the test runs next.
    void tap() {
        w.input().queuePointerDown({1, 1});
        w.step(kFrame);
        w.input().queuePointerUp({1, 1});
    }
};

}  // namespace

TEST(FollowBallSmoothly, UntilTheFirstTapTheRigKeepsItsStartOffsetUnderTheBallAtItsOwnHeight) {
    Follow s;
    s.frames(120);
    EXPECT_FLOAT_EQ(s.f.offset, -1.5f);
    EXPECT_FLOAT_EQ(s.f.offestAway, 1.8f);
    const glm::vec3 p = s.rig.transform().position();
    // The offset is negative, so subtracting it puts the rig beyond the ball: 4 - (-1.5) = 5.5.
    EXPECT_NEAR(p.x, 4 + 1.5f, 1e-3f) << "aims at ball x - offset";
    EXPECT_NEAR(p.z, 1.0f, 1e-3f);
    EXPECT_EQ(p.y, 1.5f) << "height is physics' business";
}

TEST(FollowBallSmoothly, AfterTheFirstTapTheSavedTimeIsSpentOneDrawAFrameThenEveryHalfSecond) {
    Follow s;
    // Time is gathered but not spent before the first tap, so more than two draws' worth is
    // waiting.
    s.frames(75);  // 1.25 s gathered
    EXPECT_FLOAT_EQ(s.f.offset, -1.5f);
    s.tap();  // draws at once: 1.27 s -> 0.77 s
    EXPECT_NEAR(s.f.timer, 1.25f + kFrame - 0.5f, 1e-4f);
    const float first = s.f.offset;
    EXPECT_GE(first, s.f.offsetMin);
    EXPECT_LE(first, s.f.offsetMax);
    s.frames(1);  // 0.78 s -> 0.28 s: a second draw the next frame
    EXPECT_NE(s.f.offset, first);
    EXPECT_LE(s.f.timer, 0.5f);
    const float second = s.f.offset;
    int draws = 0;
    // Starting from 0.28 s, the timer reaches 0.5 s after about 13 frames and again 30 frames
    // later; a third draw would come near frame 73, outside this loop.
    for (int i = 0; i < 60; ++i) {  // one second: two draws
        const float before = s.f.offset;
        s.frames(1);
        // Draws are counted by the change they make to the offset, adding 1 for a difference and 0
        // for none.
        draws += s.f.offset != before;
    }
    EXPECT_EQ(draws, 2);
    EXPECT_NE(s.f.offset, second);
    EXPECT_GE(s.f.offestAway, s.f.offsetMinAway);
    EXPECT_LE(s.f.offestAway, s.f.offsetMaxAway);
    // New offsets keep arriving, so the rig is still gliding towards the latest one; hence the
    // looser tolerance below.
    s.frames(60);
    EXPECT_NEAR(s.rig.transform().position().x, 4 - s.f.offset, 0.05f);
}

TEST(FollowBallSmoothly, TheCharacterNotAnsweringHangsBackInTheTwoCharacterGame) {
    Follow s;
    prefs::set(prefs::k2v2, 1);
    s.f.isPlayer2 = true;  // no controller says the second answers: the first one does
    s.frames(60);
    const glm::vec3 p = s.rig.transform().position();
    // Here offestAway is subtracted from the ball's x, 4 - 1.8 = 2.2, and the rig stands 5 further
    // along z, at 6.
    EXPECT_NEAR(p.x, 4 - 1.8f, 1e-3f);
    EXPECT_NEAR(p.z, 1 + 5.0f, 1e-3f);
    s.f.isPlayer2 = false;
    s.frames(120);
    EXPECT_NEAR(s.rig.transform().position().x, 4 + 1.5f, 1e-3f)
        << "the answering one follows close";
}

TEST(FollowBallSmoothly, TheOpponentTakesItsSmoothingAndOffsetsFromTheDifficulty) {
    test::GameBoot g;
    GameManager* gm = g.gm();
    // Equal limits leave the random draw only one possible result, so the offset can be checked
    // exactly.
    gm->minOffsetHardness = gm->maxOffsetHardness = 0.7f;
    gm->ballSmootnessHardnes = 0.05f;
    auto* enemy = gm->enemyFollowBallScript.get();
    ASSERT_TRUE(enemy);
    EXPECT_FALSE(enemy->isPlayer);
    EXPECT_EQ(enemy->target.get(), gm->ballObject.get());
    EXPECT_EQ(gm->playerFollowBallScript->target.get(), gm->ballObject.get());
    ASSERT_TRUE(g.click("StartGame"));
    g.frames(2);
    EXPECT_FLOAT_EQ(enemy->smoothTime, 0.05f);
    EXPECT_FLOAT_EQ(enemy->offset, -1.5f);
    // Longer than the half second a draw costs, so the tap has enough saved time to draw at once.
    g.wait(0.6);
    g.tap();
    EXPECT_FLOAT_EQ(enemy->offset, 0.7f);
}
