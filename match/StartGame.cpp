/*
 * Drives the world's time scale in two linear halves, with CurrentTime as the clock of the current
 * half and TimeReverse marking the switch. The clock uses unscaled time, so the ramp doesn't slow
 * itself down.
 */
#include "match/StartGame.h"

#include "platform/MathUtil.h"
#include "platform/World.h"

namespace zg {

void StartGame::Start() { initialTimeScale = 1; }

void StartGame::Update() {
    Time& time = world().time();
    const float dt = time.unscaledDeltaTime();
    // A zero length would divide by zero; treat it as an instant half.
    auto progress = [&] { return TotalTime > 0 ? math::clamp01(CurrentTime / TotalTime) : 1.0f; };
    if (!TimeReverse && CurrentTime < TotalTime) {
        CurrentTime += dt;
        // With TimeScaleNumber 0.2, halfway through this half gives 1 - 0.8 * 0.5 = 0.6.
        time.setTimeScale(initialTimeScale + (TimeScaleNumber - initialTimeScale) * progress());
    }
    if (!TimeReverse) {
        if (CurrentTime < TotalTime) return;
        // The frame that ends the first half falls through, so it also takes the first step back.
        CurrentTime = 0;
        TimeReverse = true;
        initialTimeScale = TimeScaleNumber;
    }
    CurrentTime += dt;
    time.setTimeScale(initialTimeScale + (1 - initialTimeScale) * progress());
}

}  // namespace zg
