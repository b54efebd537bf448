/*
 * Binds six scenes to their builder functions under build indices 0 to 5. Builder addresses are
 * passed, not called, so this function itself builds no scene; the order of the calls follows the
 * explicit indices.
 */
#include "scenes/SceneRegistry.h"

#include "platform/SceneManager.h"
#include "scenes/LadderSceneBuilder.h"
#include "scenes/MatchSceneBuilder.h"
#include "scenes/SimpleScenes.h"
#include "scenes/TournamentScenes.h"

namespace zg {

void registerScenes(SceneManager& scenes) {
    scenes.registerScene(0, "Match", &MatchSceneBuilder::build);
    scenes.registerScene(1, "TournamentLadder", &LadderSceneBuilder::build);
    scenes.registerScene(2, "CharacterReveal", &TournamentScenes::buildCharacterReveal);
    scenes.registerScene(3, "Matchup", &TournamentScenes::buildMatchup);
    scenes.registerScene(4, "TrophyRoom", &TournamentScenes::buildTrophyRoom);
    scenes.registerScene(5, "DoubleReward", &SimpleScenes::buildDoubleReward);
}

}  // namespace zg
