/*
 * Adds up frame time until clicks are allowed, and loads scenes by index, either at once or after
 * a short wait.
 */
#include "match/LoadScene.h"

#include "platform/World.h"

namespace zg {

void LoadScene::Start() {
    timer = 0;
    allowclick = false;
}

void LoadScene::Update() {
    timer += world().time().deltaTime();
    if (timer > kClickGuardSeconds) allowclick = true;
}

// A call that comes too early is dropped, not queued.
void LoadScene::Reload() {
    if (allowclick) StartCoroutine(LoadNextScene());
}

void LoadScene::InstantReload() { world().scenes().loadScene(0); }

Co LoadScene::LoadNextScene() {
    co_await WaitForSeconds(0.5);
    world().scenes().loadScene(3);
}

}  // namespace zg
