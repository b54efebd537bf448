#pragma once
// Turns the idle opponent now and then. Stand-in until court play lands: the match only
// switches it off when a point ends.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class RandomEnemyRotation : public Component {
public:
};

}  // namespace zg
