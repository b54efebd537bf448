#pragma once
// Scene moves bound to controls: restart the active scene, go to the next build index, or load
// the joystick controls scene. A ball entering its trigger volume restarts the scene.
#include "platform/Component.h"

namespace zg {

class SceneManagerScript : public Component {
public:
    void RestartScene();
    void LoadNextScene();
    void ReloadScenes();

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zg
