#pragma once
// Carries a rig along under the ball. Stand-in until court play lands: holds the offset range the
// match sets in flipped play; the rig stays where the scene put it.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class FollowBallSmoothly : public Component {
public:
    float offsetMin = -2.0f;
    float offsetMax = 2.0f;
};

}  // namespace zg
