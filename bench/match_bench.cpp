// The match scene played by the autoplayer, headless, as the executable runs it: how much faster
// than real time a whole match runs, what a frame costs in the middle of a rally, and what the
// reload of the match scene between points costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "app/Autoplayer.h"
#include "app/GameSetup.h"
#include "app/MatchRunner.h"
#include "app/Options.h"
#include "match/GameManager.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;

// The game set up as `zingaroo --headless --autoplay` sets it up, in a scratch data folder.
class Game {
public:
    explicit Game(uint32_t seed) {
        dir_ = std::filesystem::temp_directory_path() /
               ("zg-match-bench-" + std::to_string(getpid()) + "-" + std::to_string(seed));
        zg::app::Options o;
        o.headless = true;
        o.seed = seed;
        o.dataDir = dir_.string();
        setup_ = std::make_unique<zg::app::GameSetup>(o, true);
        zg::Log::setMinLevel(zg::LogLevel::Warning);
        setup_->registerGameScenes();
        world().scenes().loadScene(0);
        world().addSystem<zg::app::Autoplayer>(0.6f, seed);
        zg::app::MatchRunner::Limits unlimited;
        runner = &world().addSystem<zg::app::MatchRunner>(unlimited, nullptr);
    }
    ~Game() {
        setup_->shutdown();
        setup_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    zg::World& world() { return setup_->world(); }
    double step() {
        const auto t0 = Clock::now();
        world().step(kFrame);
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }
    static bool midRally() {
        zg::GameManager* gm = zg::GameManager::_theGamemanagerInstance.get();
        return gm && gm->gameStarted && gm->matchStarted;
    }

    zg::app::MatchRunner* runner = nullptr;

private:
    std::filesystem::path dir_;
    std::unique_ptr<zg::app::GameSetup> setup_;
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// One whole match per iteration, prompts and reloads included.
void BM_AutoplayedMatch(benchmark::State& state) {
    Game game(3);
    double gameSeconds = 0;
    for (auto _ : state) {
        const int target = game.runner->totals().matches + 1;
        const double start = game.world().time().time();
        while (game.runner->totals().matches < target) game.step();
        gameSeconds += game.world().time().time() - start;
    }
    // Simulated game seconds per wall-clock second.
    state.counters["speedup"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s_per_match"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AutoplayedMatch)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// One frame of the match scene in the middle of a rally per iteration.
void BM_MatchFrameMidRally(benchmark::State& state) {
    Game game(5);
    std::vector<double> samples;
    for (auto _ : state) {
        while (!Game::midRally()) game.step();
        const double t = game.step();
        state.SetIterationTime(t);
        samples.push_back(t);
    }
    state.counters["p50_ms"] = 1e3 * percentile(samples, 0.50);
    state.counters["p99_ms"] = 1e3 * percentile(samples, 0.99);
    state.counters["max_ms"] = 1e3 * percentile(samples, 1.0);
}
BENCHMARK(BM_MatchFrameMidRally)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The frame that tears down the finished point's scene and builds the next one, per iteration.
// The first build of the scene, at start-up, is not a reload and is not counted. Wall time is
// what the player waits; the thread's CPU time shows the work without other processes'
// preemption, which dominates the wall-time maximum on a shared machine.
void BM_ReloadBetweenPoints(benchmark::State& state) {
    Game game(7);
    while (!zg::GameManager::_theGamemanagerInstance.get()) game.step();
    std::vector<double> samples, cpu;
    for (auto _ : state) {
        // The load applies at the start of a frame and the new controller registers in that
        // frame's start handlers; ids, not addresses, tell the new one from the old.
        const zg::Object::Id before = zg::GameManager::_theGamemanagerInstance.id();
        double t = 0, c = 0;
        for (;;) {
            const double c0 = threadCpuSeconds();
            t = game.step();
            c = threadCpuSeconds() - c0;
            const auto& now = zg::GameManager::_theGamemanagerInstance;
            if (now.get() && !(now.id() == before)) break;
        }
        state.SetIterationTime(t);
        samples.push_back(t);
        cpu.push_back(c);
    }
    state.counters["p50_ms"] = 1e3 * percentile(samples, 0.50);
    state.counters["max_ms"] = 1e3 * percentile(samples, 1.0);
    state.counters["cpu_p50_ms"] = 1e3 * percentile(cpu, 0.50);
    state.counters["cpu_max_ms"] = 1e3 * percentile(cpu, 1.0);
}
BENCHMARK(BM_ReloadBetweenPoints)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
