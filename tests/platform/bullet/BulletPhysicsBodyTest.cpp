#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/CapsuleCollider.h"
#include "platform/HingeJoint.h"
#include "platform/PhysicMaterial.h"
#include "platform/bullet/PhysicsScene.h"
#include "support/LogCapture.h"

using namespace zg;
using namespace zg::test;

TEST(BulletPhysicsCollision, BeginStayEndOncePerPairWithSpeedAndNormal) {
    PhysicsScene s;
    auto& floor = s.floor();
    auto& floorRec = floor.addComponent<ContactRecorder>();
    auto& ball = s.ball({0, 2.25f, 0});  // falls 2 m onto y = 0
    auto& ballRec = ball.addComponent<ContactRecorder>();
    s.seconds(4.0);  // lands and comes to rest

    // A resting ball must not flicker between begin and end.
    EXPECT_EQ(ballRec.collisionEnter, 1);
    EXPECT_EQ(ballRec.collisionExit, 0);
    EXPECT_GT(ballRec.collisionStay, 100);
    EXPECT_EQ(floorRec.collisionEnter, 1);
    // Speed before the step of impact: sqrt(2 g h) for a 2 m drop, give or take one step.
    EXPECT_NEAR(ballRec.lastEnter.relativeSpeed, std::sqrt(2 * 9.81f * 2.0f), 0.25f);
    EXPECT_NEAR(ballRec.lastEnter.normal.y, 1.0f, 1e-3f);  // from the floor to the ball
    EXPECT_NEAR(floorRec.lastEnter.normal.y, -1.0f, 1e-3f);
    EXPECT_GT(ballRec.lastEnter.relativeVelocity.y, 0.0f);  // the floor rises towards the ball
    EXPECT_NEAR(ballRec.lastEnter.point.y, 0.0f, 0.05f);
    EXPECT_EQ(ballRec.lastEnter.gameObject->name(), "floor");
    EXPECT_FALSE(ballRec.lastEnter.rigidbody);

    ball.transform().setPosition({0, 5, 0});  // teleport away
    s.fixedSteps(1);
    EXPECT_EQ(ballRec.collisionExit, 1);
    EXPECT_EQ(floorRec.collisionExit, 1);
}

TEST(BulletPhysicsCollision, KinematicAgainstStaticReportsNothing) {
    PhysicsScene s;
    auto& floor = s.floor();
    auto& rec = floor.addComponent<ContactRecorder>();
    auto& k = s.ball({0, 0.1f, 0});
    k.getComponent<Rigidbody>()->setIsKinematic(true);
    s.fixedSteps(5);
    EXPECT_EQ(rec.collisionEnter, 0);
}

struct ForceCase {
    ForceMode mode;
    float expected;  // velocity change of a 2 kg body pushed with 10 N-ish for one step
};

class RigidbodyForceMode : public ::testing::TestWithParam<ForceCase> {};

TEST_P(RigidbodyForceMode, OneStepMatchesItsFormula) {
    PhysicsScene s;
    auto& o = s.ball({0, 0, 0}, 0.5f, 2.0f);
    auto* rb = o.getComponent<Rigidbody>();
    rb->setUseGravity(false);
    s.fixedSteps(1);
    rb->addForce({10, 0, 0}, GetParam().mode);
    s.fixedSteps(1);
    EXPECT_NEAR(rb->velocity().x, GetParam().expected, 1e-5f);
    EXPECT_NEAR(rb->position().x, GetParam().expected * 0.02f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Rigidbody, RigidbodyForceMode,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.0f / 2 * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 10.0f * 0.02f},
                                           ForceCase{ForceMode::Impulse, 10.0f / 2},
                                           ForceCase{ForceMode::VelocityChange, 10.0f}));

TEST(Rigidbody, ImpulseWakesASleepingBody) {
    PhysicsScene s;
    s.floor();
    auto& ball = s.ball({0, 0.25f, 0});
    auto* rb = ball.getComponent<Rigidbody>();
    s.seconds(5.0);
    ASSERT_TRUE(rb->isSleeping());
    rb->addForce({0, 3, 0}, ForceMode::VelocityChange);
    s.fixedSteps(1);
    EXPECT_GT(rb->velocity().y, 2.5f);
}

