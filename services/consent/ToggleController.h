#pragma once
// The age switch of the welcome window: the play button is usable only while it is on, and is
// tinted with the switch's colour. Owned by its GameObject.
#include "platform/Handle.h"
#include "platform/WorldLocal.h"
#include "services/consent/ToggleSwitch.h"

namespace zg {

class Button;

class ToggleController : public ToggleSwitch {
public:
    static WorldLocal<float> t;  // animation progress shared by every age switch

    bool hasAccepted = false;  // follows isOn after each flip
    Ref<Button> playButton;

protected:
    float& progress() override { return t; }
    void onStart() override;
    void onColourStep(const glm::vec4& target, bool movingToOn) override;
    void onFlipped() override { hasAccepted = isOn; }

private:
    void setPlayButton(const glm::vec4& colour, bool usable);
};

}  // namespace zg
