#pragma once
// Turns the referee towards the ball. Stand-in until court play lands: the match only switches it
// off when a point ends.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class LookAtBall : public Component {
public:
};

}  // namespace zg
