#pragma once
// The matchup scene's timing: a pause, the three mounts swing on their motors for a quarter
// second, the next opponent's name and bubble appear, the screen fades and the match scene
// loads 5.65 s after the start.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/HingeJoint.h"

namespace zg {

class LoadScene;

class TournamentScript : public Component {
public:
    Ref<GameObject> NextLevelName, NextEmoji, NextCam, NextCanvas;  // NextCanvas not used
    Ref<HingeJoint> CurrentPlayer, NextPlayer, UpcomingPlayer;
    Ref<GameObject> changeBackground;  // carries LerpColor
    Ref<GameObject> FadeOut;
    Ref<LoadScene> InstantLoadScene;

    static constexpr float kMotorWaitSeconds = 2.0f;
    static constexpr float kSwingSeconds = 0.25f;
    static constexpr float kShowSeconds = 3.0f;
    static constexpr float kFadeSeconds = 0.4f;

    void Start() override;

private:
    Co TriggerHindgeMotor();
    Co GoToNextPlayer();
    Co AutoNextScene();
    Co FadeOutScreen();
    void setMotors(bool on);
    void advanceBackground();
};

// A light tap of the device, unless the player switched haptics off in the settings.
void lightHapticUnlessSwitchedOff();

}  // namespace zg
