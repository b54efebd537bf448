#pragma once
// The page around the game: its clock, its animation frames and the values it shows to scripts
// on the Module object (Module.zgReady and the like).
namespace zg::web {

// Milliseconds since the page was opened (performance.now()).
double nowMs();
// Calls `frame` at every animation frame of the browser, from now on.
void runEachAnimationFrame(void (*frame)());
void stopFrames();
// Holds the animation-frame calls (true) or lets them go on (false).
void holdFrames(bool hold);
// Module[name] = value, for the page's scripts and tests.
void setPageValue(const char* name, double value);

}  // namespace zg::web
