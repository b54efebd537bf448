#include "scenes/HideWhileShown.h"

#include "match/GameManager.h"
#include "platform/World.h"

namespace zg {

void HideWhileShown::OnEnable() {
    for (const Ref<GameObject>& t : targets)
        if (GameObject* o = t.get(); o && o->activeSelf()) {
            o->setActive(false);
            hidden_.push_back(t);
        }
}

void HideWhileShown::OnDisable() {
    // Only what this screen hid comes back, and only if nothing showed it meanwhile.
    for (const Ref<GameObject>& t : hidden_)
        if (GameObject* o = t.get(); o && !o->activeSelf()) o->setActive(true);
    hidden_.clear();
}

void HoldPlayWhileShown::OnEnable() {
    const GameManager* g = GameManager::_theGamemanagerInstance.get();
    if (!g || !g->gameStarted || world().time().paused()) return;
    world().time().setPaused(true);
    holding_ = true;
}

void HoldPlayWhileShown::OnDisable() {
    if (holding_) world().time().setPaused(false);
    holding_ = false;
}

void hideMatchOverlays(HideWhileShown& cover, const GameManager& gm) {
    // Both boards: which one plays is settled at the scene's start, after the screens are built.
    for (const Ref<GameObject>& o :
         {gm.tutorialScreen, gm.canvasBetweenRounds, gm.canvasScore, gm.canvasScoreFlipped})
        cover.targets.push_back(o);
}

}  // namespace zg
