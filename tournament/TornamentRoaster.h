#pragma once
// The roster of opponents, met in order: entry i is the opponent of the match after i wins.
// In the match scene it only holds the roster (tournamentScene false); in the matchup scene it
// also places the beaten, the next and the upcoming opponent on their mounts, with names and
// ranks. Before the first win there is no beaten opponent: its mount and labels stay empty.
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "tournament/TornamentSpace.h"

namespace zg {

class LocalizationManager;
class TournamentScene;

class TornamentRoaster : public Component {
public:
    std::vector<TornamentSpace> tournamentModels;      // scene setting
    Ref<zg::LocalizationManager> LocalizationManager;  // named as its type, letter for letter
    bool tournamentScene = false;                      // scene setting: true in the matchup scene
    Ref<GameObject> currentOponentParent, nextOponentParent, upcomingOponent;
    Ref<GameObject> currentName, nextName;
    Ref<GameObject> rankCurent, rankNext;
    Ref<TournamentScene> tournamentSceneScript;
    Ref<GameObject> crown1, crown2;
    int tournamentPosition = 0;  // the saved "playerTournamentPosition"

    // The models' pose on their mounts (the mount's space).
    static constexpr glm::vec3 kModelAt{-6.34f, -0.88f, -2.57f};
    static constexpr float kModelTilt = 90.0f;  // degrees about the local x axis

    void Start() override;

    // The entry for a won-match count, or nullptr when the index is outside the roster.
    const TornamentSpace* entry(int index) const;

private:
    GameObject* spawn(const TornamentSpace& space, const Ref<GameObject>& mount);
};

}  // namespace zg
