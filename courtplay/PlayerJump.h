#pragma once
// The player's jump and smash control. Stand-in until court play lands: while enabled (during a
// rally), a tap sends a ball that is over the player's half across the net, so a scripted run
// can win points on the plain court. `anim` receives the worn character's animator, which
// plays "Jump" on every tap.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class Animator;
class Rigidbody;

class PlayerJump : public Component {
public:
    Ref<Animator> anim;
    Ref<Rigidbody> ballBody;  // the ball the tap returns
    // Velocity given to a returned ball, metres per second (set from the scene's tuning).
    float returnSpeedX = -9.0f;
    float returnSpeedY = 9.0f;

    void Update() override;
};

}  // namespace zg
