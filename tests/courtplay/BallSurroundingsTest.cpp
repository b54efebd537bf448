// The small components round the ball, through their handlers on a bare world: the fire trail's
// two speed thresholds and the touch reset, the aim sweep once and back and forth, the camera
// side, the lower floor's lid and the loose pieces' launch.
#include <gtest/gtest.h>

#include "CourtTestKit.h"

#include "courtplay/CameraTrigger.h"
#include "courtplay/CellingNextFloor.h"
#include "courtplay/FireBall.h"
#include "courtplay/RandomForce.h"
#include "courtplay/SmashPointLerp.h"
#include "match/GameManager.h"
#include "platform/MemoryPrefStore.h"
#include "platform/ParticleSystem.h"
#include "platform/PlayerPrefs.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"

using namespace zg;
using zg::test::tagged;

namespace {

// One frame at 60 Hz, used by the tests here that step the world; the others call handlers without
// letting time pass.
constexpr double kFrame = 1.0 / 60.0;

}  // namespace

TEST(FireBall, TheTrailLightsAboveAHundredGoesOutBelowEightyAndHoldsBetween) {
    World w;
    GameObject& ball = w.createObject("ball");
    auto& fire = ball.addComponent<FireBall>();
    auto& fx = w.createObject("fireEffect", &ball).addComponent<ParticleSystem>();
    fx.emissionEnabled = false;
    fire.fireEffect = fx;
    GameObject& player = w.createObject("player");
    player.setTag("Player");
    GameObject& wall = w.createObject("wall");
    wall.setTag("Walls");

    // All rows run on the same component, and each starts from the state the last one left. That
    // is why a speed of 90 appears twice with different results: it lights nothing when the trail
    // is out and puts nothing out when it is lit. The last row pins the upper threshold as
    // exclusive, since exactly 100 does not light it.
    struct Case {
        GameObject* other;
        float speed;
        bool lit;  // afterwards
    } const cases[] = {
        {&player, 90, false},                         // between: stays out
        {&player, 120, true}, {&player, 90, true},    // between: stays lit
        {&wall, 10, true},                            // only characters count
        {&player, 79, false}, {&player, 100, false},  // not above 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Collision hit;
        hit.gameObject = *c.other;
        hit.relativeSpeed = c.speed;
        fire.OnCollisionEnter(hit);
        EXPECT_EQ(fx.emissionEnabled, c.lit);
    }
}

TEST(FireBall, LeavingASidesBoxEndsBothSidesRunsOfTouches) {
    MemoryPrefStore store;
    // Installed before the controller is made, as idleGameManager asks of its caller.
    PlayerPrefs::setStore(&store);
    World w;
    auto& gm = test::idleGameManager(w);
    auto& fire = w.createObject("ball").addComponent<FireBall>();
    for (const char* tag : {"Walls", "PlayerConstraint", "EnemyConstraint"}) {
        SCOPED_TRACE(tag);
        // Both counters are refilled for every tag, with different non-zero values, so a reset
        // left over from the previous row or a mix-up of the two sides would show.
        gm.playerTouches = 2;
        gm.enemyTouches = 3;
        fire.OnTriggerExit(tagged(w, tag));
        // Walls is the control: leaving it must change neither count, while leaving either side's
        // box clears both. The std::string makes this a comparison of text; two plain char
        // pointers would be compared by address.
        const bool resets = std::string(tag) != "Walls";
        EXPECT_EQ(gm.playerTouches, resets ? 0 : 2);
        EXPECT_EQ(gm.enemyTouches, resets ? 0 : 3);
    }
    // There is no fixture to tidy up here, so the static instance and store are cleared by hand
    // before the locals they point to are destroyed.
    GameManager::_theGamemanagerInstance = nullptr;
    PlayerPrefs::setStore(nullptr);
}

