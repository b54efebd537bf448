#pragma once
// The opponent's striking. The opponent has no aim: its rig carries it under the ball, and it
// jumps into the ball when the ball's approach volume (tag "KickBall") reaches it on the ground,
// playing "Smash" instead of "Jump" in the net zone; the collision of its body sends the ball
// back. A ball resting on its body for 0.2 s in all makes it jump to push the ball off. It also
// reports its ball contacts to the match (the ball-held timer).
//
// Sits on the opponent's body (the object with its Rigidbody, colliders and
// RandomEnemyRotation); the match enables it for the rally. Owned by that object.
#include "courtplay/RigOverlaps.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class Animator;
class ParticleSystem;
class Rigidbody;

class KickBall : public Component {
public:
    Ref<Rigidbody> rb;
    bool isGrounded = false;           // stands in a "Ground" volume
    bool groundedNets = false;         // stands in the "NetsArea" zone
    int thrust = 0;                    // the last jump's strength, m/s² for one physics step
    int thrustMin = 0, thrustMax = 0;  // upper bound excluded
    Ref<ParticleSystem> JumpEffect;    // the descendant named "JumpParticle"
    Ref<GameObject> EnemyAnim;         // the opponent's model, set by the match
    Ref<Animator> anim;
    bool collisionBall = false;  // the ball rests against the body
    float collisiontime = 0;     // seconds rested since the last push-off jump
    float enemyAirTime = 0;      // not used
    bool isPlayer2 = false;      // the opponent's second character

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& c) override;
    void OnCollisionStay(const Collision& c) override;
    void OnCollisionExit(const Collision& c) override;

    // The push-off jump: only while the point is on and the rig is grounded.
    void KickBallAwat();

    static constexpr float kPushOffSeconds = 0.2f;
    static constexpr int kJumpParticles = 40;

private:
    void Jump();
    bool answers() const;
    Co SmashTriggerDone();

    RigOverlaps overlaps_;
};

}  // namespace zg
