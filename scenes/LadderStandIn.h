#pragma once
// Holds the ladder scene until the real ladder lands: waits `seconds` of scaled time, then
// loads the match scene for the next opponent.
#include "platform/Component.h"

namespace zg {

class LadderStandIn : public Component {
public:
    float seconds = 2.0f;

    void Start() override;

private:
    Co BackToMatch();
};

}  // namespace zg
