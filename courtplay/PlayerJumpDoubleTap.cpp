/*
 * One tap handler has two outcomes, chosen by `grounded`, which the trigger callbacks set and
 * clear. Unlike PlayerJump it keeps a single flag with no overlap count, and it hides the smash
 * volume without a timer.
 */
#include "courtplay/PlayerJumpDoubleTap.h"

#include "courtplay/PlayerJump.h"
#include "match/AudioManager.h"
#include "match/GameManager.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/ParticleSystem.h"
#include "platform/Rigidbody.h"
#include "platform/World.h"

namespace zg {

namespace {
GameManager* gameManager() { return GameManager::_theGamemanagerInstance.get(); }
}  // namespace

void PlayerJumpDoubleTap::Start() {
    rb = getComponent<Rigidbody>();
    if (GameObject* model = PlayerAnim.get()) anim = model->getComponent<Animator>();
}

// Activates or deactivates the whole object, where PlayerJump toggles its collider alone.
void PlayerJumpDoubleTap::showSmashVolume(bool shown) {
    if (GameObject* volume = smashTrigger.get()) volume->setActive(shown);
}

void PlayerJumpDoubleTap::Update() {
    World& w = world();
    if (!w.input().pointerDown()) return;
    // An air tap adds no thrust. The volume stays shown until the rig enters or leaves the ground,
    // or the next jump hides it.
    if (!grounded) {
        if (Animator* a = anim.get()) a->play("Smash");
        showSmashVolume(true);
        return;
    }
    if (Animator* a = anim.get()) a->play("Jump");
    showSmashVolume(false);
    thrust = w.random().range(thrustMin, thrustMax);
    // Acceleration ignores mass and acts for one physics step: a thrust of 500 over a 0.02 s step
    // would add 10 m/s.
    if (Rigidbody* body = rb.get()) body->addForce({0, float(thrust), 0}, ForceMode::Acceleration);
    if (ParticleSystem* dust = JumpEffect.get()) dust->emit(PlayerJump::kJumpDustParticles);
    if (GameManager* gm = gameManager())
        if (AudioManager* audio = gm->_audioManager.get()) audio->PlaySoundEffect("jumpSounds");
}

void PlayerJumpDoubleTap::OnTriggerEnter(Collider& other) {
    const GameObject& o = other.gameObject();
    if (o.compareTag("Ground")) {
        grounded = true;
        showSmashVolume(false);
    }
    if (o.compareTag("Ball")) {
        if (GameManager* gm = gameManager()) {
            // Set before BallTouched runs, and on the way out cleared only after BallNotTouched,
            // so the flag spans both calls.
            gm->playerTouched = true;
            gm->BallTouched();
        }
    }
}

void PlayerJumpDoubleTap::OnTriggerExit(Collider& other) {
    const GameObject& o = other.gameObject();
    if (o.compareTag("Ground")) {
        showSmashVolume(false);
        grounded = false;
    }
    if (o.compareTag("Ball")) {
        if (GameManager* gm = gameManager()) {
            gm->BallNotTouched();
            gm->playerTouched = false;
        }
    }
}

}  // namespace zg
