// The player's tap control on the real match scene with physics, and the two-character rules on
// a bare world.
#include <gtest/gtest.h>

#include "courtplay/FollowBallSmoothly.h"
#include "courtplay/PlayerJump.h"
#include "courtplay/PlayerStuff.h"
#include "match/store/PrefKeys.h"
#include "platform/Animator.h"
#include "platform/ParticleSystem.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/bullet/BulletPhysics.h"
#include "support/GameBoot.h"
#include "support/ScopedPrefStore.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

// Passed to GameBoot as its world setup. The ground and net volumes report the rig only through
// physics, so the grounded flags depend on it.
void bullet(World& w) { w.addSystem<BulletPhysics>(); }

// The boot must stay the first member: members are initialised in order, and the lookups below
// need its loaded scene. The raw pointers belong to that scene, so they hold only until it is
// reloaded. The lookups are not checked, so renaming one of these objects in the scene crashes the
// tests instead of failing them.
struct Court {
    GameBoot g{bullet};
    GameObject* rig = g.world.find("playerParentObject");
    PlayerJump* jump = rig->getComponent<PlayerJump>();
    Rigidbody* body = rig->getComponent<Rigidbody>();
    Animator* anim = g.world.find("PlayerAnim")->getComponent<Animator>();

    // Null when the model brought no smash volume. The tests dereference the result directly, so
    // they rely on the scene's model having one.
    SphereCollider* smashVolume() const {
        GameObject* v = jump->smashTrigger.get();
        return v ? v->getComponent<SphereCollider>() : nullptr;
    }
    // Starts the rally with the rig parked at x: following off, the ball left to fall.
    void startAt(float x) {
        // A failed ASSERT here returns from this helper only; the calling test carries on.
        ASSERT_TRUE(g.click("StartGame"));
        g.frames(1);
        // Following has to be off before the rig is placed, or it would pull the rig away from x
        // towards the ball.
        rig->getComponent<FollowBallSmoothly>()->setEnabled(false);
        rig->transform().setPosition({x, rig->transform().position().y, 0});
        // Gives physics time to report which volumes the rig now stands in, since the tests read
        // the grounded flags right afterwards. At x = 8 it is clear of the net zone, at x = 2
        // inside it.
        g.wait(0.1);
    }
    // Highest the rig rises within `seconds`.
    float peakWithin(double seconds) {
        // Starting from the present height means the result is never below it, even if the rig
        // only falls. The call also moves the game on by the given time.
        float top = rig->transform().position().y;
        for (double t = 0; t < seconds; t += GameBoot::kFrame) {
            g.frames(1);
            top = std::max(top, rig->transform().position().y);
        }
        return top;
    }
};

}  // namespace

// The tap in the air is checked in two ways: thrust must keep the first jump's value, and the
// stored count must stay at 1.
TEST(PlayerJump, ATapOnTheGroundJumpsOnceAndCountsItAndATapInTheAirDoesNothing) {
    Court c;
    c.startAt(8.0f);
    ASSERT_TRUE(c.jump->grounded);
    ASSERT_FALSE(c.jump->groundedNets);
    const float rest = c.rig->transform().position().y;
    c.g.tap();
    EXPECT_EQ(c.anim->currentStateName(), "Jump");
    EXPECT_GE(c.jump->thrust, c.jump->thrustMin);
    EXPECT_LT(c.jump->thrust, c.jump->thrustMax);
    EXPECT_EQ(c.g.pref("totalJumps"), 1);
    c.g.wait(0.15);
    EXPECT_FALSE(c.jump->grounded) << "the rig has left the ground volume";
    // Kept before the bounds change, because the expected height further down is worked out from
    // the first jump.
    const int thrust = c.jump->thrust;
    c.jump->thrustMin = c.jump->thrustMax = 1;  // a second jump would show in thrust
    c.g.tap();
    EXPECT_EQ(c.jump->thrust, thrust);
    EXPECT_EQ(c.g.pref("totalJumps"), 1);
    // A jump of v = thrust * 0.02 m/s rises v² / 2g.
    const float v = thrust * 0.02f;
    // A thrust of 400 gives v = 8 m/s and a rise of 64 / 19.62, about 3.3 m. That peak comes about
    // 0.8 s after the tap, so 1.2 s more is enough to see it even though 0.15 s has already
    // passed.
    EXPECT_NEAR(c.peakWithin(1.2) - rest, v * v / (2 * 9.81f), 0.4f);
    EXPECT_FALSE(c.smashVolume()->enabled()) << "away from the net a jump never smashes";
    c.g.wait(1.0);
    EXPECT_TRUE(c.jump->grounded) << "landed";
}

// Elsewhere the upper bound is excluded, so equal bounds would leave nothing to draw from; here
// they must give the bound itself. Other tests rely on this to fix the thrust.
TEST(PlayerJump, EqualThrustBoundsGiveExactlyThatJump) {
    Court c;
    c.startAt(8.0f);
    c.jump->thrustMin = c.jump->thrustMax = 350;
    c.g.tap();
    EXPECT_EQ(c.jump->thrust, 350);
    c.g.frames(1);
    // The expected speed is 7 m/s. The tolerance leaves room for gravity, which takes about 0.16
    // m/s in a sixtieth of a second.
    EXPECT_NEAR(c.body->velocity().y, 350 * 0.02f, 0.5f);
}

