/*
 * Gives the play button the switch's colour and usability at start and again on each animation
 * step, where the target state counts, so the button changes before isOn flips.
 */
#include "services/consent/ToggleController.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/World.h"

namespace zg {

WorldLocal<float> ToggleController::t;

void ToggleController::setPlayButton(const glm::vec4& colour, bool usable) {
    Button* b = playButton.get();
    if (!b) return;
    if (Image* img = b->getComponent<Image>()) img->color = colour;
    b->interactable = usable;
}

void ToggleController::onStart() { setPlayButton(isOn ? onColorBg : offColorBg, isOn); }

void ToggleController::onColourStep(const glm::vec4& target, bool movingToOn) {
    setPlayButton(target, movingToOn);
}

}  // namespace zg
