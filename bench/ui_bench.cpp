// Cost of the user-interface hit test and of one headless frame with a busy menu on screen.
#include <benchmark/benchmark.h>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/World.h"

using namespace zg;

namespace {
// A canvas with panels of buttons, each with a caption: 3 graphics per control.
void buildMenu(World& world, int controls) {
    GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>();
    for (int i = 0; i < controls; ++i) {
        GameObject& b = world.createObject("Button" + std::to_string(i), &canvas);
        // Twenty columns at a pitch of 64 by 44, filled row by row. Control 27 is in column 27 %
        // 20 = 7 of row 27 / 20 = 1, giving the offset (448, 44).
        RectTransform::of(b).setFixed({0, 0}, {60, 40}, {float(i % 20) * 64, float(i / 20) * 44},
                                      {0, 0});
        b.addComponent<Image>();
        b.addComponent<Button>();
        GameObject& label = world.createObject("Label", &b);
        RectTransform::of(label).stretchToParent();
        label.addComponent<Text>().text = "<b>Play</b>";
    }
}

void BM_Raycast(benchmark::State& state) {
    World world;
    buildMenu(world, static_cast<int>(state.range(0)));
    // One untimed step first, so the work of the menu's first frame stays out of the measurement.
    world.step(1.0 / 60);
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::raycast(world, {300, 100}));
}
BENCHMARK(BM_Raycast)->Arg(20)->Arg(100)->Arg(300);

// Presses and releases alternate, one per iteration, so a full tap takes two frames and the
// reported time is the average of a press frame and a release frame.
void BM_FrameWithTap(benchmark::State& state) {
    World world;
    buildMenu(world, static_cast<int>(state.range(0)));
    world.step(1.0 / 60);
    bool down = true;
    for (auto _ : state) {
        if (down)
            world.input().queuePointerDown({300, 100});
        else
            world.input().queuePointerUp({300, 100});
        // Flipping the flag keeps presses and releases strictly paired across iterations; queuing
        // only presses would never complete a tap.
        down = !down;
        world.step(1.0 / 60);
    }
}
BENCHMARK(BM_FrameWithTap)->Arg(100);
}  // namespace

BENCHMARK_MAIN();
