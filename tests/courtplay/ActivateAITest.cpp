// Each rig follows the ball only while it is over that rig's half, and the opponent's smash
// volume is open exactly while it stands in the net zone: the match scene with real physics,
// the ball carried by hand.
#include <gtest/gtest.h>

#include "courtplay/FollowBallSmoothly.h"
#include "platform/Rigidbody.h"
#include "platform/bullet/BulletPhysics.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

void bullet(World& w) { w.addSystem<BulletPhysics>(); }

TEST(ActivateAI, TheOpponentFollowsOnlyOverItsOwnHalfAndStopsAFifthOfASecondAfterItLeaves) {
    GameBoot g(bullet);
    GameManager& gm = *g.gm();
    ASSERT_TRUE(g.click("StartGame"));
    gm.ballRB->setIsKinematic(true);  // carried, not flown
    Transform& ball = gm.ballObject->transform();
    FollowBallSmoothly& enemy = *gm.enemyFollowBallScript;
    FollowBallSmoothly& player = *gm.playerFollowBallScript;

    ball.setPosition({-6, 6, 1});
    g.wait(0.3);
    EXPECT_TRUE(enemy.enabled());
    ball.setPosition({6, 6, 1});
    g.wait(0.1);
    EXPECT_TRUE(enemy.enabled()) << "still following just after the ball crossed";
    EXPECT_TRUE(player.enabled());
    g.wait(0.2);
    EXPECT_FALSE(enemy.enabled());

    // Over the player's half the opponent's rig stays where it is.
    const glm::vec3 parked = gm.enemyParentObject->transform().position();
    for (float z : {-3.0f, 3.0f}) {
        ball.setPosition({4, 5, z});
        g.wait(0.5);
    }
    EXPECT_EQ(gm.enemyParentObject->transform().position(), parked);

    ball.setPosition({-6, 6, 0});
    g.wait(0.1);
    EXPECT_TRUE(enemy.enabled()) << "back over its half, it follows again";
    g.wait(0.3);
    EXPECT_FALSE(player.enabled());
}

TEST(EnemySmashTrigger, TheSmashVolumeIsOpenExactlyWhileTheRigIsInTheNetZone) {
    GameBoot g(bullet);
    GameManager& gm = *g.gm();
    ASSERT_TRUE(g.click("StartGame"));
    gm.enemyFollowBallScript->setEnabled(false);
    GameObject* smash = g.world.findIncludingInactive("enemySmash");
    ASSERT_TRUE(smash);
    Transform& rig = gm.enemyParentObject->transform();
    struct Step {
        float x;
        bool open;
    } steps[] = {{-7, false}, {-2, true}, {-9, false}, {-1.5f, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.x);
        rig.setPosition({s.x, rig.position().y, 0});
        g.wait(0.2);
        EXPECT_EQ(smash->activeSelf(), s.open);
    }
    // A jump in the net zone keeps it open.
    gm.enemyObject->getComponent<Rigidbody>()->addForce({0, 300, 0}, ForceMode::Acceleration);
    g.wait(0.3);
    EXPECT_GT(gm.enemyObject->transform().position().y, 2.0f);
    EXPECT_TRUE(smash->activeSelf());
}

}  // namespace