TEST(Rigidbody, SetVelocityAndTeleportTakeEffect) {
    PhysicsScene s;
    auto& o = s.ball({0, 0, 0});
    auto* rb = o.getComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setVelocity({1, 0, 0});
    s.fixedSteps(1);
    EXPECT_NEAR(o.transform().position().x, 0.02f, 1e-6f);
    o.transform().setPosition({10, 0, 0});
    s.fixedSteps(1);
    EXPECT_NEAR(o.transform().position().x, 10.02f, 1e-5f);
    rb->movePosition({-3, 0, 0});
    s.fixedSteps(1);
    EXPECT_NEAR(o.transform().position().x, -2.98f, 1e-5f);
}

struct Bounce {
    float ball, floor;
};

class PhysicMaterialCombine : public ::testing::TestWithParam<Bounce> {};

TEST_P(PhysicMaterialCombine, ReboundRatioIsTheAverage) {
    PhysicsScene s;
    auto& floor = s.floor();
    floor.getComponent<Collider>()->setMaterial(
        std::make_shared<PhysicMaterial>(PhysicMaterial{GetParam().floor, 0, 0}));
    auto& ball = s.ball({0, 2.25f, 0});
    ball.getComponent<Collider>()->setMaterial(
        std::make_shared<PhysicMaterial>(PhysicMaterial{GetParam().ball, 0, 0}));
    auto* rb = ball.getComponent<Rigidbody>();
    rb->setAngularDrag(0);
    float down = 0, up = 0;
    for (int i = 0; i < 200 && up <= 0; ++i) {
        const float before = rb->velocity().y;
        s.fixedSteps(1);
        if (before < 0 && rb->velocity().y > 0) {
            down = -before;
            up = rb->velocity().y;
        }
    }
    ASSERT_GT(down, 5.0f);
    EXPECT_NEAR(up / down, (GetParam().ball + GetParam().floor) / 2, 0.06f);
}

INSTANTIATE_TEST_SUITE_P(PhysicMaterial, PhysicMaterialCombine,
                         ::testing::Values(Bounce{1.0f, 0.0f}, Bounce{0.8f, 0.4f},
                                           Bounce{0.9f, 0.9f}));

TEST(PhysicMaterial, RunTimeChangeAppliesToTheNextContact) {
    PhysicsScene s;
    s.floor();
    auto mat = std::make_shared<PhysicMaterial>(PhysicMaterial{0, 0, 0});
    auto& ball = s.ball({0, 1.25f, 0});
    ball.getComponent<Collider>()->setMaterial(mat);
    auto* rb = ball.getComponent<Rigidbody>();
    s.seconds(1.5);
    EXPECT_LT(std::abs(rb->velocity().y), 0.2f);  // no bounce: at rest
    mat->bounciness = 1.0f;                       // the floor averages it to 0.5
    ball.transform().setPosition({0, 1.25f, 0});
    float top = 0;
    for (int i = 0; i < 120; ++i) {
        s.fixedSteps(1);
        if (rb->velocity().y > 0) top = std::max(top, rb->position().y);
    }
    EXPECT_GT(top, 0.4f);
}

TEST(Rigidbody, KinematicSwitchFreezesAndReleases) {
    PhysicsScene s;
    auto& o = s.ball({0, 5, 0});
    auto* rb = o.getComponent<Rigidbody>();
    rb->setIsKinematic(true);
    s.seconds(0.5);
    EXPECT_EQ(o.transform().position().y, 5.0f);
    rb->setIsKinematic(false);
    s.seconds(0.5);
    EXPECT_LT(o.transform().position().y, 4.0f);
    rb->setIsKinematic(true);
    const float y = o.transform().position().y;
    s.seconds(0.5);
    EXPECT_EQ(o.transform().position().y, y);
    o.transform().setPosition({1, 2, 3});  // a kinematic body follows its object
    s.fixedSteps(1);
    EXPECT_EQ(o.transform().position(), glm::vec3(1, 2, 3));
}

