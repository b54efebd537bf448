#include "match/BallOutOfPlay.h"

#include "match/GameManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace zg {

void BallOutOfPlay::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Ball") || scored) return;
    scored = true;
    const glm::vec3 p = other.transform().position();
    // The player's half lies towards +x: a ball lost from there is the player's fault.
    const int winner = p.x > 0 ? 0 : 1;
    Log::warning(cat("ball left the arena at (", p.x, ", ", p.y, ", ", p.z, "); point to ",
                     winner == 0 ? "the opponent" : "the player"));
    if (GameManager* gm = GameManager::_theGamemanagerInstance.get()) {
        gm->IncreaseScore(winner);
        // A point blocked by a debug switch would leave the ball falling for ever.
        gm->ReplayBlockedPoint();
    }
}

}  // namespace zg
