#pragma once
// Holds the ladder scene until the real ladder lands: waits `seconds` of scaled time, then
// loads the match scene for the next opponent; Continue() (its on-screen control) goes at once.
#include "platform/Component.h"

namespace zg {

class LadderStandIn : public Component {
public:
    float seconds = 2.0f;

    void Start() override;
    // Loads the match scene now; a second press (or the timer after it) changes nothing.
    void Continue();

private:
    Co BackToMatch();
    bool leaving_ = false;
};

}  // namespace zg
