#pragma once
// A time-scale ramp: from normal speed to TimeScaleNumber over TotalTime seconds of real time,
// then back to 1 over the same length. After both halves it keeps setting the time scale to 1
// every frame while enabled, which overrides a pause or slow motion set later in its scene.
// (Not the match controller's operation of the same name.)
#include "platform/Component.h"

namespace zg {

class StartGame : public Component {
public:
    float TotalTime = 1;        // seconds of real time per half
    float CurrentTime = 0;      // real seconds into the current half
    float TimeScaleNumber = 1;  // scene setting: the scale reached halfway
    bool TimeReverse = false;   // the second half has begun
    float initialTimeScale = 1;

    void Start() override;
    void Update() override;
};

}  // namespace zg
