// The ball's contact shows and the opponent body's turning, driven through their handlers on a
// bare world: the wall and hit splash with its 0.075 s window, the ground burst that one court
// contact arms for one smash, and the turn rate of the opponent's body.
#include <gtest/gtest.h>

#include "courtplay/BallConstantForce.h"
#include "courtplay/BallWallsIndicator.h"
#include "courtplay/RandomEnemyRotation.h"
#include "match/GameManager.h"
#include "platform/BoxCollider.h"
#include "platform/MathUtil.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"

using namespace zg;

namespace {

// One frame at 60 Hz. Waits below are counted in whole frames of this length, so time checks need
// about a frame of slack.
constexpr double kFrame = 1.0 / 60.0;

// The fixture adds no physics system, so a contact happens only when a test calls a handler
// itself. Stepping the world just runs set-up and updates and moves the clock on.
class BallContactsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store goes in before the controller is created, and TearDown takes it out again
        // before the members are destroyed.
        PlayerPrefs::setStore(&store);
        GameObject& gmObj = world.createObject("GameManager");
        gmObj.setActive(false);  // read and called only
        gm = &gmObj.addComponent<GameManager>();
        gm->matchStarted = true;
        // The instance is static and outlives this world, so TearDown has to clear it or the next
        // test would start with a controller from a finished one.
        GameManager::_theGamemanagerInstance = gm;
    }
    void TearDown() override {
        GameManager::_theGamemanagerInstance = nullptr;
        PlayerPrefs::setStore(nullptr);
    }
    // Each call makes a new object, so two contacts with the same tag come from different objects.
    // Only the object and the normal are filled in; the other fields keep their defaults.
    Collision contactWith(const char* tag) {
        GameObject& o = world.createObject(tag);
        o.setTag(tag);
        Collision c;
        c.gameObject = o;
        c.normal = {1, 0, 0};
        return c;
    }
    // A template that counts its copies.
    ObjectTemplate counted(int& n) {
        // The counter is captured by reference, so it has to live as long as the template may
        // still be called. The tests keep it in a local and step the world only within that scope.
        return [&n](World& w) -> GameObject& {
            ++n;
            return w.createObject("splash");
        };
    }
    void runFor(double s) {
        // Rounds to the nearest whole frame: 0.03 s is 1.8 frames and runs 2, 0.1 s runs 6, and 0
        // s runs none.
        for (int i = 0, n = int(s / kFrame + 0.5); i < n; ++i) world.step(kFrame);
    }

    // Declared before the world so that it is destroyed after it, since members go in reverse
    // order.
    MemoryPrefStore store;
    World world;
    GameManager* gm = nullptr;
};

TEST_F(BallContactsTest, WallsAlwaysSplashACharacterHitAtMostOncePerWindow) {
    GameObject& ball = world.createObject("ball");
    auto& ind = ball.addComponent<BallWallsIndicator>();
    int walls = 0, hits = 0;
    ind.showWallEffect = counted(walls);
    ind.hitBallEffect = counted(hits);
    world.step(kFrame);

    // The rows share one component and one clock, so their order matters: `walls` and `hits` are
    // running totals. The last Player row comes 2 + 6 frames after the first hit, about 0.13 s,
    // and 0.1 s after the ignored Enemy contact, so it is past the window counted from either.
    struct Step {
        const char* tag;
        double after;  // seconds run before this contact
        int walls, hits;
    } const steps[] = {
        {"Player", 0, 0, 1},   {"Enemy", 0.03, 0, 1},  // within 0.075 s: nothing
        {"Walls", 0, 1, 1},                            // walls are not held back by a hit
        {"Player", 0.1, 1, 2},                         // the window is over
        {"Walls", 0.0, 2, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tag);
        runFor(s.after);
        ind.OnCollisionEnter(contactWith(s.tag));
        EXPECT_EQ(walls, s.walls);
        EXPECT_EQ(hits, s.hits);
    }
    // Waits out the window first, so that the missing character splash can only be due to the
    // match flag.
    runFor(0.1);
    gm->matchStarted = false;
    ind.OnCollisionEnter(contactWith("Walls"));
    ind.OnCollisionEnter(contactWith("Player"));
    // The totals stay at the 2 wall and 2 hit splashes from the table.
    EXPECT_EQ(walls + hits, 4) << "a decided point shows nothing";
}

TEST_F(BallContactsTest, OneCourtContactArmsTheGroundBurstForOneSmash) {
    GameObject& spot = world.createObject("smashGroundParent");
    GameObject& ball = world.createObject("ball");
    ball.addComponent<SphereCollider>().setRadius(0.5f);
    auto& body = ball.addComponent<Rigidbody>();
    auto& flight = ball.addComponent<BallConstantForce>();
    flight.ball = body;
    flight.smashGroundParent = spot;
    int bursts = 0;
    flight.smashGroundEffect = counted(bursts);
    world.step(kFrame);

    // These colliders only carry a tag into the handler; their shape and place play no part.
    SphereCollider& court = world.createObject("Court").addComponent<SphereCollider>();
    court.gameObject().setTag("Court");
    SphereCollider& smash = world.createObject("SmashBall").addComponent<SphereCollider>();
    smash.gameObject().setTag("SmashBall");

    flight.OnTriggerEnter(court);
    flight.OnTriggerEnter(court);  // twice arms it once
    flight.OnTriggerEnter(smash);
    EXPECT_EQ(bursts, 2) << "two copies at the spot";
    EXPECT_FALSE(flight.destroyEffect);
    // Without this wait the cool-down of 0.4 s would swallow the smash, and the check below would
    // pass without testing the arming.
    runFor(0.5);  // past the smash cool-down
    flight.OnTriggerEnter(smash);
    EXPECT_EQ(bursts, 2) << "no new court contact, no burst";
    runFor(0.5);
    flight.OnTriggerEnter(court);
    flight.OnTriggerEnter(smash);
    EXPECT_EQ(bursts, 4);
}

TEST(RandomEnemyRotation, TurnsAtMostThreeHundredFiftyDegreesASecondAndStopsOnTheHeading) {
    struct Case {
        float from, to;
        // Traced in frames: 30 degrees take 0.086 s, which is 5.1 frames and so seen after 6; 180
        // degrees take 0.514 s, seen after 31. The first case starts on its heading and needs
        // none.
        double seconds;  // the turn's length: |to - from| / 350
    } const cases[] = {{-120, -120, 0}, {-120, -150, 30.0 / 350}, {0, 180, 180.0 / 350}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        World w;
        GameObject& body = w.createObject("enemyObject");
        auto& turn = body.addComponent<RandomEnemyRotation>();
        turn.from = c.from;
        turn.to = c.to;
        turn.RotateMe = true;
        w.step(kFrame);  // set-up turns the body to -120 first
        // The start heading is set after the first step because set-up would overwrite it.
        body.transform().setRotation(math::euler(0, c.from, 0));
        const glm::quat target = math::euler(0, c.to, 0);
        int frames = 0;
        // The cap of 600 frames, ten seconds, makes a turn that never arrives fail the time check
        // instead of hanging the test.
        while (math::angle(body.transform().rotation(), target) > 0.01f && frames < 600) {
            w.step(kFrame);
            ++frames;
        }
        EXPECT_NEAR(frames * kFrame, c.seconds, 1.5 * kFrame);
        // One more step with the turn still requested shows whether the body overshoots or moves
        // on after arriving.
        w.step(kFrame);
        EXPECT_LT(math::angle(body.transform().rotation(), target), 0.01f) << "stays on it";
    }
}

}  // namespace
