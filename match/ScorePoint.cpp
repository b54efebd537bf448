/*
 * Turns the first ball contact into a single IncreaseScore call, with scored blocking later ones.
 */
#include "match/ScorePoint.h"

#include "match/GameManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"

namespace zg {

void ScorePoint::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Ball") || scored) return;
    if (GameManager* gm = GameManager::_theGamemanagerInstance.get()) gm->IncreaseScore(playerID);
    // Set even when no game manager was found, so the first ball uses up the volume either way.
    scored = true;
}

}  // namespace zg
