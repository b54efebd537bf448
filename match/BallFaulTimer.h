#pragma once
// Marks the ball's fault-timer object in the scene; it has no fields or behaviour of its own.
#include "platform/Component.h"

namespace zg {

class BallFaulTimer : public Component {};

}  // namespace zg
