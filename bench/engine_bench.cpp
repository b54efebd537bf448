// Frame-loop costs: a frame of a populated scene and a scene rebuild.
#include <benchmark/benchmark.h>

#include "platform/Log.h"
#include "platform/World.h"

using namespace zg;

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override {
        // Turns 90 degrees per second, so a 1/60 s step adds 1.5; the sum is not wrapped at 360.
        angle += 90.0f * world().time().deltaTime();
        transform().setLocalEulerAngles({0, angle, 0});
    }
};

struct Pulse : Component {
    int beats = 0;
    Co run() {
        for (;;) {
            // Each wait spans about three 1/60 s steps, so a sequence stays suspended across
            // frames.
            co_await WaitForSeconds(0.05);
            ++beats;
        }
    }
    void Start() override { StartCoroutine(run()); }
};

void BM_FrameWith200ComponentsAnd20Sequences(benchmark::State& state) {
    Log::setMinLevel(LogLevel::Error);
    World world;
    for (int i = 0; i < 180; ++i) {
        auto& o = world.createObject("spinner");
        o.addComponent<Spinner>();
    }
    for (int i = 0; i < 20; ++i) world.createObject("pulse").addComponent<Pulse>();
    // Untimed step: the start handlers, which launch the Pulse sequences, stay out of the
    // measurement.
    world.step(1.0 / 60);
    for (auto _ : state) world.step(1.0 / 60);
}
BENCHMARK(BM_FrameWith200ComponentsAnd20Sequences)->Unit(benchmark::kMicrosecond);

void BM_SceneDestroyAndRebuild300Objects(benchmark::State& state) {
    Log::setMinLevel(LogLevel::Error);
    World world;
    world.scenes().registerScene(0, "bench", [](World& w) {
        // Each pass builds a root, child, leaf chain: 300 objects in all, with a Spinner on the
        // 100 leaves.
        for (int i = 0; i < 100; ++i) {
            auto& root = w.createObject("root");
            auto& a = w.createObject("child", &root);
            w.createObject("leaf", &a).addComponent<Spinner>();
        }
    });
    world.scenes().loadScene(0);
    world.step(1.0 / 60);
    for (auto _ : state) {
        // The load applies in the following step, so an iteration times teardown, rebuild and one
        // frame of the new scene.
        world.scenes().loadScene(0);
        world.step(1.0 / 60);
    }
}
BENCHMARK(BM_SceneDestroyAndRebuild300Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
