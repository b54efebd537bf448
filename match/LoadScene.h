#pragma once
// A scene's reload controls. Reload() is ignored for the first 1.5 s of scaled time after the
// scene starts, so a tap that ended the previous scene cannot fire it at once.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class LoadScene : public Component {
public:
    float timer = 0;  // scaled seconds since start
    bool allowclick = false;
    Ref<GameObject> FadeOutAnim;  // not used

    static constexpr float kClickGuardSeconds = 1.5f;

    void Start() override;
    void Update() override;

    // Loads scene 3 half a second later, once clicks are allowed.
    void Reload();
    // Loads the match scene at once.
    void InstantReload();

private:
    Co LoadNextScene();
};

}  // namespace zg
