/*
 * Drives the ball through a rally and stages its smashes. Start resolves the references that the
 * other methods use, and FixedUpdate then raises the downward force and the bounciness step by
 * step. Trigger contacts lead to a player or an enemy smash, each of which pushes the body,
 * switches the ball to its fire look and starts a chain of two coroutines. The chain first stops
 * the referee and allows another player smash, then restores the normal look.
 */
#include "courtplay/BallConstantForce.h"

#include "courtplay/DestroyCourt.h"
#include "courtplay/KickBall.h"
#include "match/GameManager.h"
#include "match/LerpColor.h"
#include "match/RandomEmoji.h"
#include "match/store/PrefKeys.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/ConstantForce.h"
#include "platform/HingeJoint.h"
#include "platform/ParticleSystem.h"
#include "platform/Rigidbody.h"

namespace zg {

namespace {

void show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* o = obj.get()) o->setActive(shown);
}

// Effects loop from the start with emission off; switching emission on starts one that was
// stopped.
void emission(const Ref<ParticleSystem>& fx, bool on) {
    ParticleSystem* p = fx.get();
    if (!p) return;
    p->emissionEnabled = on;
    if (on && !p->isPlaying()) p->play();
}

}  // namespace

void BallConstantForce::Start() {
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    if (GameObject* p = world().findWithTag("PlayerSmashPoint")) smashPoint = *p;
    if (GameObject* p = world().findWithTag("PlayerSmashPointFlipped")) smashPointFlipped = *p;
    // Later code reads only smashPoint, so flipped play is settled here once by replacing the aim
    // point.
    if (gm && gm->flippedPlay) smashPoint = smashPointFlipped;

    coll = getComponent<Collider>();
    if (Collider* c = coll.get()) {
        // FixedUpdate stops before the bounciness step when there is no material, so a collider
        // without one gets its own here.
        if (!c->material()) c->setMaterial(std::make_shared<PhysicMaterial>());
        c->material()->bounciness = kStartBounciness;
    }
    forceConstant = getComponent<ConstantForce>();
    if (GameObject* net = NetsAnim.get()) animNet = net->getComponent<Animator>();
    didSmatch = false;

    // Only a debug session can hide the referee. Referee is then not looked up here, and
    // refereeMotor skips an empty reference.
    const bool refereeHidden = gm && gm->isDebug && gm->hideReferee != 0;
    if (!refereeHidden) {
        if (GameObject* r = world().findWithTag("RefereeHindge"))
            Referee = r->getComponent<HingeJoint>();
    }
}

// The force accumulates: with constantForceHardness 2, a force starting at zero is -2 after one
// step, -4 after two and -20 after ten. It grows per step, whereas the bounciness growth is scaled
// by deltaTime.
void BallConstantForce::FixedUpdate() {
    if (!forceConstant) forceConstant = getComponent<ConstantForce>();
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    if (!gm) return;
    if (ConstantForce* f = forceConstant.get()) {
        glm::vec3 force = f->force();
        force.y -= gm->constantForceHardness;
        f->setForce(force);
    }
    Collider* c = coll.get();
    if (!c || !c->material()) return;
    // A reference into the material, so the changes below take effect without a setter call.
    float& bounce = c->material()->bounciness;
    // At a rate of 0.05 per second, bounciness climbs from 0.1 to the 0.55 effect threshold in 9 s
    // and to 0.85 in 15 s.
    bounce += world().time().deltaTime() * gm->bouncinessBallHardness;
    if (bounce >= kMaxSpeedBounciness) {
        if (ParticleSystem* p = maxSpeedEffect.get(); p && !p->emissionEnabled)
            emission(maxSpeedEffect, true);
    }
    // Once pinned, each later step adds a little to 0.9 and is set back to 0.9, so the value stays
    // put.
    if (bounce >= kBouncinessPinFrom) bounce = kBouncinessPinned;
}

