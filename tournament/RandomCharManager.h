#pragma once
// The character reveal: the views cut in turn, the character animates in, confetti falls and,
// 3.3 s after the start, the continue control is shown (what it does is bound in the scene).
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class RandomCharManager : public Component {
public:
    Ref<GameObject> MainCamColor;      // carries LerpColor
    Ref<GameObject> ChangeBackground;  // not used
    Ref<GameObject> ContinueButton, Confetties, Canvases, RootCam, StartCam, MiddleCam, CharParent,
        CharPlaceholder, CharAnim;
    Ref<Animator> animChar;

    void Start() override;

private:
    Co Intro();
    Co RootCamDone();
    Co StartCamDone();
    Co CharAnimStart();
    Co CharAppear();
    void colourCycle(bool on);
};

}  // namespace zg
