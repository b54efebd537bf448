// The order of one frame's steps, as scripts and systems rely on it: each test plants a
// recorder at the steps it compares, so moving a step (or running one early) changes a trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/World.h"
#include "platform/WorldSystem.h"

using namespace zg;

namespace {

constexpr double kFrame = 1.0 / 60.0;

using Trace = std::vector<std::string>;

struct Recorder : Component {
    Trace* trace = nullptr;
    std::string tag;
    void note(const std::string& what) { trace->push_back(tag + "." + what); }
    void Start() override { note("Start"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void Update() override { note(world().input().pointerDown() ? "Update(down)" : "Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDestroy() override { note("OnDestroy"); }
};

struct RecordingSystem : WorldSystem {
    Trace* trace = nullptr;
    bool pressInBeginFrame = false;
    double timeAtBeginFrame = -1;
    void beginFrame(World& w) override {
        trace->push_back("beginFrame");
        timeAtBeginFrame = w.time().time();
        if (pressInBeginFrame) w.input().queuePointerDown({10, 10});
    }
    void fixedStep(World&, float) override { trace->push_back("fixedStep"); }
    void render(World&) override { trace->push_back("render"); }
    void endFrame(World&) override { trace->push_back("endFrame"); }
};

// A timed sequence that notes each resume in the trace.
Co noteAfterNextFrame(Trace& t, std::string tag) {
    co_await NextFrame();
    t.push_back(tag + ".resumed");
}

Co noteWhen(Trace& t, std::string tag, bool& ready) {
    co_await WaitUntil([&ready] { return ready; });
    t.push_back(tag + ".resumed");
}

struct FrameOrder : ::testing::Test {
    Trace trace;  // outlives the world: destroy handlers still note into it
    World world;
    RecordingSystem& system = world.addSystem<RecordingSystem>();
    FrameOrder() { system.trace = &trace; }
    Recorder& recorder(const std::string& tag, GameObject* parent = nullptr) {
        auto& r = world.createObject(tag, parent).addComponent<Recorder>();
        r.trace = &trace;
        r.tag = tag;
        return r;
    }
};

}  // namespace

TEST_F(FrameOrder, OneFrameRunsItsStepsInOrder) {
    Recorder& r = recorder("a");
    world.step(kFrame);  // started, so the next frame is a plain one
    trace.clear();
    r.StartCoroutine(noteAfterNextFrame(trace, "a"));
    world.step(0.02);  // exactly one fixed step
    EXPECT_EQ(trace, (Trace{"beginFrame", "a.FixedUpdate", "fixedStep", "a.Update", "a.resumed",
                            "a.LateUpdate", "render", "endFrame"}));
}

TEST_F(FrameOrder, SystemsBeginTheFrameAfterTheClocksAndBeforeTheInputSnapshot) {
    // The autoplayer queues its taps in beginFrame: they must be this frame's input.
    recorder("a");
    system.pressInBeginFrame = true;
    world.step(kFrame);
    EXPECT_NEAR(system.timeAtBeginFrame, kFrame, 1e-9);
    EXPECT_EQ(trace[0], "beginFrame");
    EXPECT_EQ(trace[trace.size() - 4], "a.Update(down)");
}

TEST_F(FrameOrder, PendingSceneLoadIsBuiltBeforeTheSystemsBeginTheFrame) {
    world.scenes().registerScene(1, "next", [this](World&) { trace.push_back("build"); });
    world.scenes().loadScene(1);
    EXPECT_TRUE(trace.empty());
    world.step(kFrame);
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[0], "build");
    EXPECT_EQ(trace[1], "beginFrame");
}

TEST_F(FrameOrder, FixedStepsFollowTheScaledClockInStepsOfTwentyMilliseconds) {
    struct Case {
        float timeScale;
        std::vector<double> frames;
        int fixedSteps;  // over all the frames
    };
    const Case cases[] = {
        {1.0f, {0.02}, 1},
        {1.0f, {0.05, 0.05}, 5},  // the remainder carries over
        {1.0f, {kFrame, kFrame, kFrame}, 2},
        {1.0f, {1.0}, 16},  // a long frame counts as 0.333 s
        {0.5f, {0.04}, 1},
        {0.0f, {0.1, 0.1}, 0},  // paused: frame handlers run, no fixed step
    };
    for (const Case& c : cases) {
        World w;
        Trace t;
        w.addSystem<RecordingSystem>().trace = &t;
        w.time().setTimeScale(c.timeScale);
        for (double d : c.frames) w.step(d);
        EXPECT_EQ(std::count(t.begin(), t.end(), "fixedStep"), c.fixedSteps)
            << "scale " << c.timeScale << ", first frame " << c.frames[0];
    }
}

TEST_F(FrameOrder, EachFixedStepRunsTheHandlersThenTheSystems) {
    recorder("a");
    world.step(kFrame);
    trace.clear();
    world.step(0.04);
    EXPECT_EQ(trace, (Trace{"beginFrame", "a.FixedUpdate", "fixedStep", "a.FixedUpdate",
                            "fixedStep", "a.Update", "a.LateUpdate", "render", "endFrame"}));
}

TEST_F(FrameOrder, DueStartsRunBeforeAnyUpdateOfTheFrame) {
    recorder("a");
    recorder("b");
    world.step(kFrame);
    EXPECT_EQ(trace, (Trace{"beginFrame", "a.Start", "b.Start", "a.Update", "b.Update",
                            "a.LateUpdate", "b.LateUpdate", "render", "endFrame"}));
}

TEST_F(FrameOrder, ASequenceNeverResumesInTheFrameItSuspended) {
    // Started during Update with a wait that is already over: resumes in the next frame's pass.
    struct Starter : Component {
        Trace* trace = nullptr;
        bool ready = true;
        bool started = false;
        void Update() override {
            if (started) return;
            started = true;
            StartCoroutine(noteWhen(*trace, "fromUpdate", ready));
        }
    };
    auto& s = world.createObject("s").addComponent<Starter>();
    s.trace = &trace;
    world.step(kFrame);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "fromUpdate.resumed"), 0);
    world.step(kFrame);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "fromUpdate.resumed"), 1);
}

