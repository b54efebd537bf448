#include "tournament/TornamentRoaster.h"

namespace zg {

const TornamentSpace* TornamentRoaster::entry(int index) const {
    if (index < 0 || index >= static_cast<int>(tournamentModels.size())) return nullptr;
    return &tournamentModels[static_cast<size_t>(index)];
}

}  // namespace zg
