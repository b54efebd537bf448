#include "scenes/SettingsPanelBuilder.h"

#include <functional>
#include <string>

#include "match/GameManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "scenes/UiKit.h"
#include "services/publishersdk/LumoroAdsManager.h"

namespace zg {

namespace {

// Rows from the top down, clear of the banner along the bottom edge.
constexpr glm::vec2 kRow{320, 64};
constexpr float kRowStep = 80.0f;
constexpr float kTop = 220.0f;  // first switch
constexpr glm::vec2 kFace{120, 60};
constexpr glm::vec4 kPanelBackdrop{0.08f, 0.10f, 0.16f, 0.92f};

template <class C>
std::function<void()> call(Ref<C> target, void (C::*op)()) {
    return [target, op] {
        if (C* c = target.get()) (c->*op)();
    };
}

// A switch: one control that flips the setting, with its two faces to its right.
struct Faces {
    const char* on;
    const char* off;
};

void switchRow(World& w, GameObject& panel, const std::string& name, const char* caption, float y,
               std::function<void()> flip, Faces names, Ref<GameObject>& on, Ref<GameObject>& off) {
    Button& b = ui::button(w, panel, name, caption, std::move(flip), {-60, y}, kRow);
    const glm::vec2 facePos{kRow.x / 2 + kFace.x / 2 + 20, 0};
    on = ui::staticLabel(w, b.gameObject(), names.on, "On", facePos, kFace).gameObject();
    off = ui::staticLabel(w, b.gameObject(), names.off, "Off", facePos, kFace).gameObject();
}

}  // namespace

void SettingsPanelBuilder::build(World& w, GameObject& parent, GameManager& gm,
                                 LumoroAdsManager& ads) {
    Ref<GameManager> self(gm);
    Ref<LumoroAdsManager> sdk(ads);

    GameObject& panel = ui::panel(w, parent, "settingsPanel", false);
    panel.addComponent<Image>().color = kPanelBackdrop;
    ui::staticLabel(w, panel, "settingsTitle", "Settings", {0, kTop + kRowStep});

    switchRow(w, panel, "SetupSoundEffects", "Sound", kTop,
              call(self, &GameManager::SetupSoundEffects), {"soundOn", "soundOff"}, gm.soundOn,
              gm.soundOff);
    switchRow(w, panel, "SetupHeptic", "Haptics", kTop - kRowStep,
              call(self, &GameManager::SetupHeptic), {"hapticOn", "hapticOff"}, gm.hapticOn,
              gm.hapticOff);
    // Until the controller reads the switches, show the faces of a new install.
    if (GameObject* o = gm.soundOn.get()) o->setActive(false);
    if (GameObject* o = gm.hapticOff.get()) o->setActive(false);

    ads.privacyPolicyButton =
        ui::button(w, panel, "privacyPolicyButton", "Privacy policy",
                   call(self, &GameManager::OpenConsentPanel), {0, kTop - 2 * kRowStep}, kRow);
    ads.contactInformationButton = ui::button(
        w, panel, "contactInformationButton", "Contact us",
        call(sdk, &LumoroAdsManager::CSContactInformationButton), {0, kTop - 3 * kRowStep}, kRow);
    ui::button(w, panel, "ExitButton", "Exit", call(sdk, &LumoroAdsManager::ExitButton),
               {0, kTop - 4 * kRowStep}, kRow);
    // A failed answer hides the contact entry; the text arrives through the SDK's queue.
    ads.CSContactInformationAPI();

    ui::button(w, panel, "HideSettings", "Close", call(self, &GameManager::HideSettings),
               {0, kTop - 5 * kRowStep}, kRow);
    gm.settingsPanel = panel;
}

}  // namespace zg
