/*
 * Checks when the component handlers run as objects are created, enabled, reparented, destroyed
 * and carried across scene loads. Recording components append "tag.Handler" strings to one shared
 * list, and most tests drive a World by hand and compare that list with an exact expected
 * sequence. Awake and OnEnable run inside the call that adds or activates a component, while Start
 * and the frame handlers wait for World::step. A test therefore clears the list after setup when
 * only the frame's calls matter. Further tests cover handles to destroyed objects, lookups by name
 * and tag, and the handler mask computed per component type.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/World.h"

using namespace zg;

namespace {

// Shared by the recorders of every world in this file. Its static storage outlives any world a
// test builds, so a handler that runs during a world's teardown still has a live list to append
// to.
std::vector<std::string> gCalls;

// Notes each handler it overrides. It has no FixedUpdate, so its traces stay the same whether or
// not a step is long enough for a fixed step. Adding a handler here changes the exact sequences
// below and possibly the mask expected of frameHandlersOf<Probe>().
struct Probe : Component {
    std::string tag;
    int order = 0;
    explicit Probe(std::string t, int o = 0) : tag(std::move(t)), order(o) {}
    int executionOrder() const override { return order; }
    void Awake() override { gCalls.push_back(tag + ".Awake"); }
    void OnEnable() override { gCalls.push_back(tag + ".OnEnable"); }
    void Start() override { gCalls.push_back(tag + ".Start"); }
    void Update() override { gCalls.push_back(tag + ".Update"); }
    void LateUpdate() override { gCalls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { gCalls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(tag + ".OnDestroy"); }
};

// About 16.7 ms, shorter than the 20 ms fixed step, so the first step of a new world runs no fixed
// step.
constexpr double kFrame = 1.0 / 60.0;

class LifecycleTest : public ::testing::Test {
protected:
    // The list is global while the world is new for each test, so entries left by the previous
    // test must go before this one records.
    void SetUp() override { gCalls.clear(); }
    World world;
};

}  // namespace

TEST_F(LifecycleTest, HandlersRunInFrameOrderAndStartOnce) {
    auto& o = world.createObject("o");
    o.addComponent<Probe>("a");
    world.step(kFrame);
    // The second frame must add only Update and LateUpdate; a repeated Start would show up in the
    // exact comparison.
    world.step(kFrame);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ExecutionOrderDecidesWithinAPhase) {
    auto& o = world.createObject("o");
    o.addComponent<Probe>("late", 10);
    o.addComponent<Probe>("early", -10);
    // Drops the Awake and OnEnable entries. Those were logged as each component was added, "late"
    // first, and so do not follow the execution order.
    gCalls.clear();
    world.step(kFrame);
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"early.Start", "late.Start", "early.Update", "late.Update",
                                        "early.LateUpdate", "late.LateUpdate"}));
}

// A scene build adds long runs of components behind a tail of later orders; each sequence must
// still run in order, ties in creation order.
TEST_F(LifecycleTest, ExecutionOrderHoldsForEveryInsertionPattern) {
    // The first row puts a long run of zeros in front of a tail of 2000, 1000, 1000. The second
    // keeps inserting at the front. The last ends with orders 1 and 2 behind seventeen 3s, so
    // components 17 and 18 must run first, then 0 to 16.
    const std::vector<std::vector<int>> sequences = {
        {2000, 1000, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5, 0, 5},
        {0, 9, 9, 9, 9, 9, 9, 9, 9, 9, -100, 9, 0, 10, 9},
        {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 2},
    };
    for (const auto& orders : sequences) {
        World w;
        // Also throws away whatever the previous round's world logged, as the tags "0", "1" and so
        // on repeat in each round.
        gCalls.clear();
        auto& o = w.createObject("o");
        std::vector<std::pair<int, std::string>> expected;
        for (size_t i = 0; i < orders.size(); ++i) {
            o.addComponent<Probe>(std::to_string(i), orders[i]);
            expected.emplace_back(orders[i], std::to_string(i) + ".LateUpdate");
        }
        // Compares the order alone and relies on stability for ties. Comparing whole pairs would
        // sort ties by text and put "10.LateUpdate" before "2.LateUpdate".
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        w.step(kFrame);
        std::vector<std::string> late, want;
        // One phase is enough to read the order from; the Awake, OnEnable, Start and Update
        // entries in the list are skipped.
        for (const auto& c : gCalls)
            if (c.ends_with(".LateUpdate")) late.push_back(c);
        for (const auto& e : expected) want.push_back(e.second);
        EXPECT_EQ(late, want);
    }
}

TEST_F(LifecycleTest, BatchDefersAwakeUntilFieldsAreWired) {
    // Copies its field out at the moment Awake runs, so the test can tell whether the field had
    // been set by then.
    struct Reader : Component {
        int* seen;
        int value = 0;
        explicit Reader(int* s) : seen(s) {}
        void Awake() override { *seen = value; }
    };
    // The start value separates three outcomes: -1 means Awake has not run, 0 that it ran before
    // the field was set, and 7 that it ran afterwards.
    int seen = -1;
    world.beginBatch();
    auto& r = world.createObject("r").addComponent<Reader>(&seen);
    r.value = 7;
    EXPECT_EQ(seen, -1);
    // Closing the batch runs the held Awake at once, without a frame step.
    world.endBatch();
    EXPECT_EQ(seen, 7);
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivationAndDisabledComponentStartsWhenEnabled) {
    auto& o = world.createObject("o");
    // Must come before addComponent: on an active object Awake would run as the component is
    // added.
    o.setActive(false);
    auto& p = o.addComponent<Probe>("a");
    world.step(kFrame);
    EXPECT_TRUE(gCalls.empty());
    p.setEnabled(false);
    o.setActive(true);
    // Activation wakes even a disabled component, but OnEnable needs both the object active and
    // the component enabled.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake"}));
    world.step(kFrame);
    EXPECT_EQ(gCalls.size(), 1u);  // disabled: no Start, no Update
    p.setEnabled(true);
    world.step(kFrame);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivationDoesNotRestart) {
    auto& parent = world.createObject("p");
    auto& child = world.createObject("c", &parent);
    child.addComponent<Probe>("c");
    world.step(kFrame);
    gCalls.clear();
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched by its parent; only the combined answer changes. That is
    // why switching the parent back on is enough to bring the child back.
    EXPECT_TRUE(child.activeSelf());
    world.step(kFrame);
    parent.setActive(true);
    world.step(kFrame);
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesReadEmptyAfterwards) {
    // Uses its handle straight after asking for the destroy, within the same Update, to show that
    // the object remains reachable until the frame removes it.
    struct Killer : Component {
        Ref<GameObject> victim;
        bool victimAnsweredAfterDestroy = false;
        void Update() override {
            if (!victim) return;
            world().destroy(*victim);
            victimAnsweredAfterDestroy = victim && victim->name() == "v";
        }
    };
    auto& v = world.createObject("v");
    auto& probe = v.addComponent<Probe>("v");
    // A handle to the component, not the object, to check that it empties too when its owner goes.
    Ref<Probe> probeRef(probe);
    auto& k = world.createObject("k").addComponent<Killer>();
    k.victim = v;
    world.step(kFrame);
    EXPECT_TRUE(k.victimAnsweredAfterDestroy);
    EXPECT_FALSE(k.victim);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(probeRef.get(), nullptr);
    // On an empty handle get() returns null, while the arrow operator throws instead of handing
    // out a null pointer.
    EXPECT_THROW((void)probeRef->tag, EmptyHandleError);
    EXPECT_EQ(world.findIncludingInactive("v"), nullptr);
    EXPECT_EQ(gCalls.back(), "v.OnDestroy");
}

TEST_F(LifecycleTest, EmptyHandleInAHandlerIsLoggedAndTheFrameGoesOn) {
    struct User : Component {
        Ref<GameObject> gone;
        int updates = 0;
        void Update() override {
            // Counted before the call that can throw, so the total is the number of times Update
            // was entered, not completed.
            ++updates;
            gone->setName("x");  // throws: the object is gone
        }
    };
    auto& u = world.createObject("u").addComponent<User>();
    auto& g = world.createObject("g");
    u.gone = g;
    world.destroy(g);
    world.step(kFrame);
    // An exception that escaped step would end the test here, before the count is compared.
    world.step(kFrame);
    EXPECT_EQ(u.updates, 2);
}

namespace {
// A single instance: the second live one destroys its own object.
struct Single : Component {
    // One handle for the whole type. Once the instance it names is destroyed it reads empty, so
    // the next component to wake can take the role.
    static inline Ref<Single> instance;
    void Awake() override {
        // The early return matters: destruction is deferred, so without it the duplicate would go
        // on to overwrite the handle with itself and then vanish.
        if (instance && instance.get() != this) {
            world().destroy(gameObject());
            return;
        }
        instance = this;
        world().dontDestroyOnLoad(gameObject());
    }
};
}  // namespace

TEST_F(LifecycleTest, SecondSingleInstanceDestroysItselfAndTheFirstSurvivesLoads) {
    // The handle is static and outlives the world of any test, so each run starts by emptying it.
    Single::instance.reset();
    int builds = 0;
    world.scenes().registerScene(0, "match", [&](World& w) {
        ++builds;
        w.createObject("scene-object");
        w.createObject("single").addComponent<Single>();
    });
    world.scenes().loadScene(0);
    world.step(kFrame);
    Ref<Single> first = Single::instance;
    ASSERT_TRUE(first);
    // The second load removes the old scene-object and keeps the single. The builder then makes
    // both again, and the new single destroys itself on waking.
    world.scenes().loadScene(0);
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(Single::instance, first);
    int singles = 0;
    for (auto& o : world.objects()) singles += o->name() == "single";
    EXPECT_EQ(singles, 1);
    int sceneObjects = 0;
    for (auto& o : world.objects()) sceneObjects += o->name() == "scene-object";
    // Two here would mean that the load left the previous scene's object behind.
    EXPECT_EQ(sceneObjects, 1);
}

TEST_F(LifecycleTest, SceneLoadTakesEffectAtTheStartOfTheNextFrameAndBackgroundOneLater) {
    // Holds the frame count seen by each build, which places the build relative to the clock tick.
    std::vector<long long> builtAt;
    world.scenes().registerScene(0, "a",
                                 [&](World& w) { builtAt.push_back(w.time().frameCount()); });
    world.scenes().registerScene(3, "c",
                                 [&](World& w) { builtAt.push_back(w.time().frameCount()); });
    world.scenes().loadScene(0);
    EXPECT_TRUE(builtAt.empty());
    world.step(kFrame);  // frame 1: applied before the clock ticks
    ASSERT_EQ(builtAt.size(), 1u);
    EXPECT_EQ(builtAt[0], 0);
    // The first step after this request builds nothing; the scene appears in the second.
    world.scenes().loadSceneInBackground("c");
    world.step(kFrame);
    EXPECT_EQ(builtAt.size(), 1u);
    world.step(kFrame);
    ASSERT_EQ(builtAt.size(), 2u);
    EXPECT_EQ(world.scenes().activeSceneIndex(), 3);
    EXPECT_EQ(world.scenes().activeSceneName(), "c");
    world.scenes().loadScene("no-such-scene");  // logged, ignored
    world.step(kFrame);
    EXPECT_EQ(world.scenes().activeSceneIndex(), 3);
}

TEST_F(LifecycleTest, FindSeesActiveObjectsUnlessAskedForInactiveOnes) {
    auto& a = world.createObject("thing");
    a.setTag("Ball");
    a.setActive(false);
    EXPECT_EQ(world.find("thing"), nullptr);
    EXPECT_EQ(world.findWithTag("Ball"), nullptr);
    // The lookup by name still reaches the object, so the two null results above come from its
    // being inactive, not from its being gone.
    EXPECT_EQ(world.findIncludingInactive("thing"), &a);
    a.setActive(true);
    EXPECT_EQ(world.findWithTag("Ball"), &a);
}

TEST_F(LifecycleTest, InstantiatedTemplateAwakesWhenBuilt) {
    // A template is a callable that builds a small tree in the given world and returns its root,
    // which instantiate then places.
    ObjectTemplate tpl = [](World& w) -> GameObject& {
        auto& root = w.createObject("hat");
        w.createObject("brim", &root).addComponent<Probe>("brim");
        return root;
    };
    auto& hat = world.instantiate(tpl, {1, 2, 3}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(gCalls, (std::vector<std::string>{"brim.Awake", "brim.OnEnable"}));
    // The brim was given no position of its own, so it reads (1, 2, 3) only if position() includes
    // the root's placement. The quaternion lists w first and is the identity.
    EXPECT_EQ(hat.transform().child(0).position(), glm::vec3(1, 2, 3));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    auto& hidden = world.createObject("hidden");
    hidden.setActive(false);
    auto& o = world.createObject("o");
    o.addComponent<Probe>("o");
    world.step(kFrame);
    gCalls.clear();
    // No frame is stepped after the list is cleared, so OnDisable and OnEnable must come from the
    // setParent calls themselves.
    o.transform().setParent(&hidden.transform());
    EXPECT_FALSE(o.activeInHierarchy());
    o.transform().setParent(nullptr);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"o.OnDisable", "o.OnEnable"}));
    // An inactive object parented elsewhere stays inactive and quiet.
    auto& sleeper = world.createObject("sleeper");
    // Switched off before the component is added, so not even Awake is logged; moving it under an
    // active parent must not wake it.
    sleeper.setActive(false);
    sleeper.addComponent<Probe>("s");
    sleeper.transform().setParent(&o.transform());
    EXPECT_EQ(gCalls.size(), 2u);
}

namespace {

// Components with different sets of frame handlers, to check that each pass still sees exactly
// the components it used to, in the same order.
struct StartOnly : Component {
    // The derived recorders inherit this tag, the order and the Start handler, so each logs a
    // Start as well as its own handlers.
    std::string tag;
    int order;
    StartOnly(std::string t, int o) : tag(std::move(t)), order(o) {}
    int executionOrder() const override { return order; }
    void Start() override { gCalls.push_back(tag + ".Start"); }
};
struct Stepper : StartOnly {
    using StartOnly::StartOnly;
    void FixedUpdate() override { gCalls.push_back(tag + ".FixedUpdate"); }
    void Update() override { gCalls.push_back(tag + ".Update"); }
};
struct LateOnly : StartOnly {
    using StartOnly::StartOnly;
    void LateUpdate() override { gCalls.push_back(tag + ".LateUpdate"); }
};
// Adds a Stepper from its first Update: the new one must wait for the next frame's passes.
struct Spawner : StartOnly {
    using StartOnly::StartOnly;
    // Without this flag another Stepper would be added in each frame.
    bool spawned = false;
    void Update() override {
        gCalls.push_back(tag + ".Update");
        // Order -100 sorts ahead of all the others, so the component is inserted before the one
        // now running while the Update pass is still under way.
        if (!spawned) gameObject().addComponent<Stepper>("new", -100);
        spawned = true;
    }
    void LateUpdate() override { gCalls.push_back(tag + ".LateUpdate"); }
};
// The private override cannot be named from outside the class, which is the case the mask test
// needs.
struct HiddenUpdate : Component {
private:
    void Update() override {}
};

}  // namespace

TEST_F(LifecycleTest, FrameHandlersOfATypeAreTheOnesItOrABaseOverrides) {
    // Start does not count as a frame handler, so a type that overrides nothing else has an empty
    // mask.
    EXPECT_EQ(frameHandlersOf<StartOnly>(), 0u);
    EXPECT_EQ(frameHandlersOf<Stepper>(), kFixedUpdateHandler | kUpdateHandler);
    EXPECT_EQ(frameHandlersOf<LateOnly>(), unsigned{kLateUpdateHandler});
    EXPECT_EQ(frameHandlersOf<Probe>(), kUpdateHandler | kLateUpdateHandler);
    // A handler the engine cannot name is assumed to be there.
    EXPECT_EQ(frameHandlersOf<HiddenUpdate>() & kUpdateHandler, unsigned{kUpdateHandler});
}

TEST_F(LifecycleTest, MixedHandlerSetsKeepTheOrderOfEveryPass) {
    auto& o = world.createObject("o");
    o.addComponent<StartOnly>("a", 0);
    o.addComponent<Spawner>("b", 5);
    o.addComponent<Stepper>("c", -5);
    o.addComponent<LateOnly>("d", 0);
    auto& late = o.addComponent<StartOnly>("e", 0);
    // Disabled before the first frame, so "e" misses the start pass in which its equals in order,
    // "a" and "d", take part.
    late.setEnabled(false);
    world.step(0.02);  // one fixed step; nothing has started yet, so no FixedUpdate runs
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"c.Start", "a.Start", "d.Start", "b.Start", "c.Update",
                                        "b.Update", "d.LateUpdate", "b.LateUpdate"}));
    gCalls.clear();
    late.setEnabled(true);  // a component without frame handlers still starts when enabled
    world.step(0.02);
    // "new" has no FixedUpdate here because fixed steps come before the start pass and it had not
    // started yet. It then leads both the starts and the updates with its order of -100.
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"c.FixedUpdate", "new.Start", "e.Start", "new.Update",
                                        "c.Update", "b.Update", "d.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsWithoutFrameHandlersStartOnceAndOnlyWhenActive) {
    auto& o = world.createObject("o");
    o.setActive(false);
    o.addComponent<StartOnly>("a", 0);
    world.step(kFrame);
    EXPECT_TRUE(gCalls.empty());
    o.setActive(true);
    world.step(kFrame);
    // Switching off and on after the start must not bring a second Start in the next frame.
    o.setActive(false);
    o.setActive(true);
    world.step(kFrame);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Start"}));
}

namespace {
// Switches another object on when it starts, as a panel showing its page does.
struct Activator : Component {
    // Start uses this pointer unchecked, so it must be set before the first step and its object
    // must still exist then.
    GameObject* target = nullptr;
    int order = 0;
    explicit Activator(int o) : order(o) {}
    int executionOrder() const override { return order; }
    void Start() override {
        gCalls.push_back("activator.Start");
        // Runs the target's Awake and OnEnable inside this Start, but leaves the target's own
        // Start to the pass.
        target->setActive(true);
    }
};
}  // namespace

TEST_F(LifecycleTest, AComponentSwitchedOnByAStartStartsInThatPassOnlyWhenLaterInTheOrder) {
    // "late" comes after the activator in the start pass and starts with it; "early" came
    // before it, was not startable at its turn and waits for the next frame.
    auto& early = world.createObject("early");
    early.setActive(false);
    early.addComponent<Probe>("early", -1);
    auto& late = world.createObject("late");
    late.setActive(false);
    late.addComponent<Probe>("late", 1);
    auto& first = world.createObject("first");
    // Both activators have order 0, so they start in creation order. The pass goes -1, 0, 0, 1:
    // "late" is still ahead when it is switched on, while the turn of "early" has already gone by.
    first.addComponent<Activator>(0).target = &late;
    auto& second = world.createObject("second");
    second.addComponent<Activator>(0).target = &early;
    world.step(kFrame);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"activator.Start", "late.Awake", "late.OnEnable",
                                                "activator.Start", "early.Awake", "early.OnEnable",
                                                "late.Start", "late.Update", "late.LateUpdate"}));
    gCalls.clear();
    world.step(kFrame);
    // "early" had no Update in the first frame either, since a component is not updated until it
    // has started. Now it starts and leads both passes.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"early.Start", "early.Update", "late.Update",
                                                "early.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, AComponentDisabledBeforeItsStartStartsWhenEnabledAgainNotBefore) {
    auto& o = world.createObject("o");
    auto& p = o.addComponent<Probe>("p");
    // OnEnable already ran as the component was added, so this logs OnDisable although Start has
    // never run.
    p.setEnabled(false);
    for (int i = 0; i < 3; ++i) world.step(kFrame);
    o.setActive(false);
    // Enabling the component on an inactive object logs nothing; OnEnable and the pending Start
    // wait until the object is active too.
    p.setEnabled(true);
    world.step(kFrame);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable"}));
    o.setActive(true);
    world.step(kFrame);
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable",
                                        "p.Start", "p.Update", "p.LateUpdate"}));
}

// The active-in-hierarchy answer is kept between queries: a change anywhere above an object
// whose answer was asked for shows in its next query, and its Update runs (or stops) with it.
TEST_F(LifecycleTest, AChangeAboveACachedActiveAnswerShowsInTheNextQueryAndFrame) {
    struct Case {
        const char* what;
        // The top is hidden before the first step, so in these cases the leaf has not started when
        // the change comes.
        bool hideTopFirst;  // the leaf's cached answer is "inactive" before the change
        std::function<void(GameObject& top, GameObject& mid, World& w)> change;
        bool leafAfter;
    };
    const Case cases[] = {
        {"top switched off", false, [](GameObject& t, GameObject&, World&) { t.setActive(false); },
         false},
        {"top switched back on", true,
         [](GameObject& t, GameObject&, World&) { t.setActive(true); }, true},
        {"mid moved under an inactive object", false,
         [](GameObject&, GameObject& m, World& w) {
             GameObject& off = w.createObject("off");
             off.setActive(false);
             m.transform().setParent(&off.transform());
         },
         false},
        {"mid moved out from under the inactive top", true,
         [](GameObject&, GameObject& m, World&) { m.transform().setParent(nullptr); }, true},
        {"top back on while mid went off", true,
         [](GameObject& t, GameObject& m, World&) {
             // While the top is off this makes no difference to the leaf, whose answer is already
             // inactive. Switching the top on must then take the mid into account and not simply
             // turn the answer to active.
             m.setActive(false);
             t.setActive(true);
         },
         false},
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure message from this round.
        SCOPED_TRACE(c.what);
        gCalls.clear();
        World w;
        GameObject& top = w.createObject("top");
        GameObject& mid = w.createObject("mid", &top);
        GameObject& leaf = w.createObject("leaf", &mid);
        leaf.addComponent<Probe>("leaf");
        if (c.hideTopFirst) top.setActive(false);
        w.step(kFrame);
        EXPECT_EQ(leaf.activeInHierarchy(), !c.hideTopFirst);  // cached now
        c.change(top, mid, w);
        EXPECT_EQ(leaf.activeInHierarchy(), c.leafAfter);
        // Leaves only the frame after the change in the list, so an Update from the frame before
        // it cannot satisfy the check.
        gCalls.clear();
        w.step(kFrame);
        // Looks for Update alone, because a leaf that was hidden from the start also logs its
        // first Start in this frame.
        const bool updated = std::find(gCalls.begin(), gCalls.end(), "leaf.Update") != gCalls.end();
        EXPECT_EQ(updated, c.leafAfter);
    }
}
