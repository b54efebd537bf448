/*
 * Turns taps into jumps and net smashes for one rig. Start settles on a character model and caches
 * its parts, the trigger callbacks keep `grounded` and `groundedNets` current, and Update reads
 * those flags when a tap arrives. The smash collider is the shared piece: a smash opens it, and a
 * jump, the timed coroutine or leaving the net zone closes it. GameManager is looked up at each
 * use, so the rig still jumps without one, only with no sound or count.
 */
#include "courtplay/PlayerJump.h"

#include "courtplay/PlayerStuff.h"
#include "match/AudioManager.h"
#include "match/GameManager.h"
#include "match/store/PrefKeys.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"
#include "shop/ShopManager.h"

namespace zg {

namespace {
GameManager* gameManager() { return GameManager::_theGamemanagerInstance.get(); }
}  // namespace

void PlayerJump::takeShopModel() {
    GameManager* gm = gameManager();
    ShopManager* shop = gm ? gm->_shopManager.get() : nullptr;
    if (!shop) return;
    if (isPlayer2) {
        // The shop holds one worn model; a second character needs its model set in the scene.
        Log::warning(cat("PlayerJump on \"", gameObject().name(),
                         "\": the second character has no model set; it keeps none"));
        return;
    }
    PlayerAnim = shop->currentCharacter;
    if (GameObject* model = PlayerAnim.get()) anim = model->getComponent<Animator>();
}

void PlayerJump::Start() {
    rb = getComponent<Rigidbody>();
    // The model must be known before its parts are read. A model already set in the scene is kept,
    // and `anim` then stays as the scene set it, because only takeShopModel fills it.
    if (!PlayerAnim) takeShopModel();
    takeModelParts();
}

void PlayerJump::takeModelParts() {
    GameObject* model = PlayerAnim.get();
    PlayerStuff* stuff = model ? model->getComponent<PlayerStuff>() : nullptr;
    if (!stuff) {
        Log::warning(
            cat("PlayerJump on \"", gameObject().name(),
                "\": the character model has no PlayerStuff; jumps show no dust and never smash"));
        return;
    }
    smashTrigger = stuff->SmashBallTrigger;
    if (!isPlayer2)
        if (GameManager* gm = gameManager()) gm->winPlayerTrophy = stuff->winTrophy;
    setSmashVolume(false);
    if (GameObject* dust = stuff->jumpParticle.get())
        JumpEffect = dust->getComponent<ParticleSystem>();
}

// Switches just the collider, so the volume's object stays active; a missing object or collider is
// skipped.
void PlayerJump::setSmashVolume(bool open) {
    if (GameObject* volume = smashTrigger.get())
        if (auto* sphere = volume->getComponent<SphereCollider>()) sphere->setEnabled(open);
}

void PlayerJump::Jump() {
    if (Animator* a = anim.get()) a->play("Jump");
    setSmashVolume(false);
    thrust = world().random().range(thrustMin, thrustMax);
    if (Rigidbody* body = rb.get()) body->addForce({0, float(thrust), 0}, ForceMode::Acceleration);
    if (ParticleSystem* dust = JumpEffect.get()) dust->emit(kJumpDustParticles);
    if (GameManager* gm = gameManager()) {
        if (AudioManager* audio = gm->_audioManager.get()) audio->PlaySoundEffect("jumpSounds");
        gm->IncreaseJumps();
    }
}

void PlayerJump::smashBall() {
    if (Animator* a = anim.get()) a->play("Smash");
    setSmashVolume(true);
    netsThrust = world().random().range(netsThrustMin, netsThrustMax);
    if (Rigidbody* body = rb.get())
        body->addForce({0, float(netsThrust), 0}, ForceMode::Acceleration);
    StartCoroutine(SmashBallDone());
}

Co PlayerJump::SmashBallDone() {
    co_await WaitForSeconds(kSmashOpenSeconds);
    if (Animator* a = anim.get()) a->setSpeed(1);
    setSmashVolume(false);
}

Co PlayerJump::DellayedJump() {
    co_await WaitForSeconds(kDelayedJumpSeconds);
    Jump();
    grounded = false;
}

void PlayerJump::Update() {
    if (!grounded) return;
    if (!world().input().pointerDown()) return;
    if (prefs::get(prefs::k2v2) != 1) {
        Jump();
    } else {
        GameManager* gm = gameManager();
        const bool secondAnswers = gm && gm->player2Jump;
        // With two characters, the one `player2Jump` selects jumps at once; the other follows
        // after 0.15 s, and only from the net zone. When it is true, the rig with `isPlayer2` set
        // answers. Without a GameManager it counts as false, so the first character answers.
        if (isPlayer2 == secondAnswers) {
            Jump();
            grounded = false;
        } else if (grounded && groundedNets) {
            StartCoroutine(DellayedJump());
        }
    }
    // Comes after Jump, which closes the smash volume and plays its own animation. A net tap that
    // jumps at once therefore ends with the volume open and gets both thrusts.
    if (groundedNets) smashBall();
}

void PlayerJump::OnTriggerEnter(Collider& other) {
    const GameObject& o = other.gameObject();
    if (o.compareTag("Ground")) {
        ++groundOverlaps_;
        // The feet take the landing: the body's bounciness is there for the ball, and a rig that
        // bounced off the court would stay unable to jump for a second after every landing.
        if (Rigidbody* body = rb.get(); body && body->velocity().y < 0)
            body->setVelocity({body->velocity().x, 0, body->velocity().z});
    }
    if (o.compareTag("NetsArea")) ++netOverlaps_;
    // With doubleTapSmash at 1, a net entry leaves `groundedNets` alone, and a landing also closes
    // the smash volume and resets the animator's speed.
    if (prefs::get(prefs::doubleTapSmash) != 1) {
        if (o.compareTag("Ground")) grounded = true;
        if (o.compareTag("NetsArea")) groundedNets = true;
    } else if (o.compareTag("Ground")) {
        grounded = true;
        setSmashVolume(false);
        if (!PlayerAnim) takeShopModel();
        if (Animator* a = anim.get()) a->setSpeed(1);
    }
    if (o.compareTag("Ball")) {
        if (GameManager* gm = gameManager()) {
            gm->playerTouched = true;
            gm->BallTouched();
        }
    }
}

void PlayerJump::OnTriggerExit(Collider& other) {
    const GameObject& o = other.gameObject();
    // The decrement runs only for its own tag. Two overlaps count down 2, 1, 0 and `grounded`
    // clears at 0; the reset keeps an unmatched exit from leaving -1, which would put the next
    // count one short.
    if (o.compareTag("Ground") && --groundOverlaps_ <= 0) {
        groundOverlaps_ = 0;
        grounded = false;
    }
    if (o.compareTag("NetsArea") && --netOverlaps_ <= 0) {
        netOverlaps_ = 0;
        setSmashVolume(false);
        groundedNets = false;
    }
    if (o.compareTag("Ball")) {
        if (GameManager* gm = gameManager()) {
            gm->BallNotTouched();
            gm->playerTouched = false;
        }
    }
}

}  // namespace zg
