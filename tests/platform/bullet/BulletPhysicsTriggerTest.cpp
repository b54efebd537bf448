/*
 * Steps small scenes of trigger boxes and bodies and compares the enter, stay and exit reports
 * with exact expectations. Recorder components on the objects gather the reports; a test changes a
 * position, a shape or an enabled flag between steps, steps again and then reads the logs and
 * counts. One test replays a seeded random scene through two narrow phase modes and compares the
 * overlaps step by step, and another runs a world without a physics system.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/CapsuleCollider.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/bullet/PhysicsScene.h"

using namespace zg;
using namespace zg::test;

namespace {

// Reports the ball's height whenever the trigger sees it enter or leave.
struct EdgeProbe : Component {
    // Must be set before the first step that can report, since both handlers read through it
    // without a check.
    Rigidbody* ball = nullptr;
    // The start values lie far above any height in the test, so a handler that never ran fails the
    // upper bounds checked on them.
    float enterY = 1e9f, exitY = 1e9f;
    void OnTriggerEnter(Collider&) override { enterY = ball->position().y; }
    void OnTriggerExit(Collider&) override { exitY = ball->position().y; }
};

}  // namespace

TEST(BulletPhysicsTrigger, EnterAndExitAreExactNotBroadphaseEarly) {
    PhysicsScene s;
    auto& trig = s.triggerBox({0, 0, 0}, {2, 2, 2});
    auto& rec = trig.addComponent<ContactRecorder>();
    auto& edge = trig.addComponent<EdgeProbe>();
    auto& ball = s.ball({0, 3, 0});
    auto& ballRec = ball.addComponent<ContactRecorder>();
    auto* rb = ball.getComponent<Rigidbody>();
    edge.ball = rb;

    float prevY = 1e9f;
    bool checkedEnter = false;
    // Ends with the step that reports the exit; the cap of 200 steps turns a missing exit into a
    // failed assertion instead of an endless loop.
    for (int i = 0; i < 200 && rec.triggerExit == 0; ++i) {
        // Taken before the step, so after the loop it still holds the height from just before the
        // exit step.
        prevY = rb->position().y;
        s.fixedSteps(1);
        if (rec.triggerEnter == 1 && !checkedEnter) {
            checkedEnter = true;
            // The sphere (r 0.25) touches the box top (y 1) in this step, not before it.
            EXPECT_LE(edge.enterY, 1.25f);
            EXPECT_GT(prevY, 1.25f);
        }
    }
    ASSERT_EQ(rec.triggerEnter, 1);
    ASSERT_EQ(rec.triggerExit, 1);
    EXPECT_LE(edge.exitY, -1.25f);
    // Half the box (1) plus the radius (0.25) puts the exit at y -1.25: the ball was above that
    // before the last step and at or below it when the exit came.
    EXPECT_GT(prevY, -1.25f);
    EXPECT_GT(rec.triggerStay, 5);
    // One event per pair on each side.
    EXPECT_EQ(ballRec.triggerEnter, 1);
    EXPECT_EQ(ballRec.triggerExit, 1);
    EXPECT_EQ(ballRec.triggerStay, rec.triggerStay);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"TriggerEnter:ball", "TriggerExit:ball"}));
}

// One way of ending an overlap: act is applied to a trigger and a body that already overlap, and
// the test then counts who hears the exit.
struct ExitCase {
    const char* name;
    std::function<void(World&, GameObject& trigger, GameObject& body)> act;
    bool bodySideHears;  // the side switched off still hears its exit while its object is active
};

class TriggerExitOnSwitchOff : public ::testing::TestWithParam<ExitCase> {};

TEST_P(TriggerExitOnSwitchOff, ReportsExitOnceAndNoStuckPair) {
    PhysicsScene s;
    std::vector<std::string> log;  // outlives a destroyed side
    auto& trig = s.triggerBox({0, 0, 0}, {2, 2, 2});
    trig.addComponent<ContactRecorder>().sharedLog = &log;
    auto& body = s.ball({0, 0, 0});
    // Kinematic, so the ball stays at the centre of the trigger and only the case's own action can
    // end the overlap.
    body.getComponent<Rigidbody>()->setIsKinematic(true);
    body.addComponent<ContactRecorder>().sharedLog = &log;
    s.fixedSteps(2);
    // Each recorder writes the name of the other side. The trigger was created first and hears
    // first, so the line naming the ball comes before the one naming the trigger.
    ASSERT_EQ(log, (std::vector<std::string>{"TriggerEnter:ball", "TriggerEnter:trigger"}));

    GetParam().act(s.world, trig, body);
    s.seconds(0.5);
    const auto exits =
        std::count_if(log.begin(), log.end(), [](auto& l) { return l.starts_with("TriggerExit"); });
    // Two exits when both sides hear it, one when the side switched off belongs to an inactive
    // object. A destroyed side still hears its exit, which is why the shared log is kept outside
    // the recorders.
    EXPECT_EQ(exits, GetParam().bodySideHears ? 2 : 1);
    EXPECT_EQ(log.size(), 2u + exits);  // no enter again
}

// The last argument turns each case's name into the test's suffix. GoogleTest wants these unique
// and made of letters and digits, so a new case needs a name without spaces.
INSTANTIATE_TEST_SUITE_P(
    BulletPhysicsTrigger, TriggerExitOnSwitchOff,
    ::testing::Values(
        ExitCase{"DisableTriggerCollider",
                 [](World&, GameObject& t, GameObject&) {
                     t.getComponent<Collider>()->setEnabled(false);
                 },
                 true},
        ExitCase{"DisableBodyCollider",
                 [](World&, GameObject&, GameObject& b) {
                     b.getComponent<Collider>()->setEnabled(false);
                 },
                 true},
        ExitCase{"DeactivateBody", [](World&, GameObject&, GameObject& b) { b.setActive(false); },
                 false},
        ExitCase{"DeactivateTrigger",
                 [](World&, GameObject& t, GameObject&) { t.setActive(false); }, false},
        ExitCase{"DestroyBody", [](World& w, GameObject&, GameObject& b) { w.destroy(b); }, true},
        ExitCase{"DestroyTrigger", [](World& w, GameObject& t, GameObject&) { w.destroy(t); },
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BulletPhysicsTrigger, ReenabledColliderEntersAgain) {
    PhysicsScene s;
    auto& trig = s.triggerBox({0, 0, 0}, {2, 2, 2});
    auto& rec = trig.addComponent<ContactRecorder>();
    auto& body = s.ball({0, 0, 0});
    body.getComponent<Rigidbody>()->setIsKinematic(true);
    s.fixedSteps(2);
    // Switches off the whole object, not just its collider. The steps in between let the exit be
    // reported before the object comes back, and its return then counts as a new overlap.
    body.setActive(false);
    s.fixedSteps(2);
    body.setActive(true);
    s.fixedSteps(2);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"TriggerEnter:ball", "TriggerExit:ball",
                                                 "TriggerEnter:ball"}));
}

TEST(BulletPhysicsTrigger, NeedsABodyOnOneSide) {
    PhysicsScene s;
    auto& trig = s.triggerBox({0, 0, 0}, {2, 2, 2});
    auto& rec = trig.addComponent<ContactRecorder>();
    s.floor({0, 0, 0}, {1, 1, 1});                            // static collider inside: nothing
    auto& kin = s.ball({0.5f, 0, 0}, 0.25f, 1, "kinematic");  // kinematic counts
    kin.getComponent<Rigidbody>()->setIsKinematic(true);
    s.fixedSteps(3);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"TriggerEnter:kinematic"}));
}

TEST(BulletPhysicsTrigger, HandlersReachDisabledComponentsAndTheBodyObject) {
    PhysicsScene s;
    auto& trig = s.triggerBox({0, 0, 0}, {2, 2, 2});
    auto& body = s.world.createObject("body");
    body.addComponent<Rigidbody>().setIsKinematic(true);
    auto& bodyRec = body.addComponent<ContactRecorder>();
    // Being disabled does not stop the reports: this recorder still has to count one enter.
    bodyRec.setEnabled(false);
    auto& child = s.world.createObject("part", &body);
    // The collider sits on the child while the Rigidbody sits on the parent, and one overlap must
    // reach the recorders on both objects.
    child.addComponent<SphereCollider>();
    auto& childRec = child.addComponent<ContactRecorder>();
    s.fixedSteps(2);
    EXPECT_EQ(bodyRec.triggerEnter, 1);
    EXPECT_EQ(childRec.triggerEnter, 1);
    (void)trig;
}

// Reports go only to types that override the handler, found once when the component is added:
// an override inherited from a base counts, and a receiver added by a handler waits for the next
// report instead of getting the one being delivered.
TEST(BulletPhysicsTrigger, ReportsReachInheritedOverridesAndNotReceiversAddedMeanwhile) {
    struct Derived : ContactRecorder {};
    PhysicsScene s;
    s.triggerBox({0, 0, 0}, {2, 2, 2});
    auto& body = s.world.createObject("body");
    body.addComponent<Rigidbody>().setIsKinematic(true);
    body.addComponent<SphereCollider>();
    auto& derived = body.addComponent<Derived>();
    ContactRecorder* added = nullptr;
    // Runs while the enter report is being delivered, so the list of receivers grows in the middle
    // of a delivery.
    derived.onTriggerEnter = [&] { added = &body.addComponent<ContactRecorder>(); };
    s.fixedSteps(1);
    EXPECT_EQ(derived.triggerEnter, 1);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->triggerEnter, 0);
    s.fixedSteps(1);
    // The new recorder joins an overlap already under way: its first report is a stay, and it
    // never gets the enter.
    EXPECT_EQ(added->triggerStay, 1);
    // The handler set is a bit mask per type. Derived declares nothing itself, so the stay bit can
    // only come from its base; Rigidbody must show neither of the two bits tested below.
    EXPECT_EQ(frameHandlersOf<Derived>() & kTriggerStayHandler, unsigned{kTriggerStayHandler});
    EXPECT_EQ(frameHandlersOf<Rigidbody>() & (kTriggerStayHandler | kCollisionEnterHandler), 0u);
}

TEST(BulletPhysicsTrigger, KinematicTriggerFollowsItsTransform) {
    PhysicsScene s;
    auto& trig = s.triggerBox({5, 0, 0}, {1, 1, 1});
    trig.addComponent<Rigidbody>().setIsKinematic(true);
    auto& rec = trig.addComponent<ContactRecorder>();
    // The post has no Rigidbody, so the pair counts only because the trigger carries one.
    s.floor({0, 0, 0}, {1, 1, 1}).setName("post");
    s.fixedSteps(2);
    EXPECT_EQ(rec.triggerEnter, 0);
    // The box was 1 wide around x 5; now it covers x 0 to 1 and reaches the post at the origin.
    // One step must be enough to notice.
    trig.transform().setPosition({0.5f, 0, 0});
    s.fixedSteps(1);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"TriggerEnter:post"}));
}

TEST(BulletPhysicsTrigger, HandlerThatDisablesTheOtherColliderGetsOneExit) {
    PhysicsScene s;
    auto& trig = s.triggerBox({0, 0, 0}, {2, 2, 2});
    auto& rec = trig.addComponent<ContactRecorder>();
    auto& body = s.ball({0, 0, 0});
    body.getComponent<Rigidbody>()->setIsKinematic(true);
    // Ends the overlap from inside its own enter report. The exit must still come, and only once
    // in the three steps.
    rec.onTriggerEnter = [&] { body.getComponent<Collider>()->setEnabled(false); };
    s.fixedSteps(3);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"TriggerEnter:ball", "TriggerExit:ball"}));
}

TEST(Physics, ComponentsWithoutASystemWarnOnceAndDoNothing) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it must not stay installed after this test; the
    // previous one is kept for that.
    auto old = Log::setSink([&](LogLevel l, std::string_view s) {
        if (l == LogLevel::Warning) lines.emplace_back(s);
    });
    {
        // A bare World without a physics system: two components, a force and two steps must
        // together give a single warning and leave the object at the origin.
        World w;
        auto& o = w.createObject("o");
        o.addComponent<SphereCollider>();
        o.addComponent<Rigidbody>().addForce({1, 0, 0}, ForceMode::VelocityChange);
        w.step(kFrame);
        w.step(kFrame);
        EXPECT_EQ(o.transform().position(), glm::vec3(0.0f));
    }
    // Restored before the assertions, because a failing ASSERT returns at once and would leave a
    // sink that refers to the dead vector.
    Log::setSink(old);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no physics system"), std::string::npos);
}

namespace {
// Random turned boxes, spheres and capsules drifting through turned trigger boxes; returns, per
// step, the set of overlapping "trigger/mover" pairs as the events report them.
std::vector<std::set<std::string>> randomTriggerRun(bool generalNarrowPhase) {
    PhysicsScene s;
    s.physics.setGeneralNarrowPhaseOnly(generalNarrowPhase);
    s.physics.setGravity({0, 0, 0});
    // The fixed seed makes both modes build the same scene, as long as the draws do not depend on
    // the mode. Adding or reordering a draw changes the scene for both.
    Random rng(7);
    std::vector<ContactRecorder*> recs;
    for (int i = 0; i < 6; ++i) {
        // Braced lists draw left to right; function arguments would not.
        const glm::vec3 pos{rng.range(-3.0f, 3.0f), rng.range(-3.0f, 3.0f), 0};
        const glm::vec3 size{rng.range(0.3f, 2.0f), rng.range(0.3f, 2.0f), rng.range(0.3f, 2.0f)};
        auto& t = s.triggerBox(pos, size, "t" + std::to_string(i));
        t.transform().setEulerAngles({rng.range(0.0f, 360.0f), rng.range(0.0f, 360.0f), 0});
        recs.push_back(&t.addComponent<ContactRecorder>());
    }
    std::vector<Transform*> movers;
    for (int i = 0; i < 12; ++i) {
        auto& o = s.world.createObject("m" + std::to_string(i));
        o.transform().setPosition({rng.range(-4.0f, 4.0f), rng.range(-4.0f, 4.0f), 0});
        o.transform().setEulerAngles({rng.range(0.0f, 360.0f), 0, rng.range(0.0f, 360.0f)});
        // Over the 12 movers this gives capsules at 3, 7 and 11, spheres at 1, 5 and 9, and boxes
        // at the even numbers. The capsules' directions are then 0, 1 and 2, so each axis occurs
        // once.
        if (i % 4 == 3) {
            auto& c = o.addComponent<CapsuleCollider>();
            c.setRadius(rng.range(0.1f, 0.6f));
            // The smallest height, 1.2, is twice the largest radius, so a capsule is never shorter
            // than its two round ends.
            c.setHeight(rng.range(1.2f, 2.5f));
            c.setDirection(i % 3);
        } else if (i % 2)
            o.addComponent<SphereCollider>().setRadius(rng.range(0.1f, 0.8f));
        else
            o.addComponent<BoxCollider>().setSize(
                {rng.range(0.1f, 1.5f), rng.range(0.1f, 1.5f), 0.4f});
        o.addComponent<Rigidbody>().setIsKinematic(true);
        movers.push_back(&o.transform());
    }
    std::vector<std::set<std::string>> states;
    // Carried from step to step, since the logs hold only the changes: a pair stays in the set
    // until its exit is read.
    std::set<std::string> now;
    for (int step = 0; step < 300; ++step) {
        for (size_t i = 0; i < movers.size(); ++i) {
            // The index shifts the phase of x and sets the pace of y, so the movers take different
            // paths. Mover 0 has cos(0) = 1 and climbs by a steady 0.04 per step, 12 in all.
            movers[i]->translate(
                {0.04f * std::sin(step * 0.03f + i), 0.04f * std::cos(step * 0.02f * i), 0},
                Space::World);
            movers[i]->rotate({0, 0, 1.5f});
        }
        s.fixedSteps(1);
        for (auto* r : recs) {
            for (auto& l : r->log) {
                const auto colon = l.find(':');
                // The line "TriggerEnter:m3" in the recorder of t0 becomes the key "t0/m3".
                const std::string key = r->gameObject().name() + "/" + l.substr(colon + 1);
                if (l.starts_with("TriggerEnter"))
                    now.insert(key);
                else
                    now.erase(key);
            }
            // Without this, old lines would be replayed in the next step and bring back pairs that
            // have since ended.
            r->log.clear();
        }
        states.push_back(now);
    }
    return states;
}
}  // namespace

TEST(BulletPhysicsTrigger, QuickBoxSphereAndCapsuleTestsAgreeWithBulletsNarrowPhase) {
    const auto quick = randomTriggerRun(false);
    const auto general = randomTriggerRun(true);
    ASSERT_EQ(quick.size(), general.size());
    size_t samples = 0, differ = 0;
    for (size_t step = 0; step < quick.size(); ++step) {
        samples += quick[step].size();
        // Bullet rounds box corners by its collision margin (0.04), so whatever it sees
        // overlapping, the exact test must see too; the exact one may see a corner more.
        for (auto& pair : general[step])
            EXPECT_TRUE(quick[step].count(pair)) << pair << " @" << step;
        // The difference in size counts the extra pairs only because the general set was just
        // checked to lie within the quick one.
        differ += quick[step].size() - general[step].size();
    }
    // Keeps the comparison from passing on a scene where hardly anything overlaps, and the
    // division below from having a zero divisor.
    ASSERT_GT(samples, 300u);
    // With 1000 overlap samples, fewer than 30 may be seen by the exact tests alone.
    EXPECT_LT(double(differ) / double(samples), 0.03);
}

namespace {
// Logs "self>other" for every trigger report into one list shared by all its kind.
struct PairLog : Component {
    // Not owned, and used without a check, so it has to be set before the first step.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& o) override { note("enter ", o); }
    void OnTriggerStay(Collider& o) override { note("stay ", o); }
    void note(const char* what, Collider& o) {
        log->push_back(what + gameObject().name() + ">" + o.gameObject().name());
    }
};
}  // namespace

// Every kind of collider against every other, all overlapping: a pair needs a trigger and a
// body and two different bodies, and its reports come in the colliders' registration order,
// the lower one's side first, in the step it starts and in every step after.
TEST(BulletPhysicsTrigger, PairsNeedATriggerAndABodyAndComeInRegistrationOrder) {
    PhysicsScene s;
    std::vector<std::string> log;
    auto& body1 = s.world.createObject("B1");
    body1.addComponent<Rigidbody>().setIsKinematic(true);
    auto& body2 = s.world.createObject("B2");
    body2.addComponent<Rigidbody>().setIsKinematic(true);
    // A part without a parent has no Rigidbody above it and stands for a static collider.
    struct Part {
        const char* name;
        GameObject* parent;
        bool trigger;
    };
    // The order of this list is the registration order that the expected reports follow.
    for (const Part& p :
         {Part{"TS", nullptr, true}, Part{"TB", &body1, true}, Part{"SS", nullptr, false},
          Part{"SB", &body2, false}, Part{"SB1", &body1, false}, Part{"TB2", &body2, true}}) {
        auto& o = s.world.createObject(p.name, p.parent);
        o.addComponent<PairLog>().log = &log;
        o.addComponent<BoxCollider>().setIsTrigger(p.trigger);
    }
    // Six parts make 15 pairs. TS-SS has no body, SS-SB, SS-SB1 and SB-SB1 have no trigger, and
    // TB-SB1 and SB-TB2 each share one body. The nine left report from both sides, which gives
    // these 18 lines.
    const std::vector<std::string> pairs = {
        "TS>TB", "TB>TS", "TS>SB", "SB>TS",  "TS>SB1", "SB1>TS", "TS>TB2", "TB2>TS",  "TB>SS",
        "SS>TB", "TB>SB", "SB>TB", "TB>TB2", "TB2>TB", "SS>TB2", "TB2>SS", "SB1>TB2", "TB2>SB1"};
    // The first step must give only enters and the second only stays, so the log is emptied before
    // each.
    for (const char* phase : {"enter ", "stay "}) {
        log.clear();
        s.fixedSteps(1);
        std::vector<std::string> want;
        for (auto& p : pairs) want.push_back(phase + p);
        EXPECT_EQ(log, want);
    }
}

// A pair whose two colliders stand still is taken over from the last step; any move of either,
// made any way (its own transform, a parent's, a scale, the collider's centre), is seen, into
// the overlap and out of it.
TEST(BulletPhysicsTrigger, AStillPairNoticesEveryKindOfMove) {
    struct Scene {
        GameObject &holder, &trigger, &ballHolder, &ball;
    };
    // The move with away set must leave the two apart, and with it unset must make them overlap;
    // the test applies it as away, back, away.
    struct Case {
        const char* what;
        std::function<void(Scene&, bool away)> move;
    };
    const Case cases[] = {
        {"trigger's parent moved",
         [](Scene& s, bool away) {
             s.holder.transform().setPosition({away ? 5.0f : 0.0f, 0, 0});
         }},
        {"trigger's parent scaled",
         [](Scene& s, bool away) {
             // At scale 0.2 the box reaches only to 0.1 on x and y, far from the ball at 0.62.
             s.holder.transform().setLocalScale(glm::vec3(away ? 0.2f : 1.0f));
         }},
        {"trigger's centre moved",
         [](Scene& s, bool away) {
             s.trigger.getComponent<BoxCollider>()->setCenter({0, away ? 5.0f : 0.0f, 0});
         }},
        {"trigger turned",
         [](Scene& s, bool away) {
             // Unturned, the corner at (0.5, 0.5) is about 0.17 from the ball's centre, less than
             // its radius of 0.2. Turned by 45 degrees, a flat side faces the ball at 0.5 from the
             // origin while the ball is 0.88 out, a distance of about 0.38.
             s.trigger.transform().setEulerAngles({0, 0, away ? 45.0f : 0.0f});
         }},
        {"ball moved",
         [](Scene& s, bool away) {
             s.ball.transform().setLocalPosition({0.62f, away ? -3.0f : 0.62f, 0});
         }},
        {"ball's parent moved",
         [](Scene& s, bool away) {
             s.ballHolder.transform().setPosition({0, 0, away ? -4.0f : 0.0f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsScene ps;
        auto& holder = ps.world.createObject("holder");
        auto& trig = ps.triggerBox({0, 0, 0}, {1, 1, 0.2f});
        trig.transform().setParent(&holder.transform());
        auto& rec = trig.addComponent<ContactRecorder>();
        auto& ballHolder = ps.world.createObject("ballHolder");
        // At a corner of the box, so that a turn of 45 degrees leaves it outside.
        auto& ball = ps.ball({0.62f, 0.62f, 0}, 0.2f);
        ball.transform().setParent(&ballHolder.transform());
        ball.getComponent<Rigidbody>()->setIsKinematic(true);
        Scene scene{holder, trig, ballHolder, ball};
        // Moved apart before the first step, so that no enter is logged while the scene is being
        // set up.
        c.move(scene, true);
        ps.fixedSteps(2);
        EXPECT_TRUE(rec.log.empty());
        c.move(scene, false);
        ps.fixedSteps(3);
        ASSERT_EQ(rec.log, (std::vector<std::string>{"TriggerEnter:ball"}));
        // Of the three steps the first reports the enter and the other two a stay, though nothing
        // moves in them: a pair that is taken over must go on reporting.
        EXPECT_EQ(rec.triggerStay, 2);
        c.move(scene, true);
        ps.fixedSteps(2);
        EXPECT_EQ(rec.log, (std::vector<std::string>{"TriggerEnter:ball", "TriggerExit:ball"}));
    }
}

// The exact tests measure a collider's shape once each time it is placed or reshaped; every way
// of changing a capsule, a sphere or the trigger box shows in the step it happens, into the
// overlap and out of it.
TEST(BulletPhysicsTrigger, AMeasuredShapeFollowsEveryMoveAndReshape) {
    struct Scene {
        GameObject &trigger, &capsuleHolder, &capsule, &ball;
        CapsuleCollider& cap() { return *capsule.getComponent<CapsuleCollider>(); }
    };
    struct Case {
        const char* what;
        // The lines expected in the trigger's log, in this order; their number also gives the
        // expected stays and exits.
        std::vector<std::string> enters;
        std::function<void(Scene&, bool away)> change;
    };
    const std::vector<std::string> capsule = {"TriggerEnter:capsule"};
    const Case cases[] = {
        {"capsule moved", capsule,
         [](Scene& s, bool away) {
             // The holder stands at x 1.2, so -0.6 puts the axis at 0.6 and the surface at 0.4,
             // inside the face at 0.5.
             s.capsule.transform().setLocalPosition({away ? 0.0f : -0.6f, 0, 0});
         }},
        {"capsule turned", capsule,
         [](Scene& s, bool away) {
             // Lying along x, the capsule of height 2 reaches 1 to each side of 1.2, so its tip is
             // at 0.2.
             s.capsule.transform().setEulerAngles({0, 0, away ? 0.0f : 90.0f});
         }},
        {"capsule laid along x", capsule,
         [](Scene& s, bool away) { s.cap().setDirection(away ? 1 : 0); }},
        {"capsule lengthened", capsule,
         [](Scene& s, bool away) {
             // Set in both states, so between them only the height differs: height 1 ends at x
             // 0.7, clear of the box, and height 2 at 0.2.
             s.cap().setDirection(0);
             s.cap().setHeight(away ? 1.0f : 2.0f);
         }},
        {"capsule widened", capsule,
         [](Scene& s, bool away) { s.cap().setRadius(away ? 0.2f : 0.8f); }},
        {"capsule's parent scaled", capsule,
         [](Scene& s, bool away) {
             // Scaling x and z by 4 takes the radius from 0.2 to 0.8, which brings the surface to
             // x 0.4.
             s.capsuleHolder.transform().setLocalScale(away ? glm::vec3(1) : glm::vec3(4, 1, 4));
         }},
        {"capsule moved and widened in one step", capsule,
         [](Scene& s, bool away) {
             // Neither change is enough alone: the move or the wider radius by itself leaves the
             // surface at x 0.7. Together they bring it to 0.4, so both must be seen in the same
             // step.
             s.capsule.transform().setLocalPosition({away ? 0.0f : -0.3f, 0, 0});
             s.cap().setRadius(away ? 0.2f : 0.5f);
         }},
        {"ball widened",
         {"TriggerEnter:ball"},
         [](Scene& s, bool away) {
             s.ball.getComponent<SphereCollider>()->setRadius(away ? 0.2f : 0.8f);
         }},
        {"trigger grown",
         {"TriggerEnter:capsule", "TriggerEnter:ball"},
         [](Scene& s, bool away) {
             // At size 3 the faces lie at 1.5 and reach the capsule's surface at 1.0 and the
             // ball's at -1.0. Both enter in one step, the capsule first.
             s.trigger.getComponent<BoxCollider>()->setSize(glm::vec3(away ? 1.0f : 3.0f));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsScene ps;
        auto& trig = ps.triggerBox({0, 0, 0}, {1, 1, 1});
        auto& rec = trig.addComponent<ContactRecorder>();
        // Upright beside the box (its axis 0.7 from the face), radius 0.2, height 2.
        auto& holder = ps.world.createObject("capsuleHolder");
        holder.transform().setPosition({1.2f, 0, 0});
        auto& cap = ps.world.createObject("capsule", &holder);
        cap.addComponent<CapsuleCollider>().setRadius(0.2f);
        cap.addComponent<Rigidbody>().setIsKinematic(true);
        auto& ball = ps.ball({-1.2f, 0, 0}, 0.2f);
        ball.getComponent<Rigidbody>()->setIsKinematic(true);
        // Filled by position, so the order must match the members of Scene.
        Scene scene{trig, holder, cap, ball};
        c.change(scene, true);
        ps.fixedSteps(2);
        EXPECT_TRUE(rec.log.empty());
        c.change(scene, false);
        ps.fixedSteps(3);
        ASSERT_EQ(rec.log, c.enters);
        // Two stays for each body that entered: 2 in the cases with one enter, 4 when the trigger
        // grows.
        EXPECT_EQ(rec.triggerStay, 2 * int(c.enters.size()));
        c.change(scene, true);
        ps.fixedSteps(2);
        EXPECT_EQ(rec.log.size(), 2 * c.enters.size());
        EXPECT_EQ(rec.triggerExit, int(c.enters.size()));
    }
}
