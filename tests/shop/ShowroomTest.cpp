// The shop's showrooms as a player sees them: level floors under their cameras, and a ball that
// keeps bouncing on its floor, in view.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Camera.h"
#include "platform/bullet/BulletPhysics.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

TEST(Showroom, FloorsStandLevelAndTheBallKeepsBouncingOnItsFloorInView) {
    GameBoot g([](World& w) { w.addSystem<BulletPhysics>(); });
    ASSERT_TRUE(g.click("shopButtonObject"));
    g.wait(0.5);
    ASSERT_TRUE(g.click("ShowShopBall"));
    g.frames(1);

    for (const char* name : {"showroomStage", "showroomRing", "BallShopGround"}) {
        GameObject* o = g.world.findIncludingInactive(name);
        ASSERT_TRUE(o) << name;
        const glm::vec3 up = o->transform().rotation() * glm::vec3(0, 1, 0);
        EXPECT_GT(up.y, 0.9999f) << name << " tilted with its camera";
    }

    GameObject* ball = g.world.find("ShopBall");
    GameObject* floor = g.world.find("BallShopGround");
    const Camera* cam = g.world.find("BallCamera")->getComponent<Camera>();
    ASSERT_TRUE(ball && floor && cam);
    const glm::vec3 centre = floor->transform().position();
    const float restingY = centre.y + 0.2f + 0.5f;  // floor half height, ball radius

    // Half a minute of showroom, in two-second windows: each has a bounce of its own.
    for (int window = 0; window < 15; ++window) {
        float low = 1e9f, high = -1e9f;
        for (int f = 0; f < 120; ++f) {
            g.frames(1);
            const glm::vec3 p = ball->transform().position();
            low = std::min(low, p.y);
            high = std::max(high, p.y);
            ASSERT_LT(glm::length(glm::vec2(p.x - centre.x, p.z - centre.z)), 0.5f)
                << "rolled off at window " << window;
            ASSERT_GT(p.y, restingY - 0.15f) << "sank into the floor at window " << window;
            const glm::vec3 top = cam->worldToViewportPoint(p + glm::vec3(0, 0.5f, 0));
            ASSERT_LT(top.y, 0.95f) << "left the view at window " << window;
        }
        EXPECT_GT(high - low, 0.6f) << "settled at window " << window;
    }
}
