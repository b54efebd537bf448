// The plain court with physics: an untouched ball lands in the player's half and gives the
// opponent the point; a timely tap sends it over the net.
#include <gtest/gtest.h>

#include "courtplay/FollowBallSmoothly.h"
#include "courtplay/PlayerJump.h"
#include "match/GameManager.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/Rigidbody.h"
#include "platform/bullet/BulletPhysics.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

namespace {
void bullet(World& w) { w.addSystem<BulletPhysics>(); }
}  // namespace

TEST(MatchCourt, IdleBallStaysUntilTheRallyStarts) {
    GameBoot g(bullet);
    GameObject* ball = g.world.find("ballObject");
    ASSERT_TRUE(ball);
    const glm::vec3 start = ball->transform().position();
    g.wait(3);
    EXPECT_NEAR(ball->transform().position().y, start.y, 1e-4f);
    EXPECT_EQ(g.gm()->enemyWins, 0);
}

TEST(MatchCourt, UntouchedBallLandsAndGivesTheOpponentThePoint) {
    GameBoot g(bullet);
    ASSERT_TRUE(g.click("StartGame"));
    ASSERT_TRUE(g.until("roundScreen", 5));
    EXPECT_EQ(g.gm()->enemyWins, 1);
    EXPECT_EQ(g.gm()->playerWins, 0);
    EXPECT_EQ(g.text("roundText"), "回合 1");  // a fresh game plays in Simplified Chinese
    g.wait(2.1);
    EXPECT_EQ(g.pref("enemyWins"), 1);
    GameObject* between = g.world.find("canvasBetweenRounds");
    ASSERT_TRUE(between);
    EXPECT_TRUE(between->getComponent<Canvas>()->enabled()) << "the between-points prompt is up";
}

TEST(MatchCourt, ATimelyTapJumpsAndSendsTheBallOverTheNet) {
    GameBoot g(bullet);
    ASSERT_TRUE(g.click("StartGame"));
    g.wait(0.3);
    g.tap();
    EXPECT_EQ(g.world.find("PlayerAnim")->getComponent<Animator>()->currentStateName(), "Jump");
    GameObject* ball = g.world.find("ballObject");
    ASSERT_TRUE(ball);
    // The opponent's half lies towards -x.
    bool crossed = false;
    for (int i = 0; i < 240 && !crossed; ++i) {
        g.frames(1);
        crossed = ball->transform().position().x < 0;
    }
    EXPECT_TRUE(crossed);
    EXPECT_EQ(g.gm()->enemyWins, 0);
}

TEST(MatchCourt, ABallThatLeavesTheArenaStillEndsThePoint) {
    // Outside the walls on each side; x tells whose half it was lost from.
    const struct {
        float x;
        int playerWins, enemyWins;
    } cases[] = {{9.0f, 0, 1}, {-9.0f, 1, 0}};
    for (const auto& c : cases) {
        GameBoot g(bullet);
        ASSERT_TRUE(g.click("StartGame"));
        GameObject* ball = g.world.find("ballObject");
        ASSERT_TRUE(ball);
        ball->transform().setPosition({c.x, 5.0f, 40.0f});
        ASSERT_TRUE(g.until("roundScreen", 10)) << c.x;
        EXPECT_EQ(g.gm()->playerWins, c.playerWins) << c.x;
        EXPECT_EQ(g.gm()->enemyWins, c.enemyWins) << c.x;
    }
}

