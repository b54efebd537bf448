#pragma once
// One card of the more-games panel.
#include "services/crosspromo/GameCardView.h"

namespace zg {

class GameListCard : public GameCardView {};

}  // namespace zg