// The two thrusts are set to different values so that the speed shows both were applied: (300 +
// 100) * 0.02 = 8 m/s, against 6 for the jump alone.
TEST(PlayerJump, ATapInTheNetZoneJumpsAndSmashesForThreeQuartersOfASecond) {
    Court c;
    c.startAt(2.0f);
    ASSERT_TRUE(c.jump->groundedNets) << "the rig stands in the net zone";
    ASSERT_FALSE(c.smashVolume()->enabled());
    c.jump->thrustMin = c.jump->thrustMax = 300;
    c.jump->netsThrustMin = c.jump->netsThrustMax = 100;
    c.g.tap();
    EXPECT_EQ(c.anim->currentStateName(), "Smash");
    EXPECT_TRUE(c.smashVolume()->enabled());
    EXPECT_NEAR(c.body->velocity().y, (300 + 100) * 0.02f, 0.5f) << "jump and smash lift add up";
    EXPECT_TRUE(c.smashVolume()->gameObject().compareTag("SmashBall"));
    // The waits of 0.6 s and then 0.2 s put one check on each side of the 0.75 s at which the
    // volume closes.
    c.g.wait(0.6);
    EXPECT_TRUE(c.smashVolume()->enabled());
    EXPECT_TRUE(c.jump->groundedNets) << "the net zone reaches above the jump";
    c.g.wait(0.2);
    EXPECT_FALSE(c.smashVolume()->enabled());
}

// Only two frames pass after the move, far fewer than the 0.75 s timer needs, so it must be
// leaving the zone that closes the volume.
TEST(PlayerJump, LeavingTheNetZoneClosesTheSmashVolume) {
    Court c;
    c.startAt(2.0f);
    c.g.tap();
    ASSERT_TRUE(c.smashVolume()->enabled());
    c.rig->transform().setPosition({8.0f, c.rig->transform().position().y, 0});
    c.g.frames(2);
    EXPECT_FALSE(c.jump->groundedNets);
    EXPECT_FALSE(c.smashVolume()->enabled());
}

TEST(PlayerJump, TheModelsPartsComeFromItsPlayerStuff) {
    Court c;
    c.startAt(8.0f);
    auto* stuff = c.g.world.find("PlayerAnim")->getComponent<PlayerStuff>();
    ASSERT_TRUE(stuff);
    EXPECT_EQ(c.jump->PlayerAnim.get(), &stuff->gameObject());
    EXPECT_EQ(c.jump->smashTrigger.get(), stuff->SmashBallTrigger.get());
    EXPECT_EQ(c.jump->JumpEffect.get(), stuff->jumpParticle->getComponent<ParticleSystem>());
    EXPECT_EQ(c.g.gm()->winPlayerTrophy.get(), stuff->winTrophy.get());
    EXPECT_TRUE(stuff->hatsParent && stuff->glassesParent);
    // The dust count is exact, so a tap that set off the effect twice would fail as well.
    c.g.tap();
    EXPECT_EQ(c.jump->JumpEffect->totalEmitted(), PlayerJump::kJumpDustParticles);
}

// Two characters on the player's side: the designated one jumps at once, the other follows
// 0.15 s later only from the net zone.
TEST(PlayerJump, InTheTwoCharacterGameOnlyTheDesignatedCharacterJumpsAtOnce) {
    // Declared before the world so that it is destroyed after it, and in place before the
    // two-character setting is written.
    test::ScopedPrefStore prefs;
    World w;
    prefs::set(prefs::k2v2, 1);
    // Builds one character with its bounds fixed at 300, so a thrust of 300 means it jumped and 0
    // means it did not. There is no physics in this world, so the grounded flag changes through
    // the jump itself and the net flag stays as set here.
    auto character = [&](const char* name, bool second, bool atNet) {
        GameObject& o = w.createObject(name);
        o.addComponent<Rigidbody>();
        auto& j = o.addComponent<PlayerJump>();
        j.PlayerAnim = w.createObject(std::string(name) + "Model");  // no parts: no smash volume
        j.isPlayer2 = second;
        j.groundedNets = atNet;
        j.thrustMin = j.thrustMax = 300;
        return &j;
    };
    struct Case {
        bool otherAtNet;
        bool otherJumps;
    } cases[] = {{true, true}, {false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.otherAtNet ? "other at the net" : "other away from the net");
        PlayerJump* first = character("first", false, false);
        PlayerJump* second = character("second", true, k.otherAtNet);
        w.step(1 / 60.0);
        w.input().queuePointerDown({1, 1});
        w.step(1 / 60.0);
        EXPECT_EQ(first->thrust, 300);
        EXPECT_FALSE(first->grounded);
        EXPECT_EQ(second->thrust, 0) << "not at once";
        // Twelve frames are 0.2 s, which is past the 0.15 s delay of the second character.
        for (int i = 0; i < 12; ++i) w.step(1 / 60.0);
        EXPECT_EQ(second->thrust, k.otherJumps ? 300 : 0);
        EXPECT_EQ(second->grounded, !k.otherJumps);
        // Both characters go before the next case, and the extra frame lets the removal take
        // effect, so that the next press reaches only the new pair.
        w.destroy(first->gameObject());
        w.destroy(second->gameObject());
        w.step(1 / 60.0);
    }
}

TEST(PlayerJump, EveryJumpOfTheThrustRangeLandsGrounded) {
    // A hard landing bounces the rig's body out of the ground volume while its feet stay in;
    // the rig must still read grounded, or the player could never jump again.
    for (int thrust : {400, 410, 420, 430, 439}) {
        Court c;
        c.startAt(8.0f);
        c.jump->thrustMin = c.jump->thrustMax = thrust;
        c.g.tap();
        c.g.wait(0.15);
        EXPECT_FALSE(c.jump->grounded) << thrust;
        // The strongest jump leaves at 439 * 0.02 = 8.78 m/s and is in the air for about 1.8 s.
        // With the 0.15 s above, this wait covers the flight and leaves some time for the bounce
        // to settle.
        c.g.wait(2.0);
        EXPECT_TRUE(c.jump->grounded) << "thrust " << thrust;
    }
}
