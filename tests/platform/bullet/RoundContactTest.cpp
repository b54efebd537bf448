#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletDynamicsCommon.h>

#include "platform/CapsuleCollider.h"
#include "platform/bullet/PhysicsScene.h"
#include "platform/bullet/RoundContactAlgorithm.h"

namespace zg {
namespace {

// What Bullet's general convex test (the one the closed forms replace) finds for the pair.
RoundContact generalTest(const btConvexShape& a, const btTransform& ta, const btConvexShape& b,
                         const btTransform& tb) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector gjk(&a, &b, &simplex, &depth);
    btGjkPairDetector::ClosestPointInput in;
    in.m_transformA = ta;
    in.m_transformB = tb;
    in.m_maximumDistanceSquared = BT_LARGE_FLOAT;
    btPointCollector out;
    gjk.getClosestPoints(in, out, nullptr);
    EXPECT_TRUE(out.m_hasResult);
    return {out.m_normalOnBInWorld, out.m_pointInWorld, out.m_distance};
}

btTransform pose(const btVector3& at, const btVector3& axis = {0, 0, 1}, float angle = 0) {
    return btTransform(btQuaternion(axis, angle), at);
}

struct PoseCase {
    const char* name;
    btTransform round, box;
    float expectDistance;  // NaN: only compared with the general test
};

void expectSame(const RoundContact& got, const RoundContact& want, const std::string& what,
                float tol = 2e-3f) {
    EXPECT_NEAR(got.distance, want.distance, tol) << what;
    EXPECT_GT(got.normalOnB.dot(want.normalOnB), 0.999f) << what;
    EXPECT_LT((got.pointOnB - want.pointOnB).length(), tol) << what;
}

}  // namespace

