/*
 * Turns trigger and collision events into jumps. Trigger events keep the ground and net flags, and
 * an approach volume that enters while the character is grounded starts a jump at once. Ball
 * collisions set collisionBall instead, which Update times until a push-off is due. Both routes
 * end in Jump(), which skips whichever of the animator, body and particles Start did not find.
 */
#include "courtplay/KickBall.h"

#include "courtplay/DestroyCourt.h"
#include "match/GameManager.h"
#include "match/store/PrefKeys.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/ParticleSystem.h"
#include "platform/Rigidbody.h"
#include "platform/World.h"

namespace zg {

namespace {

// Searches depth first, testing a child before its own descendants. The root's own name is not
// tested, and null means that nothing matched.
GameObject* findIncludingInactive(GameObject& root, std::string_view name) {
    for (Transform* c : root.transform().children()) {
        GameObject& child = c->gameObject();
        if (child.name() == name) return &child;
        if (GameObject* deeper = findIncludingInactive(child, name)) return deeper;
    }
    return nullptr;
}

bool isBall(const Collision& c) {
    GameObject* o = c.gameObject.get();
    return o && o->compareTag("Ball");
}

}  // namespace

void KickBall::Start() {
    rb = getComponent<Rigidbody>();
    // The animator is looked up once, so EnemyAnim has to be set before Start runs for this lookup
    // to find it.
    if (GameObject* model = EnemyAnim.get()) anim = model->getComponent<Animator>();
    if (GameObject* fx = findIncludingInactive(gameObject(), "JumpParticle"))
        JumpEffect = fx->getComponent<ParticleSystem>();
}

// Tells whether this character is the one to jump for the ball. With two characters the match's
// enemy2Jump decides: true picks the one with isPlayer2 set, while false or a missing manager
// picks the other.
bool KickBall::answers() const {
    const bool oneCharacter = prefs::get(prefs::k2v2) != 1 && prefs::get(prefs::k2v1) != 1;
    if (oneCharacter) return true;
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    const bool secondAnswers = gm && gm->enemy2Jump;
    return isPlayer2 == secondAnswers;
}

void KickBall::Jump() {
    if (Animator* a = anim.get()) a->play("Jump");
    // Whole numbers are drawn, so a range of 400 to 402 gives 400 or 401.
    thrust = world().random().range(thrustMin, thrustMax);
    // The acceleration acts for one physics step and ignores mass: with a step of 0.02 seconds, a
    // thrust of 500 adds 10 m/s to whatever upward speed the body has.
    if (Rigidbody* body = rb.get())
        body->addForce({0, static_cast<float>(thrust), 0}, ForceMode::Acceleration);
    if (ParticleSystem* fx = JumpEffect.get()) fx->emit(kJumpParticles);
}

void KickBall::OnTriggerEnter(Collider& other) {
    // The overlap record is updated before the other early returns, so entries made before the
    // match starts are noted in it too.
    if (!overlaps_.enter(other)) return;
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    // The scene's first physics step runs before the new controller has registered: the floor
    // volumes the rig is built standing in are noted then, or it would never read grounded.
    if (gm && !gm->matchStarted) return;
    GameObject& o = other.gameObject();
    if (!gm) {
        if (o.compareTag("Ground")) isGrounded = true;
        if (o.compareTag("NetsArea")) groundedNets = true;
        return;
    }
    if (o.compareTag("Ground")) {
        isGrounded = true;
        // The feet take the landing, as the player's do: the body's bounciness is there for the
        // ball, and a body that bounced off the court could not jump for the next ball.
        if (Rigidbody* body = rb.get(); body && body->velocity().y < 0)
            body->setVelocity({body->velocity().x, 0, body->velocity().z});
    }
    if (o.compareTag("NetsArea")) groundedNets = true;
    const bool approach = o.compareTag("KickBall");
    if (approach && isGrounded && answers()) Jump();
    if (o.compareTag("Ball")) {
        gm->BallTouched();
        gm->enemyTouched = true;
    }
    // Comes after Jump(), so that Smash is requested last and takes the place of the Jump
    // animation.
    if (approach && isGrounded && groundedNets) {
        if (Animator* a = anim.get()) a->play("Smash");
        StartCoroutine(SmashTriggerDone());
    }
}

void KickBall::OnTriggerExit(Collider& other) {
    if (!overlaps_.exit(other)) return;
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    if (!gm || !gm->matchStarted) return;
    GameObject& o = other.gameObject();
    if (o.compareTag("Ground")) isGrounded = false;
    if (o.compareTag("NetsArea")) groundedNets = false;
    if (o.compareTag("Ball")) {
        gm->BallNotTouched();
        gm->enemyTouched = false;
    }
}

void KickBall::OnCollisionEnter(const Collision& c) {
    if (!isBall(c)) return;
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    if (!gm) return;
    if (prefs::get(prefs::crumblingCourts) == 1)
        if (DestroyCourt* d = gm->_destroyCourt.get()) d->DestroyIt();
    // A ball contact passes the turn to the player's other character. Clearing allowBallSwap here
    // keeps further contacts of the same hit from passing it back until the flag is set again
    // elsewhere.
    if (gm->allowBallSwap && prefs::get(prefs::k2v2) == 1) {
        gm->player2Jump = !gm->player2Jump;
        gm->allowBallSwap = false;
    }
}

void KickBall::OnCollisionStay(const Collision& c) {
    if (isBall(c)) collisionBall = true;
}

void KickBall::OnCollisionExit(const Collision& c) {
    if (isBall(c)) collisionBall = false;
}

void KickBall::Update() {
    if (!collisionBall) return;
    // The time is not cleared when contact breaks, so short touches add up: three of 0.07 seconds
    // make 0.21 and set off the push-off.
    collisiontime += world().time().deltaTime();
    if (collisiontime >= kPushOffSeconds) {
        KickBallAwat();
        // The count restarts even if KickBallAwat did not jump, so a character in the air needs
        // another 0.2 seconds of contact. If the ball still rests on the body, OnCollisionStay
        // sets the flag again.
        collisiontime = 0;
        collisionBall = false;
    }
}

void KickBall::KickBallAwat() {
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    if (gm && gm->matchStarted && isGrounded) Jump();
}

Co KickBall::SmashTriggerDone() { co_await WaitForSeconds(0.5); }

}  // namespace zg
