#pragma once
// The ball's flight controller. Stand-in until court play lands: the match only switches it on
// and off around a rally.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class BallConstantForce : public Component {
public:
};

}  // namespace zg