// The development key X drops the play to the lower floor of the breakable court: the game runs
// at 0.3 for 1.5 s of real time, and then the rally goes on down there and ends in a point.
TEST(MatchCourt, TheCourtDropPlaysOnOnTheLowerFloor) {
    GameBoot g(bullet);
    ASSERT_TRUE(g.click("StartGame"));
    g.wait(0.2);
    g.world.input().setDevKeys(true);
    g.world.input().queueKeyDown('X');
    g.frames(1);
    EXPECT_FLOAT_EQ(g.world.time().timeScale(), 0.3f);
    EXPECT_FALSE(g.active("currentCourt"));
    EXPECT_TRUE(g.active("breakedCourt"));
    EXPECT_TRUE(g.active("nextCourt"));
    EXPECT_TRUE(g.active("canvasScore")) << "the screen's score stays put";
    EXPECT_NEAR(g.world.find("nets")->transform().position().y, -41.0f, 1e-4f);

    // Real time, not slowed by the drop's own slow motion: 1.5 s is 90 frames, not 300.
    const double t0 = g.world.time().realtimeSinceStartup();
    while (g.world.time().timeScale() < 1.0f && g.world.time().realtimeSinceStartup() - t0 < 5)
        g.frames(1);
    EXPECT_NEAR(g.world.time().realtimeSinceStartup() - t0, 1.5, 2 * GameBoot::kFrame);
    EXPECT_NEAR(g.world.find("pointerFollow")->transform().position().y, -41.0f, 1e-4f);
    g.wait(0.8);
    EXPECT_FALSE(g.active("crowd"));
    EXPECT_FALSE(g.active("refereeObject"));

    // Play goes on below: the ball and both rigs come down onto the lower floor, and the point
    // is decided there, by a landing on a half of the lower court.
    GameObject* ball = g.world.find("ballObject");
    GameObject* player = g.world.find("playerParentObject");
    GameObject* enemy = g.world.find("enemyObject");
    ASSERT_TRUE(ball && player && enemy);
    float ballYAtPoint = 0;
    for (int i = 0; i < 60 * 20 && !g.active("roundScreen"); ++i) {
        if (i % 20 == 0) g.tap();
        g.frames(1);
        ballYAtPoint = ball->transform().position().y;
    }
    ASSERT_TRUE(g.active("roundScreen")) << "the point ends on the lower floor";
    EXPECT_LT(ballYAtPoint, -35.0f);
    EXPECT_GT(ballYAtPoint, -43.0f) << "landed on the lower court, not lost below it";
    // Standing on the lower floor, or in a jump from it.
    for (GameObject* rig : {player, enemy}) {
        EXPECT_GT(rig->transform().position().y, -41.05f + 1.0f) << rig->name();
        EXPECT_LT(rig->transform().position().y, -41.05f + 12.0f) << rig->name();
    }
    EXPECT_EQ(g.gm()->playerWins + g.gm()->enemyWins, 1);
    EXPECT_TRUE(g.active("cellingCollider")) << "the lid closed over the lower arena";
    // The lower floor's ground volume holds the player's rig as the upper one did.
    g.wait(1.0);
    EXPECT_TRUE(g.gm()->playerJumpScript->grounded);
    EXPECT_NEAR(player->transform().position().y, -41.05f + 1.54f, 0.3f);
}

// Once everyone is down, the lower floor plays like the upper one: a ball served over the
// player's half is jumped at and sent back toward the lower net, and the point ends on that floor.
TEST(MatchCourt, AfterTheDropATimelyTapReturnsTheBallOnTheLowerFloor) {
    GameBoot g(bullet);
    ASSERT_TRUE(g.click("StartGame"));
    g.frames(2);
    GameManager& gm = *g.gm();
    gm.ballRB->setIsKinematic(true);  // held while the floor gives way
    g.world.input().setDevKeys(true);
    g.world.input().queueKeyDown('X');
    g.frames(1);
    // A 41 m fall: about 3 s of game time, the first 1.5 s of real time at 0.3.
    for (int i = 0; i < 8 * 60 && !gm.playerJumpScript->grounded; ++i) g.frames(1);
    ASSERT_TRUE(gm.playerJumpScript->grounded) << "the rig stands on the lower floor";
    const float floor = -41.05f;
    EXPECT_NEAR(gm.playerParentObject->transform().position().y, floor + 1.54f, 0.3f);
    g.wait(0.5);

    Ref<GameObject> ball = gm.ballObject;
    ball->transform().setPosition({8.0f, floor + 8.0f, 0.0f});
    g.frames(1);
    gm.ballRB->setIsKinematic(false);
    gm.ballRB->setVelocity({0, 0, 0});
    g.wait(0.3);
    g.tap();
    EXPECT_EQ(g.world.find("PlayerAnim")->getComponent<Animator>()->currentStateName(), "Jump");
    float nearest = 8.0f;
    for (int i = 0; i < 90 && ball; ++i) {
        g.frames(1);
        nearest = std::min(nearest, ball->transform().position().x);
        EXPECT_GT(ball->transform().position().y, floor) << "never through the lower court";
    }
    EXPECT_LT(nearest, 4.0f) << "the hit sends it toward the lower net";
    ASSERT_TRUE(g.until("roundScreen", 15));
    ASSERT_TRUE(ball);
    EXPECT_GT(ball->transform().position().y, floor - 3.0f) << "the point ends on the lower floor";
}

// With the player's points blocked in debug mode, a smash finish switches the court off and
// its point is refused: the ball drops under the court and the point is replayed.
TEST(MatchCourt, ABlockedSmashFinishStillEndsTheRally) {
    GameBoot g(bullet);
    g.prefs.store.setInt("isDebug", 1);
    g.prefs.store.setInt("cantWin", 1);
    g.world.scenes().loadScene(0);
    g.frames(2);
    ASSERT_TRUE(g.click("StartGame"));
    g.wait(0.5);
    GameManager* first = g.gm();
    first->ballObject->transform().setPosition({-6, 6, 0});
    first->InitiateSmatch();
    const int loads = g.pref("totalGames");  // each load of the match scene counts one
    for (int i = 0; i < 10 * 60 && g.pref("totalGames") == loads; ++i) g.frames(1);
    EXPECT_EQ(g.pref("totalGames"), loads + 1) << "the rally never ended";
    EXPECT_EQ(g.pref("playerWins"), 0);
    EXPECT_EQ(g.pref("enemyWins"), 0);
    EXPECT_FLOAT_EQ(g.world.time().timeScale(), 1.0f);
}
