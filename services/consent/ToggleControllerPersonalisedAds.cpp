#include "services/consent/ToggleControllerPersonalisedAds.h"

#include "localization/LocalizationManager.h"
#include "localization/LocalizationUIText.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "services/consent/PersistentData.h"

namespace zg {

WorldLocal<float> ToggleControllerPersonalisedAds::t;

void ToggleControllerPersonalisedAds::setLabel() {
    if (!seePersonalisedAds) return;
    const std::string key(isOn ? kOnText : kOffText);
    if (Text* label = seePersonalisedAds->getComponent<Text>()) label->setText(key);
    // Through the label's table lookup, so the caption stays in the player's language.
    if (auto* localized = seePersonalisedAds->getComponent<LocalizationUIText>()) {
        localized->key = key;
        if (LocalizationManager::Instance()) localized->SetNewText();
    }
}

void ToggleControllerPersonalisedAds::CheckPersonalisedAds() {
    if (PersistentData* r = record()) isOn = r->personalisedAds;
    setLabel();
    // A refresh while idle also moves the knob, so the next tap starts from what is shown.
    if (!switching) applyState();
}

void ToggleControllerPersonalisedAds::onFlipped() {
    if (PersistentData* r = record()) r->personalisedAds = isOn;
    setLabel();
}

}  // namespace zg
