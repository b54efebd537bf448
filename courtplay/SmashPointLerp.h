#pragma once
// Sweeps its object (an aim point) between two markers each physics step: once from start to
// end, or back and forth for ever when `loop` is set. Time counts from the start of the game
// (startTime stays 0). Owned by its object.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class SmashPointLerp : public Component {
public:
    Ref<GameObject> startMarker, endMarker;  // their transforms
    float speed = 1;                         // world units per second
    float journeyLength = 1;                 // world units
    float startTime = 0;                     // seconds
    bool loop = false;

    void FixedUpdate() override;
};

}  // namespace zg