TEST_F(FrameOrder, ASequenceStartedWhileSequencesResumeWaitsForTheNextFrame) {
    Recorder& r = recorder("a");
    bool ready = true;
    auto starter = [&]() -> Co {
        co_await NextFrame();
        r.StartCoroutine(noteWhen(trace, "inner", ready));
        trace.push_back("outer.resumed");
    };
    r.StartCoroutine(starter());
    world.step(kFrame);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "outer.resumed"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "inner.resumed"), 0);
    world.step(kFrame);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "inner.resumed"), 1);
}

TEST_F(FrameOrder, AnObjectDestroyedInUpdateStillRunsItsLateUpdateThatFrame) {
    struct Killer : Component {
        Ref<GameObject> victim;
        void Update() override {
            if (GameObject* v = victim.get()) world().destroy(*v);
        }
    };
    recorder("victim");
    world.step(0.005);  // short frames: no fixed step
    trace.clear();
    world.createObject("k").addComponent<Killer>().victim = *world.find("victim");
    world.step(0.005);  // short frames: no fixed step
    EXPECT_EQ(trace, (Trace{"beginFrame", "victim.Update", "victim.LateUpdate", "render",
                            "victim.OnDestroy", "endFrame"}));
}

TEST_F(FrameOrder, ADelayedDestroyFallsDueAfterRenderAndBeforeTheSystemsEndTheFrame) {
    Recorder& r = recorder("victim");
    world.step(kFrame);
    world.destroy(r.gameObject(), 0.05f);
    trace.clear();
    for (int i = 0; i < 4 && std::count(trace.begin(), trace.end(), "victim.OnDestroy") == 0; ++i)
        world.step(kFrame);
    // Due in the third frame (0.05 s after): its handlers ran that frame, then it went.
    const Trace lastFrame(trace.end() - 5, trace.end());
    EXPECT_EQ(lastFrame, (Trace{"victim.Update", "victim.LateUpdate", "render", "victim.OnDestroy",
                                "endFrame"}));
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "beginFrame"), 3);
}