TEST(SmashPointLerp, SweepsOnceToTheEndOrBackAndForthForEver) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        World w;
        GameObject& from = w.createObject("start");
        from.transform().setPosition({0, 0, -3});
        GameObject& to = w.createObject("end");
        to.transform().setPosition({0, 0, 3});
        GameObject& aim = w.createObject("aim");
        auto& sweep = aim.addComponent<SmashPointLerp>();
        sweep.startMarker = from;
        sweep.endMarker = to;
        sweep.speed = 1;
        // This sets the duration and not the distance: the markers are 6 units apart, yet at speed
        // 1 the sweep takes 2 s.
        sweep.journeyLength = 2;  // two seconds from end to end
        sweep.loop = loop;
        // Steps until the fixed clock reaches t, so calls must use rising times; the world cannot
        // go back. The 1e-9 keeps rounding in the summed clock from costing an extra frame.
        auto zAt = [&](double t) {
            while (w.time().fixedTime() < t - 1e-9) w.step(kFrame);
            return aim.transform().position().z;
        };
        // The fraction is taken from the step's game time, so compare with the time it saw.
        EXPECT_NEAR(zAt(1.0), -3 + 6 * 0.5f, 0.1f);
        // The aim moves 3 units a second, or 0.05 a frame, so the tolerance of 0.1 allows about
        // two frames of lag.
        EXPECT_NEAR(zAt(2.0), 3.0f, 0.1f);
        EXPECT_NEAR(zAt(3.0), loop ? 0.0f : 3.0f, 0.1f) << "on the way back, or resting at the end";
        EXPECT_NEAR(zAt(4.0), loop ? -3.0f : 3.0f, 0.1f);
    }
}

TEST(CameraTrigger, TheBallInsideShowsThePlayersSideAndLeavingShowsTheOpponents) {
    World w;
    GameObject& playerCam = w.createObject("CameraPlayerSide");
    GameObject& enemyCam = w.createObject("CameraEnemySide");
    auto& side = w.createObject("volume").addComponent<CameraTrigger>();
    side.CameraPlayerSide = playerCam;
    side.CameraEnemySide = enemyCam;
    SphereCollider& ball = tagged(w, "Ball");
    // Both cameras are still on from creation, so any switching by the wrong object would show at
    // once.
    side.OnTriggerEnter(tagged(w, "Player"));
    EXPECT_TRUE(playerCam.activeSelf() && enemyCam.activeSelf()) << "only the ball switches";
    side.OnTriggerEnter(ball);
    EXPECT_TRUE(playerCam.activeSelf());
    EXPECT_FALSE(enemyCam.activeSelf());
    side.OnTriggerExit(ball);
    EXPECT_FALSE(playerCam.activeSelf());
    EXPECT_TRUE(enemyCam.activeSelf());
}

TEST(CellingNextFloor, TheBallClosesTheLidForGood) {
    World w;
    GameObject& lid = w.createObject("cellingCollider");
    lid.setActive(false);
    auto& below = w.createObject("volume").addComponent<CellingNextFloor>();
    below.cellingCollider = lid;
    below.OnTriggerEnter(tagged(w, "Player"));
    EXPECT_FALSE(lid.activeSelf());
    SphereCollider& ball = tagged(w, "Ball");
    below.OnTriggerEnter(ball);
    EXPECT_TRUE(lid.activeSelf());
    // Leaving is tried as well as entering, because a lid that reopened on exit would let the ball
    // back up.
    below.OnTriggerExit(ball);
    EXPECT_TRUE(lid.activeSelf()) << "never switched off";
}

TEST(RandomForce, LaunchesEachPieceWithWholeNumbersInItsRanges) {
    World w;
    // A fixed seed makes the 400 draws the same on every run, so the range checks at the end
    // cannot fail by chance.
    w.random().seed(7);
    // The limits start far outside the ranges, the wrong way round, so the first piece replaces
    // both.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 400; ++i) {
        GameObject& piece = w.createObject("piece");
        auto& body = piece.addComponent<Rigidbody>();
        piece.addComponent<RandomForce>();
        w.step(kFrame);
        const glm::vec3 v = body.velocity();
        // Whole numbers this small are exact in a float, so plain equality is enough.
        EXPECT_EQ(v, glm::round(v));
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
        w.destroy(piece);
    }
    // Each range includes its lower end and stops one short of a round upper end: -200 to 199 for
    // x and z, 50 to 299 for y.
    EXPECT_GE(lo.x, -200.0f);
    EXPECT_LE(hi.x, 199.0f);
    EXPECT_GE(lo.y, 50.0f);
    EXPECT_LE(hi.y, 299.0f);
    EXPECT_GE(lo.z, -200.0f);
    EXPECT_LE(hi.z, 199.0f);
    // y has 250 possible values and the lowest 20 lie under 70, so an even draw of 400 pieces
    // practically has to reach them. The check on the high end works the same way.
    EXPECT_LT(lo.y, 70.0f) << "the whole range is drawn from";
    EXPECT_GT(hi.y, 280.0f);
}