TEST(Rigidbody, KinematicBodyPushesADynamicOne) {
    PhysicsScene s;
    auto& pusher = s.ball({-1, 0, 0}, 0.5f, 1, "pusher");
    pusher.getComponent<Rigidbody>()->setIsKinematic(true);
    auto& ball = s.ball({0, 0, 0}, 0.25f);
    ball.getComponent<Rigidbody>()->setUseGravity(false);
    auto& rec = ball.addComponent<ContactRecorder>();
    for (int i = 0; i < 30; ++i) {
        pusher.transform().translate({0.05f, 0, 0});
        s.fixedSteps(1);
    }
    EXPECT_GT(ball.transform().position().x, 0.3f);
    EXPECT_GE(rec.collisionEnter, 1);
}

// A kinematic body that holds only a trigger stays out of Bullet's world; it must still report
// the velocity of its moves, and take its place in the world once a hinge needs it.
TEST(Rigidbody, KinematicTriggerHolderKeepsItsVelocityAndTakesAHinge) {
    PhysicsScene s;
    auto& holder = s.world.createObject("holder");
    auto* rb = &holder.addComponent<Rigidbody>();
    rb->setIsKinematic(true);
    auto& reach = holder.addComponent<SphereCollider>();
    reach.setIsTrigger(true);
    auto& ball = s.ball({-2, 0, 0}, 0.25f);
    ball.getComponent<Rigidbody>()->setIsKinematic(true);
    auto& rec = ball.addComponent<ContactRecorder>();
    holder.transform().setPosition({-3, 0, 0});
    s.fixedSteps(1);
    for (int i = 0; i < 20; ++i) {
        holder.transform().translate({0.1f, 0, 0});
        s.fixedSteps(1);
        EXPECT_NEAR(rb->velocity().x, 5.0f, 1e-3f) << i;
    }
    EXPECT_EQ(rec.triggerEnter, 1);  // its trigger still met the ball on the way
    EXPECT_EQ(rec.triggerExit, 1);
    s.fixedSteps(2);
    EXPECT_NEAR(glm::length(rb->velocity()), 0.0f, 1e-4f);

    auto& arm = s.world.createObject("arm");
    arm.transform().setPosition({-1, -1, 0});
    arm.addComponent<BoxCollider>().setSize({0.2f, 2, 0.2f});
    arm.addComponent<Rigidbody>().setUseGravity(false);
    auto& hinge = arm.addComponent<HingeJoint>();
    hinge.setAxis({0, 0, 1});
    hinge.setAnchor({0, 1, 0});
    hinge.setConnectedBody(Ref<Rigidbody>(*rb));
    s.fixedSteps(1);
    for (int i = 0; i < 25; ++i) {
        holder.transform().translate({0, 0.1f, 0});
        s.fixedSteps(1);
    }
    s.fixedSteps(25);
    EXPECT_NEAR(arm.transform().position().y, 1.5f, 0.1f);  // carried 2.5 m up by the hinge
}

TEST(Rigidbody, ConstraintsFreezeAxes) {
    PhysicsScene s;
    auto& o = s.ball({0, 3, 0});
    auto* rb = o.getComponent<Rigidbody>();
    rb->setConstraints(RigidbodyConstraints::FreezePositionY |
                       RigidbodyConstraints::FreezeRotation);
    rb->addForce({1, 0, 0}, ForceMode::VelocityChange);
    rb->addTorque({0, 0, 5}, ForceMode::VelocityChange);
    s.seconds(1.0);
    EXPECT_EQ(o.transform().position().y, 3.0f);
    EXPECT_GT(o.transform().position().x, 0.9f);
    EXPECT_EQ(o.transform().rotation(), glm::quat(1, 0, 0, 0));

    rb->setConstraints(RigidbodyConstraints::None);
    s.seconds(0.5);
    EXPECT_LT(o.transform().position().y, 2.0f);
}

