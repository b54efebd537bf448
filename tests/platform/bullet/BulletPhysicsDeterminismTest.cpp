/*
 * Checks that a simulation run is repeatable bit for bit, and that a constant force acts in each
 * fixed step until it is disabled. The first test builds the same busy scene afresh for each run,
 * steps it and folds sampled body states into one 64-bit hash, so that whole runs are compared by
 * a single number. The second compares a ball's speed with a value worked out by hand, then checks
 * that the speed holds once the force is off.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/ConstantForce.h"
#include "platform/bullet/PhysicsScene.h"

using namespace zg;
using namespace zg::test;

namespace {

struct TriggerCount : Component {
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

// FNV-1a over the raw bits: equal only when bit for bit equal.
struct Hash {
    uint64_t h = 1469598103934665603ull;
    void add(float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        // Bytes are taken from the lowest up by shifting, so the result does not depend on the
        // machine's byte order; the product wraps modulo 2^64.
        for (int i = 0; i < 4; ++i) h = (h ^ ((u >> (8 * i)) & 0xff)) * 1099511628211ull;
    }
    void add(const glm::vec3& v) { add(v.x), add(v.y), add(v.z); }
    void add(const glm::quat& q) { add(q.x), add(q.y), add(q.z), add(q.w); }
};

// A 30 s rally-like scene: a pushed ball, boxes, a kinematic paddle, a trigger.
uint64_t runScene(float ballPush) {
    PhysicsScene s;
    s.floor();
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 6; ++i) {
        auto& o = s.world.createObject("box" + std::to_string(i));
        o.transform().setPosition({-2.0f + i * 0.8f, 1.0f + i * 0.7f, 0.3f * i});
        o.transform().setEulerAngles({10.0f * i, 5.0f * i, 0});
        o.addComponent<BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
        bodies.push_back(&o.addComponent<Rigidbody>());
    }
    auto& ball = s.ball({0, 4, 0});
    ball.getComponent<Collider>()->setMaterial(
        std::make_shared<PhysicMaterial>(PhysicMaterial{0.8f}));
    ball.addComponent<ConstantForce>().setForce({ballPush, 0, 0.5f});
    auto* ballRb = ball.getComponent<Rigidbody>();
    ballRb->setContinuous(true);
    // The ball goes last. The order of this list is part of the hash, so it must be the same in
    // each run.
    bodies.push_back(ballRb);
    auto& paddle = s.ball({2, 0.5f, 0}, 0.6f, 1, "paddle");
    paddle.getComponent<Rigidbody>()->setIsKinematic(true);
    auto& trig = s.triggerBox({0, 0.5f, 0}, {3, 1, 3});
    auto& count = trig.addComponent<TriggerCount>();

    Hash h;
    // 1800 frames give 15 kicks (frames 0 to 1680) and 60 samples of the seven listed bodies.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        paddle.transform().setPosition({2.0f * std::sin(frame * 0.05f), 0.5f, 0});
        if (frame % 120 == 0) ballRb->addForce({0, 6, 0}, ForceMode::VelocityChange);
        s.world.step(kFrame);
        if (frame % 30 == 0)
            for (Rigidbody* rb : bodies) {
                h.add(rb->position());
                h.add(rb->rotation());
                h.add(rb->velocity());
                h.add(rb->angularVelocity());
            }
    }
    EXPECT_GT(count.enters, 0);
    h.add(float(count.enters));
    return h.h;
}

}  // namespace

TEST(BulletPhysicsDeterminism, SameInputsGiveTheSameStateHash) {
    const uint64_t a = runScene(3.0f);
    const uint64_t b = runScene(3.0f);
    EXPECT_EQ(a, b);
    // The hash does see the simulation: a slightly different push changes it.
    EXPECT_NE(a, runScene(3.001f));
}

TEST(ConstantForce, PushesEveryStepWhileEnabled) {
    PhysicsScene s;
    auto& o = s.ball({0, 0, 0}, 0.5f, 2.0f);
    auto* rb = o.getComponent<Rigidbody>();
    rb->setUseGravity(false);
    auto& cf = o.addComponent<ConstantForce>();
    cf.setForce({4, 0, 0});
    o.transform().setEulerAngles({0, 90, 0});  // local +z is world +x
    cf.setRelativeForce({0, 0, 2});
    s.fixedSteps(10);
    // Ten steps of 0.02 s under 4 + 2 on a mass of 2 give 0.6; the relative force adds to x only
    // because of the turn.
    EXPECT_NEAR(rb->velocity().x, 10 * (4 + 2) / 2.0f * 0.02f, 1e-4f);
    cf.setEnabled(false);
    const float v = rb->velocity().x;
    s.fixedSteps(10);
    EXPECT_FLOAT_EQ(rb->velocity().x, v);
}
