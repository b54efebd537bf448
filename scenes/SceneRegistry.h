#pragma once
// Registers every scene of the game by build index and name, with its builder.
namespace zg {

class SceneManager;

void registerScenes(SceneManager& scenes);

}  // namespace zg
