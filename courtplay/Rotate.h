#pragma once
// Spins its object every frame about its own axes (the idle ball before a rally). Speeds are
// degrees per frame, so the spin follows the frame rate, not the clock. Owned by its object.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class Rotate : public Component {
public:
    float Yspeed = 5.0f;
    float Xspeed = 5.0f;
    float Zspeed = 5.0f;

    void Update() override;
};

}  // namespace zg
