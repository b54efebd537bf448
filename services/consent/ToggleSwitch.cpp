/*
 * Runs the slide of a switch between its two states. Awake measures the knob's travel, Start lets
 * the concrete class set isOn and then draws it, and Update calls Toggle each frame while
 * `switching` is set, until Toggle flips isOn and reports it through onFlipped.
 */
#include "services/consent/ToggleSwitch.h"

#include <algorithm>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/World.h"
#include "services/consent/PersistentData.h"

namespace zg {

void ToggleSwitch::Awake() {
    if (!handle || !toggle) {
        Log::error(cat("switch ", gameObject().name(), " has no knob or rectangle"));
        return;
    }
    handleTransform = &RectTransform::of(*handle);
    handleSize = handleTransform->rect().width;
    // Positions are measured from the centre: a width of 100, a knob of 40 and a gap of 4 give 50
    // - 20 - 4 = 26 for on and -26 for off.
    onPosX = toggle->rect().width / 2 - handleSize / 2 - handleOffset;
    offPosX = -onPosX;
}

PersistentData* ToggleSwitch::record() {
    if (!persistentData && data) persistentData = data->getComponent<PersistentData>();
    return persistentData.get();
}

void ToggleSwitch::Start() {
    record();
    onStart();
    applyState();
}

void ToggleSwitch::applyState() {
    if (toggleBgImage) toggleBgImage->color = isOn ? onColorBg : offColorBg;
    if (handle) handle->transform().setLocalPosition({isOn ? onPosX : offPosX, 0, 0});
}

void ToggleSwitch::Update() {
    // isOn keeps the old state until the animation ends, so the direction stays the same on each
    // step.
    if (switching) Toggle(isOn);
}

void ToggleSwitch::Switching() { switching = true; }

void ToggleSwitch::Toggle(bool toggleStatus) {
    float& t = progress();
    const float step = speed * world().time().deltaTime();
    const glm::vec4& fromColour = toggleStatus ? onColorBg : offColorBg;
    const glm::vec4& toColour = toggleStatus ? offColorBg : onColorBg;
    t += step;
    if (toggleBgImage)
        toggleBgImage->color = glm::mix(fromColour, toColour, std::clamp(t, 0.0f, 1.0f));
    onColourStep(toColour, !toggleStatus);

    const float fromX = toggleStatus ? onPosX : offPosX;
    const float toX = toggleStatus ? offPosX : onPosX;
    // The second advance puts the knob ahead of the colour: with speed 4 and a 0.05 s frame, the
    // first frame draws the colour at 0.2 and the knob at 0.4.
    t += step;
    if (handle)
        handle->transform().setLocalPosition(
            {fromX + (toX - fromX) * std::clamp(t, 0.0f, 1.0f), 0, 0});
    if (t > 1) {
        switching = false;
        t = 0;
        isOn = !isOn;
        onFlipped();
    }
}

}  // namespace zg
