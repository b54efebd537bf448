/*
 * Writes the saved match dollars into the label once, then a coroutine waits and loads the next
 * scene; an empty label does not stop the hand-over.
 */
#include "match/LoadNewSceneAfterDoubleReward.h"

#include <string>

#include "match/store/PrefKeys.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace zg {

void LoadNewSceneAfterDoubleReward::Start() {
    if (Text* t = dollarAmount.get())
        t->setText("$ " + std::to_string(prefs::get(prefs::dollarsInThisGame)));
    StartCoroutine(LoadNextScene());
}

Co LoadNewSceneAfterDoubleReward::LoadNextScene() {
    co_await WaitForSeconds(timeToWait);
    world().scenes().loadScene(sceneID);
}

}  // namespace zg
