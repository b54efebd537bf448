#pragma once
// The other tap control a scene may use instead of PlayerJump: a tap on the ground jumps, a tap
// in the air shows the smash volume (`smashTrigger`, shown and hidden as an object). It does not
// count jumps. The rig's trigger reports "Ground" and "Ball". Thrusts are upward accelerations
// in m/s² over one physics step. Owned by the rig; holds the model's parts by handle.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class Animator;
class ParticleSystem;
class Rigidbody;

class PlayerJumpDoubleTap : public Component {
public:
    Ref<Rigidbody> rb;
    int thrust = 0;
    int netsThrust = 0;
    Ref<GameObject> smashTrigger;
    int thrustMin = 0, thrustMax = 0;  // upper bound excluded
    int netsThrustMin = 0, netsThrustMax = 0;
    bool grounded = true;
    bool groundedNets = false;
    Ref<ParticleSystem> JumpEffect;
    Ref<GameObject> PlayerAnim;
    Ref<Animator> anim;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void showSmashVolume(bool shown);
};

}  // namespace zg
