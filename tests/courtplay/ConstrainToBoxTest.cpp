// The movement box: a rig inside stays exactly where it is, one outside goes to the nearest
// point of the box in the box's own axes; FlipPlay picks the box of the play direction.
#include <gtest/gtest.h>

#include "courtplay/ConstrainToBox.h"
#include "platform/BoxCollider.h"
#include "platform/MathUtil.h"
#include "support/GameBoot.h"

using namespace zg;

TEST(ConstrainToBox, KeepsInsideUntouchedAndPutsOutsideOnTheNearestPointInTheBoxAxes) {
    World w;
    GameObject& boxObj = w.createObject("box");
    boxObj.transform().setPosition({10, 0, 0});
    boxObj.transform().setEulerAngles({0, 90, 0});  // local +x runs along world -z
    boxObj.transform().setLocalScale({2, 1, 1});
    auto& box = boxObj.addComponent<BoxCollider>();
    box.setCenter({0.5f, 0, 0});
    box.setSize({2, 4, 6});  // local x in [-0.5, 1.5], y in [-2, 2], z in [-3, 3]
    GameObject& rig = w.createObject("rig");
    rig.addComponent<ConstrainToBox>().Target = box;

    struct Case {
        const char* what;
        glm::vec3 local;     // rig placed here, in the box's space
        glm::vec3 expected;  // where it ends, in the box's space
    } cases[] = {
        {"inside", {0.3f, 1.1f, -2.9f}, {0.3f, 1.1f, -2.9f}},
        {"past one face", {0.3f, 5.0f, 0.0f}, {0.3f, 2.0f, 0.0f}},
        {"past a corner", {-4.0f, -9.0f, 7.0f}, {-0.5f, -2.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec3 placed = boxObj.transform().transformPoint(c.local);
        rig.transform().setPosition(placed);
        w.step(1 / 60.0);
        const glm::vec3 now = rig.transform().position();
        if (c.local == c.expected) {
            EXPECT_EQ(now, placed) << "not touched at all";
        } else {
            const glm::vec3 local = boxObj.transform().inverseTransformPoint(now);
            EXPECT_NEAR(glm::length(local - c.expected), 0.0f, 1e-4f);
        }
    }
}

TEST(ConstrainToBox, EachRigTakesTheBoxOfThePlayDirection) {
    test::GameBoot g;
    auto* player = g.gm()->playerParentObject->getComponent<ConstrainToBox>();
    auto* enemy = g.gm()->enemyParentObject->getComponent<ConstrainToBox>();
    ASSERT_TRUE(player && enemy);
    ASSERT_TRUE(player->isPlayer);
    ASSERT_FALSE(enemy->isPlayer);
    // Normal play: each rig on its own half (the player's towards +x).
    EXPECT_EQ(player->Target, player->playerNormal);
    EXPECT_EQ(enemy->Target, enemy->enemyNormal);
    EXPECT_GT(player->Target->boundsCenter().x, 0.0f);
    EXPECT_LT(enemy->Target->boundsCenter().x, 0.0f);
    EXPECT_TRUE(player->Target->gameObject().compareTag("PlayerConstraint"));
    EXPECT_TRUE(enemy->Target->gameObject().compareTag("EnemyConstraint"));

    g.gm()->flippedPlay = true;
    player->FlipPlay();
    enemy->FlipPlay();
    EXPECT_EQ(player->Target, player->playerFlipped);
    EXPECT_EQ(enemy->Target, enemy->enemyFlipped);
    EXPECT_FALSE(g.active("normalGame"));
    EXPECT_TRUE(g.active("flippedGame"));
    g.frames(1);
    // The rigs now stand in the halves swapped, each inside its box.
    EXPECT_LT(g.gm()->playerParentObject->transform().position().x, 0.0f);
    EXPECT_GT(g.gm()->enemyParentObject->transform().position().x, 0.0f);

    g.gm()->flippedPlay = false;
    player->FlipPlay();
    EXPECT_EQ(player->Target, player->playerNormal);
}
