/*
 * Shows and hides the promotion on timers. Enabling looks up the CrossPromo, starting schedules
 * the first show, and each hide schedules the next; when none was found, the calls do nothing.
 */
#include "services/crosspromo/CrossPromoInGameExample.h"

#include "platform/SceneManager.h"
#include "platform/World.h"
#include "services/crosspromo/CrossPromo.h"

namespace zg {

void CrossPromoInGameExample::OnEnable() {
    crossPromo = world().findObjectOfType<CrossPromo>(true);
}

void CrossPromoInGameExample::Start() { StartCoroutine(showAfter(1.0)); }

Co CrossPromoInGameExample::showAfter(double seconds) {
    co_await WaitForSeconds(seconds);
    ShowCrossPromo();
}

void CrossPromoInGameExample::HideCrossPromo() {
    if (CrossPromo* cp = crossPromo.get()) cp->HidePromo();
    // Each call starts its own wait, and ShowCrossPromo does not cancel a wait already running.
    StartCoroutine(showAfter(2.0));
}

void CrossPromoInGameExample::ShowCrossPromo() {
    if (CrossPromo* cp = crossPromo.get()) cp->ShowPromo();
}

void CrossPromoInGameExample::RestartScene() {
    SceneManager& scenes = world().scenes();
    scenes.loadScene(scenes.activeSceneName());
}

}  // namespace zg
