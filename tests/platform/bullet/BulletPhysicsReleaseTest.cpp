// A body held kinematic, moved by its transform and then released must collide like any other.
#include <gtest/gtest.h>

#include "platform/bullet/PhysicsScene.h"

using namespace zg;
using zg::test::PhysicsScene;

TEST(BulletPhysicsRelease, AMovedKinematicBallReleasedOverADynamicBodyLandsOnIt) {
    for (bool moveWhileHeld : {false, true}) {
        PhysicsScene s;
        s.floor();
        // A heavy dynamic block that may only move up and down, like a character rig.
        auto& block = s.world.createObject("block");
        block.transform().setPosition({0, 0.5f, 0});
        block.addComponent<BoxCollider>().setSize({1, 1, 1});
        auto& blockBody = block.addComponent<Rigidbody>();
        blockBody.setMass(50);
        blockBody.setConstraints(RigidbodyConstraints::FreezePositionX |
                                 RigidbodyConstraints::FreezePositionZ |
                                 RigidbodyConstraints::FreezeRotation);
        auto& ball = s.ball({moveWhileHeld ? 5.0f : 0.0f, 4, 0});
        auto* body = ball.getComponent<Rigidbody>();
        body->setIsKinematic(true);
        s.seconds(0.5);
        if (moveWhileHeld) ball.transform().setPosition({0, 4, 0});
        s.seconds(0.1);
        body->setIsKinematic(false);
        s.seconds(2);
        EXPECT_GT(ball.transform().position().y, 1.0f) << "moved while held: " << moveWhileHeld;
        EXPECT_NEAR(ball.transform().position().x, 0.0f, 0.6f);
    }
}

TEST(BulletPhysicsRelease, ADynamicBallTeleportedAboveABodyLandsOnIt) {
    PhysicsScene s;
    s.floor();
    auto& block = s.world.createObject("block");
    block.transform().setPosition({0, 0.5f, 0});
    block.addComponent<BoxCollider>().setSize({1, 1, 1});
    block.addComponent<Rigidbody>().setMass(50);
    auto& ball = s.ball({6, 0.25f, 0});
    s.seconds(1);  // asleep on the floor
    ball.transform().setPosition({0, 4, 0});
    s.seconds(2);
    EXPECT_GT(ball.transform().position().y, 1.0f);
}
