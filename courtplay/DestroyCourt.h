#pragma once
// Court destruction. Stand-in until it lands: the ball marks a hard smash and the opponent's
// strike asks for a crumble, which does nothing yet.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class DestroyCourt : public Component {
public:
    bool ballSmatchedHard = false;

    void DestroyIt() {}
};

}  // namespace zg
