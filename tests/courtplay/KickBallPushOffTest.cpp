// The opponent's push-off: a ball resting on its body for 0.2 s in all, over one contact or
// several, makes a grounded opponent jump once; an airborne one spends the time without a jump.
// Driven through the handlers on a bare world.
#include <gtest/gtest.h>

#include "CourtTestKit.h"

#include "courtplay/KickBall.h"
#include "match/GameManager.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"

using namespace zg;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Case {
    const char* what;
    bool grounded, matchStarted;
    std::vector<double> contacts;  // seconds of each resting contact, with a gap between
    int jumps;
};

}  // namespace

TEST(KickBall, ARestingBallPushesOffAfterAFifthOfASecondInAll) {
    const Case cases[] = {
        {"one long contact", true, true, {0.25}, 1},
        {"short contacts add up", true, true, {0.1, 0.05, 0.07}, 1},
        {"too short in all", true, true, {0.08, 0.08}, 0},
        {"airborne", false, true, {0.25}, 0},
        {"point decided", true, false, {0.25}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryPrefStore store;
        PlayerPrefs::setStore(&store);
        World w;
        auto& gm = test::idleGameManager(w);
        gm.matchStarted = true;

        GameObject& body = w.createObject("enemyObject");
        body.addComponent<Rigidbody>();
        auto& kick = body.addComponent<KickBall>();
        kick.thrustMin = 300;
        kick.thrustMax = 301;
        w.step(kFrame);
        GameObject& ground = w.createObject("Ground");
        ground.setTag("Ground");
        if (c.grounded) kick.OnTriggerEnter(ground.addComponent<SphereCollider>());
        gm.matchStarted = c.matchStarted;

        GameObject& ballObj = w.createObject("ball");
        ballObj.setTag("Ball");
        Collision ball;
        ball.gameObject = ballObj;
        int jumps = 0;
        for (double seconds : c.contacts) {
            for (int i = 0, n = int(seconds / kFrame + 0.5); i < n; ++i) {
                kick.OnCollisionStay(ball);
                w.step(kFrame);
                if (kick.thrust != 0) {
                    ++jumps;
                    kick.thrust = 0;
                }
            }
            kick.OnCollisionExit(ball);
            for (int i = 0; i < 10; ++i) w.step(kFrame);
        }
        EXPECT_EQ(jumps, c.jumps);
        const double total = [&] {
            double t = 0;
            for (double s : c.contacts) t += s;
            return t;
        }();
        if (total >= 0.2) {
            EXPECT_LT(kick.collisiontime, 0.2f) << "the count starts again after 0.2 s";
        }
        GameManager::_theGamemanagerInstance = nullptr;
        PlayerPrefs::setStore(nullptr);
    }
}
