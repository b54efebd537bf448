#pragma once
// The roster of opponents, met in order: entry i is the opponent of the match after i wins.
// In the match scene it only holds the roster (tournamentScene false); the matchup scene, which
// also places the models and labels, is built on the same component.
#include <vector>

#include "platform/Component.h"
#include "tournament/TornamentSpace.h"

namespace zg {

class TornamentRoaster : public Component {
public:
    std::vector<TornamentSpace> tournamentModels;  // scene setting
    bool tournamentScene = false;                  // scene setting: true in the matchup scene
    int tournamentPosition = 0;                    // the saved "playerTournamentPosition"

    // The entry for a won-match count, or nullptr when the index is outside the roster.
    const TornamentSpace* entry(int index) const;
};

}  // namespace zg
