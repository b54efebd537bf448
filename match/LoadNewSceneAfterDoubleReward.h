#pragma once
// The double-reward scene's hand-over: shows the doubled match dollars, waits timeToWait
// seconds of scaled time, then loads scene sceneID.
#include "platform/Component.h"

namespace zg {

class Text;

class LoadNewSceneAfterDoubleReward : public Component {
public:
    int sceneID = 1;          // scene setting
    float timeToWait = 1.5f;  // seconds
    Ref<Text> dollarAmount;   // scene setting

    void Start() override;

private:
    Co LoadNextScene();
};

}  // namespace zg
