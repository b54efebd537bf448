/*
 * Handles two separate ball events: a contact with a character switches the trail's emission by
 * impact speed, and leaving a constraint box clears the match's touch counts.
 */
#include "courtplay/FireBall.h"

#include "match/GameManager.h"
#include "platform/Collider.h"
#include "platform/ParticleSystem.h"

namespace zg {

void FireBall::OnCollisionEnter(const Collision& c) {
    GameObject* other = c.gameObject.get();
    ParticleSystem* fx = fireEffect.get();
    if (!other || !fx || !(other->compareTag("Player") || other->compareTag("Enemy"))) return;
    // From 80 to 100 neither branch runs, so the trail keeps its state: a hit at 90 leaves a lit
    // trail lit and an unlit one dark.
    if (c.relativeSpeed > kLightAbove) {
        fx->emissionEnabled = true;
        if (!fx->isPlaying()) fx->play();
    } else if (c.relativeSpeed < kOutBelow) {
        fx->emissionEnabled = false;
    }
}

void FireBall::OnTriggerExit(Collider& other) {
    GameObject& o = other.gameObject();
    if (!o.compareTag("PlayerConstraint") && !o.compareTag("EnemyConstraint")) return;
    if (GameManager* gm = GameManager::_theGamemanagerInstance.get()) {
        // Both counts are cleared, whichever side's box the ball left.
        gm->playerTouches = 0;
        gm->enemyTouches = 0;
    }
}

}  // namespace zg