void BallConstantForce::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.compareTag("SmashBall")) {
        // One pass can touch the smash volume more than once; didSmatch keeps the push and the
        // effects from being applied again until the coroutine clears it.
        if (!didSmatch) playerSmash();
    } else if (o.compareTag("EnemySmashBall")) {
        enemySmash();
    } else if (o.compareTag("Court")) {
        destroyEffect = true;
    }
}

void BallConstantForce::spawnAtGroundParent(const ObjectTemplate& t) {
    GameObject* at = smashGroundParent.get();
    if (!t || !at) return;
    for (int i = 0; i < 2; ++i)
        world().instantiate(t, at->transform().position(), at->transform().rotation());
}

void BallConstantForce::refereeMotor(bool on) {
    if (HingeJoint* h = Referee.get()) h->setUseMotor(on);
}

// The order matters in two places: destroyEffect is consumed by the ground burst, so the next
// burst needs a new court contact, and didSmatch is set before the coroutine that later clears it.
// Each effect checks its own reference, so a missing one does not stop the rest.
void BallConstantForce::playerSmash() {
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    if (destroyEffect) {
        spawnAtGroundParent(smashGroundEffect);
        if (gm) gm->StartHeavyImpactHaptic();
        destroyEffect = false;
    }
    if (prefs::get(prefs::currencyOn) == 1) spawnAtGroundParent(moneyEffect);

    Rigidbody* body = ball.get();
    GameObject* aim = smashPoint.get();
    if (body && aim) {
        // The offset is not normalised, so distance sets the speed: at a gain of 200, an aim point
        // 0.1 away adds 20 and one 0.2 away adds 40.
        const glm::vec3 offset = aim->transform().position() - transform().position();
        body->addForce(smashStrenght * offset, ForceMode::VelocityChange);
    }
    if (RandomEmoji* e = changeRandomEmoji.get()) e->ChangeEmoji();

    fireball = true;
    if (Animator* net = animNet.get()) net->play("netVobble");
    refereeMotor(true);
    emission(fireEffect, true);
    emission(stunnedEffect, true);

    show(normalBall, false);
    if (!(gm && gm->isDebug && gm->showBigEmoji == 1)) show(message, true);
    show(fireBall, true);
    show(laserBall, false);

    if (prefs::get(prefs::colorChange) != 1) {
        if (GameObject* bg = changeBackground.get())
            if (auto* lerp = bg->getComponent<LerpColor>()) lerp->ChangeColor();
    }
    if (gm) gm->SmatchHitEffect();
    didSmatch = true;
    StartCoroutine(HindgeRefereeDisable());
    if (gm)
        if (DestroyCourt* d = gm->_destroyCourt.get()) d->ballSmatchedHard = true;
}

// Unlike the player's smash, this uses no aim point: the push is a fixed impulse along +x, so the
// speed gained depends on the body's mass. It shows no message and leaves didSmatch unset.
void BallConstantForce::enemySmash() {
    if (Rigidbody* body = ball.get())
        body->addForce({kEnemySmashImpulse, 0, 0}, ForceMode::Impulse);
    fireball = true;
    refereeMotor(true);
    emission(fireEffect, true);
    show(normalBall, false);
    show(fireBall, true);
    show(laserBall, false);
    StartCoroutine(HindgeRefereeDisable());
}

// First half of the wind-down. The fire look outlasts the referee's motion, ending 0.4 + 1.6 = 2 s
// after the smash.
Co BallConstantForce::HindgeRefereeDisable() {
    co_await WaitForSeconds(kRefereeSeconds);
    refereeMotor(false);
    didSmatch = false;
    StartCoroutine(FireEffectDisable());
}

Co BallConstantForce::FireEffectDisable() {
    co_await WaitForSeconds(kFireSeconds);
    show(normalBall, true);
    for (const Ref<GameObject>* o : {&fireBall, &message, &message01, &message02, &laserBall})
        show(*o, false);
    emission(fireEffect, false);
    emission(stunnedEffect, false);
    fireball = laserball = randomball = false;
}

}  // namespace zg
