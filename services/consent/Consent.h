#pragma once
// The privacy panel: the welcome window with its age switch, two information windows, the
// settings window with the personalised-ads and analytics switches, and the window shown when
// the player goes on with analytics off. Its handlers are bound to the panel's controls, which
// are named after them. Lives on "GDPRManager" next to PersistentData and survives scene loads
// with it; the windows are scene objects under its canvas.
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {

class GameObject;
class PersistentData;
class ToggleController;
class ToggleControllerAnalytics;
class ToggleControllerPersonalisedAds;

class Consent : public Component {
public:
    static constexpr const char* kDefaultPrivacyPolicyUrl = "https://zingaroo.example/privacy";

    // Scene fields.
    Ref<GameObject> persistantData;  // the object that carries PersistentData
    Ref<GameObject> firstWindow, secondWindow, thirdWindow, fourthWindow;
    Ref<GameObject> settings;    // in-game entry to the settings window, shown once done
    Ref<GameObject> gdprCanvas;  // the panel's canvas
    Ref<GameObject> toggleAge, togglePersonalisedAds, toggleAnalytics;
    Ref<ToggleController> toggleControllerAge;
    Ref<ToggleControllerPersonalisedAds> toggleControllerPersonalisedAds;
    Ref<ToggleControllerAnalytics> toggleControllerAnalytics;
    Ref<PersistentData> data;
    Ref<GameObject> back, save, disable, enable;  // set in the scene; not used by the code
    std::string privacyPolicyUrl = kDefaultPrivacyPolicyUrl;

    void Start() override;

    void ClickedPlay();
    void ClickIUnderstand();
    void ClickedMoreInfoFirstWindow();
    void ClickedMoreInfoSecondWindow();
    void ClickedBackSecondWindow();
    void FixSettings();
    void ClickedPrivacyPolicy();
    // Opens the settings window again (AnalyticsManager.ShowConsentPanel calls this).
    void ClickOnSettings();
    void ClickOnSave();

private:
    PersistentData* record();
};

}  // namespace zg
