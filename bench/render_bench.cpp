// What drawing the match costs: a whole frame at 1280x720 offscreen (SDL's offscreen driver, so
// Mesa's software rasteriser on a machine without a GPU), the CPU work of building a frame's
// draw lists, and a cold start of the executable to its first drawn frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/EventSystem.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/UiQuery.h"
#include "platform/World.h"
#include "platform/bullet/BulletPhysics.h"
#include "platform/gles/FontFace.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/gles/SceneDrawList.h"
#include "platform/gles/TextLayout.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/SceneRegistry.h"

using namespace zg;

namespace {

constexpr double kFrame = 1.0 / 60.0;

SdlWindow& surface() {
    static SdlWindow* window = [] {
        SdlWindow::Config c;
        c.offscreen = true;  // 1280x720
        return new SdlWindow(c);
    }();
    return *window;
}

// The match scene of a fresh install, consent given, a rally under way.
struct Match {
    Match() {
        prefs = std::make_unique<MemoryPrefStore>();
        PlayerPrefs::setStore(prefs.get());
        Application::setDataPath("/tmp/zingaroo-render-bench");
        world.addSystem<BulletPhysics>();
        registerScenes(world.scenes());
        world.input().setScreenSize({1280, 720});
        world.scenes().loadScene(0);
        steps(2);
        UiQuery::clickByName(world, "toggleAge");
        steps(1);
        UiQuery::clickByName(world, "ClickedPlay");
        steps(12);
        UiQuery::clickByName(world, "ClickIUnderstand");
        UiQuery::clickByName(world, "StartGame");
        steps(30);
    }
    ~Match() { PlayerPrefs::setStore(nullptr); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    std::unique_ptr<MemoryPrefStore> prefs;
    World world;
};

void BM_MatchFrame1280x720(benchmark::State& state) {
    SdlWindow& window = surface();
    if (!window.isOpen()) {
        state.SkipWithError("no offscreen GL ES 3.0 context");
        return;
    }
    GlesRenderer renderer(window);  // outlives the world below
    {
        Match m;
        m.world.attachSystem(renderer);
        state.SetLabel(renderer.software() ? "software rasteriser" : "GPU");
        for (auto _ : state) {
            m.world.step(kFrame);
            renderer.finish();
        }
    }
}
BENCHMARK(BM_MatchFrame1280x720)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The CPU side of a frame's drawing: the 3D draw list and the user-interface drawing order.
void BM_BuildDrawLists(benchmark::State& state) {
    Match m;
    size_t items = 0;
    for (auto _ : state) {
        SceneDrawList list = SceneDrawList::collect(m.world);
        auto order = EventSystem::drawOrder(m.world);
        items = list.opaque.size() + list.translucent.size() + order.size();
        benchmark::DoNotOptimize(order.data());
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_BuildDrawLists)->Unit(benchmark::kMicrosecond);

// Laying out one wrapped label, as the UI pass does for every label it draws: the consent
// panel's longest text (0 Chinese, 1 English) in its 640 px text box at 28 px.
void BM_LayoutWrappedLabel(benchmark::State& state) {
    const auto face = FontFace::defaultFace();
    if (!face) {
        state.SkipWithError("no font file installed");
        return;
    }
    const std::string text =
        state.range(0) == 0
            ? "我们可能会根据你的兴趣展示个性化广告，匿名的游戏统计数据也能帮助我们改进游戏。"
              "这两项都可以在下一页自行选择。"
            : "Ads may be tailored to your interests, and anonymous play statistics help us make "
              "the game better. You choose both on the next page.";
    TextLayout::Style style;
    style.size = 28;
    size_t lines = 0;
    for (auto _ : state) {
        const TextLayoutResult r = TextLayout::layout(*face, text, {0, 0, 640, 200}, style);
        lines = r.lineWidths.size();
        benchmark::DoNotOptimize(r.glyphs.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_LayoutWrappedLabel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The executable from exec to its first frame drawn offscreen: the run logs the time from its
// start (its statics' initialisation) to the end of the first frame's drawing (glFinish), before
// it writes the PNG and exits.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    const std::string exe = std::string(ZG_BINARY_DIR) + "/zingaroo";
    const std::string log = "/tmp/zingaroo-cold.log";
    const std::string cmd = exe +
                            " --offscreen --frames 1 --screenshot /tmp/zingaroo-cold.png "
                            "--data-dir /tmp/zingaroo-cold-data > " +
                            log + " 2>&1";
    const std::string marker = "first frame drawn ";
    for (auto _ : state) {
        std::filesystem::remove_all("/tmp/zingaroo-cold-data");  // a first start every time
        if (std::system(cmd.c_str()) != 0) {
            state.SkipWithError("zingaroo did not run");
            break;
        }
        std::ifstream in(log);
        std::string line;
        double ms = -1;
        while (std::getline(in, line))
            if (const size_t at = line.find(marker); at != std::string::npos)
                ms = std::atof(line.c_str() + at + marker.size());
        if (ms < 0) {
            state.SkipWithError("no first-frame line in the log");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_ColdStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
