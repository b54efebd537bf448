#pragma once
// The ball's flight: a downward push that grows every physics step of the point, a bounciness
// that climbs from 0.1 to a cap of 0.9, and the two smash pushes with their show (fire look,
// net wobble, referee, messages, effects). Sits on the ball beside its Rigidbody, collider and
// ConstantForce; the match switches it on with the ConstantForce when the rally starts, and the
// scene is reloaded for every point, so nothing here outlives one point. Owned by the ball.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace zg {

class Animator;
class Collider;
class ConstantForce;
class HingeJoint;
class KickBall;
class ParticleSystem;
class RandomEmoji;
class Rigidbody;

class BallConstantForce : public Component {
public:
    // The ball's own body; receives the smash pushes.
    Ref<Rigidbody> ball;
    // Aim points of the player's smash (their transforms); found by tag at start.
    Ref<GameObject> smashPoint;
    Ref<GameObject> smashPointFlipped;
    // Gain of the player's smash: velocity change = smashStrenght x (aim point - ball), 1/s.
    float smashStrenght = 200;
    Ref<ParticleSystem> fireEffect, stunnedEffect, maxSpeedEffect;
    // The ball's three looks; exactly one of the first two is shown.
    Ref<GameObject> normalBall, fireBall, laserBall;
    ObjectTemplate
        smashGroundEffect;  // burst on the court after a smash that follows a court contact
    Ref<GameObject> smashGroundParent;  // where that burst and the money burst are placed
    ObjectTemplate moneyEffect;
    Ref<GameObject> message, message01, message02;
    Ref<GameObject> changeBackground;  // carries the background colour cycler
    Ref<Collider> coll;                // holds the material whose bounciness is driven
    bool fireball = false;
    bool laserball = false;
    bool randomball = false;
    bool destroyEffect = false;         // armed by a court contact
    Ref<KickBall> enemyKickBallScript;  // not used here
    Ref<RandomEmoji> changeRandomEmoji;
    Ref<GameObject> NetsAnim;
    Ref<Animator> animNet;
    Ref<HingeJoint> Referee;
    bool didSmatch = false;  // a player smash less than 0.4 s ago
    Ref<ConstantForce> forceConstant;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    // Bounciness is pinned here once it reaches kBouncinessPinFrom.
    static constexpr float kStartBounciness = 0.1f;
    static constexpr float kMaxSpeedBounciness = 0.55f;
    static constexpr float kBouncinessPinFrom = 0.85f;
    static constexpr float kBouncinessPinned = 0.9f;
    static constexpr float kEnemySmashImpulse = 3000.0f;  // along +x, N·s
    static constexpr double kRefereeSeconds = 0.4;
    static constexpr double kFireSeconds = 1.6;

private:
    void playerSmash();
    void enemySmash();
    void refereeMotor(bool on);
    void spawnAtGroundParent(const ObjectTemplate& t);
    Co HindgeRefereeDisable();
    Co FireEffectDisable();
};

}  // namespace zg
