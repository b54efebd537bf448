// The plain court with physics: an untouched ball lands in the player's half and gives the
// opponent the point; a timely tap sends it over the net.
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/Canvas.h"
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
    EXPECT_EQ(g.text("roundText"), "Round 1");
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
