// The match ball as the scene builds it, shot at the net and the glass walls as fast as a hard
// smash and faster: within one step it could carry its centre past the 0.1 m net's middle, so
// that the contact pushes it out on the far side, or its whole 1 m width past the net.
#include <gtest/gtest.h>

#include "CourtTestKit.h"

#include "match/GameManager.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/bullet/BulletPhysics.h"
#include "scenes/BallAndOpponentBuilder.h"
#include "scenes/CourtParts.h"
#include "scenes/MatchTuning.h"

using namespace zg;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class BallAgainstTheNetTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::setStore(&store);
        world.addSystem<BulletPhysics>();
        gm = &test::idleGameManager(world);
        CourtParts parts;
        BallAndOpponentBuilder::ball(world, *gm, parts);
        ball = gm->ballObject.get();
        body = gm->ballRB.get();
        ASSERT_TRUE(ball && body);
        body->setIsKinematic(false);  // as the rally starts it
    }
    void TearDown() override {
        GameManager::_theGamemanagerInstance = nullptr;
        PlayerPrefs::setStore(nullptr);
    }
    void runFor(double s) {
        for (int i = 0, n = int(s / kFrame + 0.5); i < n; ++i) world.step(kFrame);
    }

    MemoryPrefStore store;
    World world;
    GameManager* gm = nullptr;
    GameObject* ball = nullptr;
    Rigidbody* body = nullptr;
};

}  // namespace

// Every start within one step's travel, so that the step which first reaches the net or the end
// wall falls at every depth: the ball comes back off it on its own side, with a bounce.
TEST_F(BallAgainstTheNetTest, AFastBallComesBackOffTheNetAndTheWallsFromEveryDepthOfItsLastStep) {
    using namespace tuning;
    const struct {
        const char* what;
        float middle;     // x of the obstacle's middle plane
        float halfWidth;  // half its thickness
        float towards;    // the ball's heading along x
        float bounciness;
    } obstacles[] = {
        {"net", 0.0f, walls::kNetThickness * 0.5f, -1.0f, walls::kNetBounciness},
        {"end wall", walls::kEndX, walls::kThickness * 0.5f, 1.0f, walls::kBounciness}};
    const float height = kNetTop - kNetDepth * 0.5f;  // the net band's middle
    const int phases = 8;
    for (const auto& o : obstacles)
        for (float speed : {30.0f, 45.0f, 60.0f, 90.0f}) {
            const float stepTravel = speed * Time::kFixedDeltaTime;
            const float touching = kBallRadius + o.halfWidth;  // centre to middle plane
            for (int k = 0; k < phases; ++k) {
                SCOPED_TRACE(testing::Message() << o.what << ", " << speed << " m/s, phase " << k);
                const float away = touching + stepTravel * (2.0f + float(k) / phases);
                ball->transform().setPosition({o.middle - o.towards * away, height, 1.0f});
                body->setUseGravity(false);
                body->setVelocity({o.towards * speed, 0, 0});
                body->setAngularVelocity({0, 0, 0});
                runFor(0.2);
                // Still on its side, heading back as fast as the two materials bounce it
                // (their average), whatever part of a step was left when it arrived.
                const float side = (o.middle - ball->transform().position().x) * o.towards;
                EXPECT_GT(side, touching);
                const float bounce = (kBallBounciness + o.bounciness) * 0.5f;
                EXPECT_NEAR(-body->velocity().x * o.towards, bounce * speed, 0.02f * speed);
            }
        }
}