// A body that cannot turn holds its one collider's shape at the collider's centre; its Transform
// must still be where the object is, before and after its turns are freed and frozen again.
TEST(Rigidbody, OffCentreColliderOfABodyThatCannotTurnRestsWhereItShould) {
    PhysicsScene s;
    s.floor();
    auto& body = s.world.createObject("body");
    body.transform().setPosition({1, 3, 0});
    auto& rb = body.addComponent<Rigidbody>();
    rb.setConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX);
    auto& capsule = body.addComponent<CapsuleCollider>();
    capsule.setRadius(0.3f);
    capsule.setHeight(1.4f);
    capsule.setCenter({0, 0.2f, 0});  // its bottom 0.5 below the object's origin
    s.seconds(2.0);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(body.transform().position().x, 1.0f);

    for (auto c : {RigidbodyConstraints::None, RigidbodyConstraints::FreezeRotation}) {
        const glm::vec3 before = body.transform().position();
        rb.setConstraints(c);
        s.fixedSteps(3);
        EXPECT_LT(glm::length(body.transform().position() - before), 0.01f) << int(c);
    }
    body.transform().setPosition({-2, 2, 1});  // moved by game code: taken as it stands
    s.fixedSteps(1);
    EXPECT_NEAR(body.transform().position().x, -2.0f, 1e-5f);
    EXPECT_NEAR(body.transform().position().z, 1.0f, 1e-5f);
    s.seconds(2.0);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.02f);
}

