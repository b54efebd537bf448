// The two-character variants on the real match scene: "2v2" calls in a second character on each
// side, "2v1" a second opponent in a tournament's last match only; the characters not answering
// the ball hang back, and a rally plays to a point.
#include <gtest/gtest.h>

#include "courtplay/FollowBallSmoothly.h"
#include "courtplay/KickBall.h"
#include "courtplay/PlayerJump.h"
#include "platform/Rigidbody.h"
#include "platform/bullet/BulletPhysics.h"
#include "support/GameBoot.h"
#include "support/LogCapture.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

void bullet(World& w) { w.addSystem<BulletPhysics>(); }

// Sets the keys and starts the match scene again, as a player coming back would.
void reload(GameBoot& g, std::initializer_list<std::pair<const char*, int>> keys) {
    for (auto [k, v] : keys) g.prefs.store.setInt(k, v);
    g.world.scenes().loadScene(0);
    g.frames(2);
}

// Plays a rally with a tap every third of a second; true when it ended in a point.
bool playPoint(GameBoot& g, bool started = false, double maxSeconds = 25) {
    if (!started && !g.click("StartGame") && !g.click("StartRoundCanvas")) return false;
    for (int i = 0; i < int(maxSeconds * 60) && !g.active("roundScreen"); ++i) {
        if (i % 20 == 0) g.tap();
        g.frames(1);
    }
    return g.active("roundScreen");
}

}  // namespace

TEST(TwoCharacterVariants, TheKeysCallInTheSecondCharacters) {
    struct Case {
        int twoTwo, twoOne, toDefeat;
        bool player2, enemy2;
    } const cases[] = {
        {0, 0, 1, false, false},
        {1, 0, 3, true, true},
        {0, 1, 3, false, false},  // "2v1" only in a tournament's last match
        {0, 1, 1, false, true},
    };
    GameBoot g(bullet);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.twoTwo << c.twoOne << c.toDefeat);
        reload(g, {{"2v2", c.twoTwo},
                   {"2v1", c.twoOne},
                   {"playerTournamentPosition", c.toDefeat + 1},
                   {"totalEnemiesToDefeat", c.toDefeat}});
        EXPECT_EQ(g.active("player2v2rb"), c.player2);
        EXPECT_EQ(g.active("enemy2v2rb"), c.enemy2);
        EXPECT_EQ(g.active("FieldBounderies2vs2"), c.player2 || c.enemy2);
        if (c.enemy2) {
            // Free to move, rotation held.
            EXPECT_EQ(g.gm()->enemy2v2rb->constraints(), RigidbodyConstraints::FreezeRotation);
        }
    }
}

TEST(TwoCharacterVariants, ATwoAgainstTwoRallyPlaysToAPointWithTheWaitingCharactersBack) {
    test::LogCapture log;
    GameBoot g(bullet);
    reload(g, {{"2v2", 1}});
    ASSERT_TRUE(g.active("player2v2rb") && g.active("enemy2v2rb"));
    GameObject* ball = g.world.find("ballObject");
    GameObject* player2 = g.world.find("player2v2rb");
    GameObject* enemy2 = g.world.find("enemy2v2rb");
    ASSERT_TRUE(g.click("StartGame"));
    g.wait(1.0);
    // The opponent's first character answers every ball, so its second one hangs back toward +z.
    EXPECT_GT(enemy2->transform().position().z, ball->transform().position().z + 2.0f);
    EXPECT_LT(enemy2->transform().position().x, 0.0f) << "on the opponent's half";
    EXPECT_GT(player2->transform().position().x, 0.0f) << "on the player's half";

    for (int point = 0; point < 2; ++point) {
        SCOPED_TRACE(point);
        if (point > 0) g.wait(2.5);  // the next point is a fresh load of the scene
        ASSERT_TRUE(playPoint(g, point == 0));
        EXPECT_EQ(g.gm()->playerWins + g.gm()->enemyWins, point + 1);
        ASSERT_TRUE(g.active("player2v2rb") && g.active("enemy2v2rb"));
    }
    EXPECT_FALSE(log.contains("has no model set")) << "the second character has its own model";
    EXPECT_FALSE(log.contains("empty handle"));
}

TEST(TwoCharacterVariants, TwoOpponentsPlayTheFinalOfATournament) {
    GameBoot g(bullet);
    reload(g, {{"2v1", 1}, {"playerTournamentPosition", 2}, {"totalEnemiesToDefeat", 1}});
    ASSERT_TRUE(g.active("enemy2v2rb"));
    ASSERT_FALSE(g.active("player2v2rb"));
    ASSERT_TRUE(playPoint(g));
    auto* follow2 = g.world.find("enemyParentObject2")->getComponent<FollowBallSmoothly>();
    EXPECT_TRUE(follow2->isEnemy2);
}
