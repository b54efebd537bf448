// The ball's growing push and bounciness, and the two smash pushes with their cool-down and
// look, on a bare world with real physics: a weightless ball and trigger volumes it sits in.
#include <gtest/gtest.h>

#include "courtplay/BallConstantForce.h"
#include "match/GameManager.h"
#include "platform/BoxCollider.h"
#include "platform/ConstantForce.h"
#include "platform/MemoryPrefStore.h"
#include "platform/ParticleSystem.h"
#include "platform/PlayerPrefs.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"
#include "platform/bullet/BulletPhysics.h"

using namespace zg;

namespace {

class BallConstantForceTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        PlayerPrefs::setStore(&store);
        world.addSystem<BulletPhysics>();
        // The controller is only read and called here, so it stays on an inactive object.
        GameObject& gmObj = world.createObject("GameManager");
        gmObj.setActive(false);
        gm = &gmObj.addComponent<GameManager>();
        GameManager::_theGamemanagerInstance = gm;

        GameObject& aimObj = world.createObject("PlayerSmashPoint");
        aimObj.setTag("PlayerSmashPoint");
        aimObj.transform().setPosition({-1, 0, 0});
        aim = &aimObj;

        GameObject& b = world.createObject("ball");
        b.setTag("Ball");
        b.addComponent<SphereCollider>().setRadius(0.5f);
        body = &b.addComponent<Rigidbody>();
        body->setMass(125);
        body->setUseGravity(false);
        force = &b.addComponent<ConstantForce>();
        force->setForce({0, -2, 0});
        flight = &b.addComponent<BallConstantForce>();
        flight->ball = body;
        flight->smashStrenght = 1;
        for (auto [name, slot] : {std::pair{"normalBall", &flight->normalBall},
                                  std::pair{"fireBall", &flight->fireBall}}) {
            GameObject& look = world.createObject(name, &b);
            *slot = look;
        }
        flight->fireBall->setActive(false);
        GameObject& fx = world.createObject("maxSpeedEffect", &b);
        speedFx = &fx.addComponent<ParticleSystem>();
        speedFx->emissionEnabled = false;
        flight->maxSpeedEffect = speedFx;
        ballObj = &b;
    }
    void TearDown() override { PlayerPrefs::setStore(nullptr); }

    // A big volume round the ball, off until switched on.
    GameObject& volume(const char* tag) {
        GameObject& v = world.createObject(tag);
        v.setTag(tag);
        auto& box = v.addComponent<BoxCollider>();
        box.setSize(glm::vec3(20));
        box.setIsTrigger(true);
        v.setActive(false);
        return v;
    }
    // Switching a volume on while the ball is inside it makes the ball enter it.
    void enter(GameObject& v) {
        v.setActive(false);
        world.step(kFrame);
        v.setActive(true);
        runFor(0.05);
    }
    void runFor(double s) {
        for (int i = 0, n = int(s / kFrame + 0.5); i < n; ++i) world.step(kFrame);
    }
    float bounciness() { return ballObj->getComponent<SphereCollider>()->material()->bounciness; }

    MemoryPrefStore store;
    World world;
    GameManager* gm = nullptr;
    GameObject* aim = nullptr;
    GameObject* ballObj = nullptr;
    Rigidbody* body = nullptr;
    ConstantForce* force = nullptr;
    BallConstantForce* flight = nullptr;
    ParticleSystem* speedFx = nullptr;
};

TEST_F(BallConstantForceTest, ThePushGrowsEveryStepAndTheBouncinessClimbsToItsPin) {
    gm->constantForceHardness = 0.01f;
    gm->bouncinessBallHardness = 0.1f;
    body->setIsKinematic(true);  // the push is read, not felt
    world.step(kFrame);
    EXPECT_FLOAT_EQ(bounciness(), 0.1f) << "set-up starts every point at 0.1";

    // From 0.1, 0.55 is reached after (0.55 - 0.1) / 0.1 = 4.5 s, and from 0.85 on it is 0.9.
    const double start = world.time().fixedTime();
    runFor(4.4);
    EXPECT_FALSE(speedFx->emissionEnabled);
    EXPECT_NEAR(bounciness(), 0.1f + 0.1f * float(world.time().fixedTime() - start), 1e-4f);
    runFor(0.2);
    EXPECT_TRUE(speedFx->emissionEnabled) << "the high-speed trail lights at 0.55";
    runFor(3.2);
    EXPECT_FLOAT_EQ(bounciness(), 0.9f);
    runFor(2.2);
    EXPECT_FLOAT_EQ(bounciness(), 0.9f) << "pinned, not climbing further";
    EXPECT_TRUE(speedFx->emissionEnabled) << "never switched off during the point";

    // 10 s at 50 steps a second: 500 steps of 0.01 make the push 5 units stronger.
    const double steps = (world.time().fixedTime() - start) / Time::kFixedDeltaTime;
    EXPECT_NEAR(steps, 500, 1.0);
    EXPECT_NEAR(force->force().y, -2.0f - 0.01f * float(steps), 1e-3f);
    EXPECT_FLOAT_EQ(force->force().x, 0.0f);
}

TEST_F(BallConstantForceTest, APlayerSmashAimsAtTheAimPointAndBlocksTheNextForPointFourSeconds) {
    GameObject& smash = volume("SmashBall");
    world.step(kFrame);
    enter(smash);
    // Velocity change = gain x (aim - ball) = (-1, 0, 0) from the origin.
    EXPECT_NEAR(body->velocity().x, -1.0f, 1e-3f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.01f) << "only the small constant push acts on y";
    EXPECT_TRUE(flight->didSmatch);
    EXPECT_FALSE(flight->normalBall->activeSelf());
    EXPECT_TRUE(flight->fireBall->activeSelf());

    enter(smash);
    EXPECT_NEAR(body->velocity().x, -1.0f, 1e-3f) << "a second smash within 0.4 s adds nothing";

    // An opponent smash pushes at once, cool-down or not: 3000 N·s on 125 kg along +x.
    GameObject& enemySmash = volume("EnemySmashBall");
    enter(enemySmash);
    EXPECT_NEAR(body->velocity().x, -1.0f + 24.0f, 1e-2f);

    runFor(0.35);
    EXPECT_FALSE(flight->didSmatch);
    body->setVelocity({0, 0, 0});
    world.step(kFrame);
    const glm::vec3 at = ballObj->transform().position();
    enter(smash);
    EXPECT_NEAR(body->velocity().x, -1.0f - at.x, 0.05f)
        << "after 0.4 s the next smash counts again";
}

TEST_F(BallConstantForceTest, TheFireLookLastsTwoSecondsAfterTheLastSmashSequence) {
    GameObject& smash = volume("SmashBall");
    world.step(kFrame);
    enter(smash);
    ASSERT_TRUE(flight->fireball);
    runFor(1.85);  // 0.4 s + 1.6 s from the smash, less the frames spent entering
    EXPECT_TRUE(flight->fireBall->activeSelf());
    runFor(0.2);
    EXPECT_TRUE(flight->normalBall->activeSelf());
    EXPECT_FALSE(flight->fireBall->activeSelf());
    EXPECT_FALSE(flight->fireball);
}

}  // namespace
