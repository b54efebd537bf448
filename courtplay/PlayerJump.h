#pragma once
// The player's one control, on the player's rig: a tap while the rig stands on the ground makes
// its character jump, and a tap while it also stands in the net zone smashes, which opens the
// character's smash volume (tagged "SmashBall") for a short time; the ball reacts to that volume.
// The rig's trigger reports the ground ("Ground"), the net zone ("NetsArea") and the ball
// ("Ball"). The match enables it for the rally and disables it when the point is decided.
// Thrusts are upward accelerations (mass ignored) in m/s² applied over one physics step.
// Owned by the rig; the models, effect and animator it holds belong to the character model.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class Animator;
class ParticleSystem;
class Rigidbody;

class PlayerJump : public Component {
public:
    Ref<Rigidbody> rb;
    int thrust = 0;
    int netsThrust = 0;
    Ref<GameObject> smashTrigger;
    int thrustMin = 0, thrustMax = 0;  // upper bound excluded
    int thrustMinDouble = 0, thrustMaxDouble = 0;
    int netsThrustMin = 0, netsThrustMax = 0;  // upper bound excluded
    int maxJumps = 2;
    bool grounded = true;
    bool groundedNets = false;
    Ref<ParticleSystem> JumpEffect;
    Ref<GameObject> PlayerAnim;
    Ref<Animator> anim;
    bool isPlayer2 = false;

    // Seconds the smash volume stays open; seconds the second character waits to follow.
    static constexpr double kSmashOpenSeconds = 0.75;
    static constexpr double kDelayedJumpSeconds = 0.15;
    static constexpr int kJumpDustParticles = 40;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void smashBall();
    // Takes the smash volume, dust and trophy from PlayerAnim's model (again after the shop
    // has put another model on the rig).
    void takeModelParts();

private:
    void Jump();
    Co SmashBallDone();
    Co DellayedJump();
    void setSmashVolume(bool open);
    void takeShopModel();

    // The rig's body and its trigger both touch the ground and net volumes, each pair with its
    // own enter and exit; the flags clear only when the last of them has left, or a bounce of
    // the body would leave `grounded` false with the feet still on the ground.
    int groundOverlaps_ = 0;
    int netOverlaps_ = 0;
};

}  // namespace zg
