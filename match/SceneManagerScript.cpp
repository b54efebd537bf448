/*
 * Forwards scene moves to the world's SceneManager, picking the target from the active scene's
 * name or index, or from a fixed name. The trigger handler reuses the restart path.
 */
#include "match/SceneManagerScript.h"

#include "platform/Collider.h"
#include "platform/World.h"

namespace zg {

void SceneManagerScript::RestartScene() {
    SceneManager& scenes = world().scenes();
    scenes.loadScene(scenes.activeSceneName());
}

void SceneManagerScript::LoadNextScene() {
    SceneManager& scenes = world().scenes();
    scenes.loadScene(scenes.activeSceneIndex() + 1);
}

void SceneManagerScript::ReloadScenes() {
    // Loads by name, so this text must change together with the scene's name.
    world().scenes().loadScene(std::string("ControlsJoystickNormal"));
}

void SceneManagerScript::OnTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("Ball")) RestartScene();
}

}  // namespace zg
