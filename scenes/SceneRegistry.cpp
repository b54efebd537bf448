#include "scenes/SceneRegistry.h"

#include "platform/SceneManager.h"
#include "scenes/MatchSceneBuilder.h"
#include "scenes/SimpleScenes.h"

namespace zg {

void registerScenes(SceneManager& scenes) {
    scenes.registerScene(0, "Match", &MatchSceneBuilder::build);
    scenes.registerScene(1, "TournamentLadder", &SimpleScenes::buildLadder);
    scenes.registerScene(3, "Reload", &SimpleScenes::buildReload);
    scenes.registerScene(5, "DoubleReward", &SimpleScenes::buildDoubleReward);
}

}  // namespace zg
