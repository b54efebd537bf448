#pragma once
// Shows one random emoji picture with a message at a smash hit. Stand-in until the crowd
// reactions land: the ball calls ChangeEmoji(), which shows nothing yet.
#include "platform/Component.h"

namespace zg {

class RandomEmoji : public Component {
public:
    void ChangeEmoji() {}
};

}  // namespace zg
