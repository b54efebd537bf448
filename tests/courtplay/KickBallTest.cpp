// The opponent's striking in the match scene with real physics: when the ball's approach
// volume reaches it on the ground it jumps (playing "Smash" in the net zone); a decided point
// stops it; a rally replays from its seed.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "courtplay/FollowBallSmoothly.h"
#include "courtplay/KickBall.h"
#include "platform/Animator.h"
#include "platform/Rigidbody.h"
#include "platform/bullet/BulletPhysics.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

void bullet(World& w) { w.addSystem<BulletPhysics>(); }

struct Drop {
    float maxRise = 0;       // highest the body got above where it stood, metres
    std::string firstState;  // the model's first state after Idle
};

// Puts the opponent's rig at x, still, and drops the ball onto it from 9 m, just on the
// player's side of its head.
Drop dropOnOpponent(GameBoot& g, float x, bool pointDecided = false) {
    GameManager& gm = *g.gm();
    EXPECT_TRUE(g.click("StartGame"));
    gm.enemyFollowBallScript->setEnabled(false);
    gm.enemyParentObject->transform().setPosition({x, 1.54f, 0});
    Rigidbody& ball = *gm.ballRB;
    ball.setIsKinematic(true);
    gm.ballObject->transform().setPosition({x + 0.35f, 12, 0});
    g.wait(0.5);  // the body settles and feels the floor volumes
    if (pointDecided) gm.matchStarted = false;
    gm.ballObject->transform().setPosition({x + 0.35f, 9, 0});
    ball.setIsKinematic(false);
    ball.setVelocity({0, 0, 0});

    Drop d;
    Transform& body = gm.enemyObject->transform();
    const float rest = body.position().y;
    Animator* anim = gm.enemyKickBallScript->anim.get();
    for (int i = 0; i < 90; ++i) {
        g.frames(1);
        d.maxRise = std::max(d.maxRise, body.position().y - rest);
        if (anim && d.firstState.empty() && anim->currentStateName() != "Idle")
            d.firstState = anim->currentStateName();
    }
    return d;
}

TEST(KickBall, TheApproachingBallMakesAGroundedOpponentJumpAndSmashAtTheNet) {
    struct Case {
        float x;
        const char* state;
    } cases[] = {{-7.0f, "Jump"}, {-2.0f, "Smash"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        GameBoot g(bullet);
        const Drop d = dropOnOpponent(g, c.x);
        EXPECT_GT(d.maxRise, 0.5f) << "it jumped";
        EXPECT_EQ(d.firstState, c.state);
        const KickBall& kick = *g.gm()->enemyKickBallScript;
        EXPECT_GE(kick.thrust, kick.thrustMin);
        EXPECT_LT(kick.thrust, kick.thrustMax);
    }
}

TEST(KickBall, AJumpLandsWithoutBouncingAndTheOpponentCanJumpAgain) {
    // Its body is lively for the ball; off the court it must not bounce, or it would stay
    // unable to jump (not grounded) for the next ball.
    GameBoot g(bullet);
    // Wherever the ball lands, the point stays open and the scene is not reloaded under us.
    g.gm()->isDebug = true;
    g.gm()->cantWin = g.gm()->cantLose = 1;
    const Drop d = dropOnOpponent(g, -7.0f);
    ASSERT_GT(d.maxRise, 0.5f) << "it jumped";
    GameManager& gm = *g.gm();
    gm.ballRB->setIsKinematic(true);
    gm.ballObject->transform().setPosition({7, 12, 0});
    Transform& body = gm.enemyObject->transform();
    const float rest = 1.54f;
    bool landed = false;
    float riseAfterLanding = 0;
    for (int i = 0; i < 150; ++i) {
        g.frames(1);
        const float rise = body.position().y - rest;
        if (!landed && rise < 0.05f) landed = true;
        if (landed) riseAfterLanding = std::max(riseAfterLanding, rise);
    }
    ASSERT_TRUE(landed);
    EXPECT_LT(riseAfterLanding, 0.1f);
    EXPECT_TRUE(gm.enemyKickBallScript->isGrounded);
}

TEST(KickBall, TheOpponentStandsGroundedFromTheStartOfEveryPoint) {
    // The floor volumes meet the rig in the scene's first physics step, before the new
    // controller has registered; a reload must not leave it unable to jump.
    GameBoot g(bullet);
    EXPECT_TRUE(g.gm()->enemyKickBallScript->isGrounded);
    g.world.scenes().loadScene(0);
    g.frames(2);
    ASSERT_NE(g.gm(), nullptr);
    EXPECT_TRUE(g.gm()->enemyKickBallScript->isGrounded) << "after a reload";
}

TEST(KickBall, OnceThePointIsDecidedItNoLongerJumps) {
    GameBoot g(bullet);
    const Drop d = dropOnOpponent(g, -7.0f, true);
    EXPECT_LT(d.maxRise, 0.05f);
    EXPECT_EQ(d.firstState, "");
    EXPECT_FALSE(g.gm()->enemyTouched) << "ball contacts are not recorded either";
}

// A hash of where the ball and the opponent are, frame by frame, over a scripted rally (and the
// fresh scene of the next point, should the first end).
uint64_t rallyHash(unsigned seed, int* opponentJumps) {
    GameBoot g(bullet, seed);
    EXPECT_TRUE(g.click("StartGame"));
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    };
    *opponentJumps = 0;
    bool rising = false;
    for (int f = 0; f < 8 * 60; ++f) {
        if (f == 25 || f == 200 || f == 380) g.tap();
        g.frames(1);
        GameManager* gm = g.gm();
        if (!gm || !gm->ballObject || !gm->enemyObject) continue;
        const Transform& body = gm->enemyObject->transform();
        const Transform& ball = gm->ballObject->transform();
        for (const Transform* t : {&ball, &body})
            for (int i = 0; i < 3; ++i) mix(t->position()[i]);
        const bool up = body.position().y > 1.7f;
        if (up && !rising) ++*opponentJumps;
        rising = up;
    }
    return h;
}

TEST(KickBall, ARallyReplaysExactlyFromItsSeed) {
    int jumpsA = 0, jumpsB = 0;
    const uint64_t a = rallyHash(7, &jumpsA);
    const uint64_t b = rallyHash(7, &jumpsB);
    EXPECT_EQ(a, b);
    EXPECT_EQ(jumpsA, jumpsB);
    EXPECT_GE(jumpsA, 1) << "the opponent took part in the rally";
}

}  // namespace
