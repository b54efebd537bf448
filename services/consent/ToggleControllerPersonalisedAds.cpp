#include "services/consent/ToggleControllerPersonalisedAds.h"

#include "platform/GameObject.h"
#include "platform/Text.h"
#include "services/consent/PersistentData.h"

namespace zg {

float ToggleControllerPersonalisedAds::t = 0;

void ToggleControllerPersonalisedAds::setLabel() {
    if (!seePersonalisedAds) return;
    if (Text* label = seePersonalisedAds->getComponent<Text>())
        label->setText(std::string(isOn ? kOnText : kOffText));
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
