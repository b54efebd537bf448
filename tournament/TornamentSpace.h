#pragma once
// One entry of the opponents' roster: the opponent's character model and display name.
// A plain record held by value in TornamentRoaster's list.
#include <string>

#include "platform/World.h"

namespace zg {

struct TornamentSpace {
    ObjectTemplate enemyModel;  // builds the opponent's model; empty means no model
    std::string enemyName;
};

}  // namespace zg
