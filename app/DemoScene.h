#pragma once
// The engine's demo scene: a ball dropped on a floor through a trigger volume, logging every
// contact event. Proves the loop, physics and timed sequences end to end without a window.

namespace zg {
class SceneManager;
}

namespace zg::app {

void registerDemoScene(SceneManager& scenes);

}  // namespace zg::app
