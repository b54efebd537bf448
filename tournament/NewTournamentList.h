#pragma once
// The ladder scene's copy of the opponents' roster, in the same order as the match scene's.
#include <vector>

#include "platform/Component.h"
#include "tournament/TornamentSpace.h"

namespace zg {

class NewTournamentList : public Component {
public:
    std::vector<TornamentSpace> newtournamentModels;  // scene setting
};

}  // namespace zg