// A continuous body with one collider on its own object is swept, whether it can turn or not,
// round or boxed, centred on its object or not: it stops at a thin wall it would cross within
// one step and comes off it as fast as the materials bounce it. With more colliders it cannot
// be swept, and says so once.
TEST(Rigidbody, ContinuousBodyStopsAtAThinWallAndBouncesOffIt) {
    const auto half = std::make_shared<PhysicMaterial>(PhysicMaterial{0.5f});
    const struct {
        const char* what;
        bool box, turns;
        glm::vec3 centre;
    } cases[] = {{"sphere that cannot turn", false, false, {0, 0, 0}},
                 {"sphere that turns", false, true, {0, 0, 0}},
                 {"sphere off its object's origin", false, true, {0, 0.3f, 0}},
                 {"box that turns", true, true, {0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsScene s;
        s.floor({4, 1, 0}, {0.1f, 2, 4}).getComponent<Collider>()->setMaterial(half);
        auto& o = s.world.createObject("body");
        o.transform().setPosition(glm::vec3(2, 1, 0) - c.centre);
        Collider* shape = nullptr;
        if (c.box) {
            auto& box = o.addComponent<BoxCollider>();
            box.setSize({0.4f, 0.4f, 0.4f});
            shape = &box;
        } else {
            auto& sphere = o.addComponent<SphereCollider>();
            sphere.setRadius(0.2f);
            sphere.setCenter(c.centre);
            shape = &sphere;
        }
        shape->setMaterial(half);
        auto& rb = o.addComponent<Rigidbody>();
        rb.setUseGravity(false);
        if (!c.turns) rb.setConstraints(RigidbodyConstraints::FreezeRotation);
        rb.setContinuous(true);
        rb.setVelocity({60, 0, 0});  // 1.2 m a step
        s.seconds(0.3);
        const glm::vec3 middle = o.transform().position() + o.transform().rotation() * c.centre;
        EXPECT_LT(middle.x, 3.95f);  // the wall's near face
        EXPECT_NEAR(rb.velocity().x, -30.0f, 0.6f);
    }

    test::LogCapture log;
    PhysicsScene s;
    auto& ball = s.ball({0, 1, 0}, 0.2f);
    auto& part = s.world.createObject("part", &ball);
    part.addComponent<SphereCollider>().setRadius(0.1f);
    auto* rb = ball.getComponent<Rigidbody>();
    rb->setContinuous(true);
    s.fixedSteps(2);
    rb->setMass(2.0f);
    s.fixedSteps(2);
    EXPECT_EQ(log.count("not swept"), 1);
}

// The contact pools are sized for a match; a scene with more contacts than they hold goes on
// with contacts from the heap.
TEST(Rigidbody, MoreContactsThanThePoolsHoldStillWork) {
    PhysicsScene s;
    s.floor({0, -0.5f, 0}, {40, 1, 40});
    std::vector<GameObject*> balls;
    for (int i = 0; i < 300; ++i)
        balls.push_back(
            &s.ball({float(i % 20) * 1.5f - 15, 0.5f, float(i / 20) * 1.5f - 11}, 0.2f));
    s.seconds(1.0);
    for (GameObject* b : balls) EXPECT_NEAR(b->transform().position().y, 0.2f, 0.02f);
}

TEST(Rigidbody, ChildCollidersMoveWithTheBody) {
    PhysicsScene s;
    s.floor();
    auto& body = s.world.createObject("body");
    body.transform().setPosition({0, 2, 0});
    body.addComponent<Rigidbody>();
    auto& part = s.world.createObject("part", &body);
    part.transform().setLocalPosition({0, -0.5f, 0});
    part.addComponent<CapsuleCollider>().setHeight(1.0f);  // radius 0.5: a sphere, bottom 1 m below
    s.seconds(3.0);
    EXPECT_NEAR(body.transform().position().y, 1.0f, 0.05f);
    EXPECT_EQ(s.physics.bodyCount(), 1u);
    EXPECT_EQ(s.physics.colliderCount(), 2u);
}

TEST(Physics, RaycastHitsTheNearestSolidCollider) {
    PhysicsScene s;
    s.floor();
    s.triggerBox({0, 2, 0}, {1, 1, 1});  // triggers are not hit
    auto& ball = s.ball({0, 1, 0});
    ball.getComponent<Rigidbody>()->setIsKinematic(true);
    RaycastHit hit;
    ASSERT_TRUE(s.physics.raycast({0, 5, 0}, {0, -2, 0}, 100, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "ball");
    EXPECT_NEAR(hit.distance, 3.75f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    ASSERT_TRUE(s.physics.raycast({3, 5, 0}, {0, -1, 0}, 100, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "floor");
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_FALSE(s.physics.raycast({3, 5, 0}, {0, -1, 0}, 4, hit));
}

TEST(Physics, GravityIsSettable) {
    PhysicsScene s;
    EXPECT_EQ(s.physics.gravity(), glm::vec3(0, -9.81f, 0));
    s.physics.setGravity({0, 0, 0});
    auto& o = s.ball({0, 0, 0});
    s.seconds(0.5);
    EXPECT_EQ(o.transform().position(), glm::vec3(0.0f));
}

// A wheel on a hinge about the world y axis.
static HingeJoint& wheel(PhysicsScene& s) {
    auto& o = s.world.createObject("wheel");
    o.addComponent<BoxCollider>().setSize({2, 0.2f, 0.2f});
    auto& rb = o.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setAngularDrag(0);
    auto& h = o.addComponent<HingeJoint>();
    h.setAxis({0, 1, 0});
    return h;
}

TEST(HingeJoint, MotorTurnsItAndLetsItCoastWhenOff) {
    PhysicsScene s;
    HingeJoint& h = wheel(s);
    h.setMotor({90.0f, 50.0f, false});
    h.setUseMotor(true);
    s.seconds(1.0);
    EXPECT_NEAR(h.velocity(), 90.0f, 2.0f);
    const float a1 = h.angle();
    EXPECT_GT(a1, 60.0f);
    s.seconds(0.5);
    EXPECT_NEAR(h.angle() - a1, 45.0f, 3.0f);

    h.setUseMotor(false);  // no drag: it coasts at the same speed
    s.seconds(0.3);
    EXPECT_NEAR(h.velocity(), 90.0f, 2.0f);
    h.gameObject().getComponent<Rigidbody>()->setAngularDrag(20.0f);
    s.seconds(1.0);
    const float a2 = h.angle();
    s.seconds(0.5);
    EXPECT_LT(std::abs(h.velocity()), 1.0f);
    EXPECT_NEAR(h.angle(), a2, 1.0f);

    h.setMotor({-90.0f, 50.0f, false});  // and back the other way
    h.setUseMotor(true);
    s.seconds(1.0);
    EXPECT_NEAR(h.velocity(), -90.0f, 2.0f);
}

TEST(HingeJoint, LimitsStopTheTurn) {
    PhysicsScene s;
    HingeJoint& h = wheel(s);
    h.setLimits({-30.0f, 30.0f});
    h.setUseLimits(true);
    h.setMotor({180.0f, 50.0f, false});
    h.setUseMotor(true);
    s.seconds(1.0);
    EXPECT_NEAR(h.angle(), 30.0f, 3.0f);
}