// A capsule (radius 0.3, 1.4 tall: cap centres 0.4 from its middle) and a sphere of 0.3 against a
// box of half extents 1 x 0.5 x 1, in both orders, against the general test.
TEST(RoundContact, MatchesTheGeneralTestForCapsulesAndSpheresAgainstABox) {
    btCapsuleShape capsule(0.3f, 0.8f);
    btSphereShape sphere(0.3f);
    btBoxShape box(btVector3(1, 0.5f, 1));
    const btVector3 x(1, 0, 0), z(0, 0, 1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const PoseCase cases[] = {
        // Upright on the top face (at y 0.5): the capsule's bottom is 0.7 below its centre.
        {"standing clear", pose({0.2f, 1.3f, 0.1f}), pose({0, 0, 0}), 0.1f},
        {"standing touching", pose({0, 1.2f, 0}), pose({0, 0, 0}), 0.0f},
        {"standing sunk within the margins", pose({0, 1.15f, 0}), pose({0, 0, 0}), -0.05f},
        {"nearly lying on the face", pose({0.3f, 0.9f, 0}, z, SIMD_HALF_PI - 0.05f),
         pose({0, 0, 0}), nan},
        {"tilted over an edge", pose({1.3f, 0.9f, 0}, z, 0.6f), pose({0, 0, 0}), nan},
        {"end-on at a side face", pose({1.9f, 0, 0.2f}, z, SIMD_HALF_PI), pose({0, 0, 0}), 0.2f},
        {"off a corner", pose({1.5f, 1.6f, 1.4f}, x, 0.3f), pose({0, 0, 0}), nan},
        {"turned box", pose({0.1f, 1.9f, 0}),
         pose({0, 0.2f, 0}, btVector3(1, 0, 1).normalized(), 0.4f), nan},
        {"box away from the origin", pose({5.2f, -2.1f, 3}), pose({5, -3.5f, 3}, z, 0.2f), nan},
    };
    for (const PoseCase& c : cases) {
        for (const btConvexShape* round : {static_cast<const btConvexShape*>(&capsule),
                                           static_cast<const btConvexShape*>(&sphere)}) {
            const std::string what = std::string(c.name) + (round == &sphere ? " (sphere)" : "");
            RoundContact got;
            ASSERT_TRUE(roundContact(*round, c.round, box, c.box, got)) << what;
            const RoundContact want = generalTest(*round, c.round, box, c.box);
            expectSame(got, want, what);
            if (round == &capsule && !std::isnan(c.expectDistance)) {
                EXPECT_NEAR(got.distance, c.expectDistance, 1e-4f) << what;
            }

            // The box first: the same contact seen from the box.
            RoundContact back;
            ASSERT_TRUE(roundContact(box, c.box, *round, c.round, back)) << what;
            expectSame(back, generalTest(box, c.box, *round, c.round), what + ", box first");
        }
    }
}

// Deeper than both margins the general test switches to its penetration solver; the closed form
// pushes the segment out through the nearest face.
TEST(RoundContact, DeepOverlapLeavesThroughTheNearestFace) {
    btCapsuleShape capsule(0.3f, 0.8f);
    btBoxShape box(btVector3(1, 0.5f, 1));
    const struct {
        btTransform round;
        btVector3 normal;
        float distance;
    } cases[] = {
        {pose({0, 0.7f, 0}), {0, 1, 0}, -0.5f},                           // end-on into the top
        {pose({0.2f, 0.3f, 0.1f}), {0, 1, 0}, -0.9f},                     // most of it inside
        {pose({1.0f, 0, 0}, {0, 0, 1}, SIMD_HALF_PI), {1, 0, 0}, -0.7f},  // lying into a side
    };
    for (const auto& c : cases) {
        RoundContact got;
        ASSERT_TRUE(roundContact(capsule, c.round, box, pose({0, 0, 0}), got));
        EXPECT_NEAR(got.distance, c.distance, 1e-4f);
        EXPECT_NEAR(got.normalOnB.dot(c.normal), 1.0f, 1e-5f);
        const RoundContact want = generalTest(capsule, c.round, box, pose({0, 0, 0}));
        EXPECT_NEAR(got.distance, want.distance, 2e-2f);
        EXPECT_GT(got.normalOnB.dot(want.normalOnB), 0.99f);
    }
}

TEST(RoundContact, SphereAgainstCapsuleMatchesTheGeneralTest) {
    btCapsuleShape capsule(0.3f, 0.8f);
    btCapsuleShapeX sideways(0.3f, 0.8f);
    btSphereShape ball(0.25f);
    const struct {
        const char* name;
        const btConvexShape* capsule;
        btTransform capsulePose, ballPose;
    } cases[] = {
        {"beside the middle", &capsule, pose({0, 0, 0}), pose({0.7f, 0.1f, 0})},
        {"over the top cap", &capsule, pose({0, 0, 0}), pose({0.1f, 0.9f, 0.2f})},
        {"overlapping", &capsule, pose({0, 0, 0}), pose({0.4f, -0.3f, 0})},
        {"capsule along x, turned", &sideways, pose({1, 2, 0}, {0, 1, 0}, 0.7f),
         pose({1.3f, 2.5f, 0.1f})},
    };
    for (const auto& c : cases) {
        RoundContact got;
        ASSERT_TRUE(roundContact(*c.capsule, c.capsulePose, ball, c.ballPose, got)) << c.name;
        expectSame(got, generalTest(*c.capsule, c.capsulePose, ball, c.ballPose), c.name);
        ASSERT_TRUE(roundContact(ball, c.ballPose, *c.capsule, c.capsulePose, got)) << c.name;
        expectSame(got, generalTest(ball, c.ballPose, *c.capsule, c.capsulePose),
                   std::string(c.name) + ", ball first");
    }
    RoundContact none;
    btCapsuleShape other(0.2f, 1.0f);
    EXPECT_FALSE(roundContact(capsule, pose({0, 0, 0}), other, pose({1, 0, 0}), none));
}

// In a scene: a character's body (a capsule that cannot turn) lands on a box and stands still on
// it; a ball dropped on it never sinks in.
TEST(RoundContact, CharactersStandStillAndBallsRestOnTheFloor) {
    test::PhysicsScene s;
    s.floor();
    auto& body = s.world.createObject("body");
    body.transform().setPosition({0, 2, 0});
    auto& rb = body.addComponent<Rigidbody>();
    rb.setConstraints(RigidbodyConstraints::FreezeRotation);
    auto& capsule = body.addComponent<CapsuleCollider>();
    capsule.setRadius(0.3f);
    capsule.setHeight(1.4f);
    s.seconds(1.5);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 60; ++i) {
        s.fixedSteps(1);
        lo = std::min(lo, body.transform().position().y);
        hi = std::max(hi, body.transform().position().y);
    }
    EXPECT_NEAR(lo, 0.7f, 0.02f);  // the bottom cap on the floor
    EXPECT_LT(hi - lo, 1e-3f);     // and no jitter

    auto& ball = s.ball({3, 4, 0}, 0.2f);  // dropped: it bounces and comes to rest on the floor
    float lowest = 1e9f;
    for (int i = 0; i < 150; ++i) {
        s.fixedSteps(1);
        lowest = std::min(lowest, ball.transform().position().y);
    }
    EXPECT_GT(lowest, 0.1f);  // a discrete step lets it sink a little on impact, never through
    EXPECT_NEAR(ball.transform().position().y, 0.2f, 0.02f);
}

}  // namespace zg
