#pragma once
// The browser haptics back end: light, medium and heavy impacts as vibrations of rising length
// through navigator.vibrate, where the browser has it (phones' Chromium-based browsers); where
// it has none (desktops, some phone browsers) each impact is logged, as NullHaptics does.
// The caller owns it and installs it with Haptics::setCurrent() (destroying it uninstalls it).
#include "platform/NullHaptics.h"

namespace zg {

class WebHaptics : public Haptics {
public:
    static constexpr unsigned kLightMs = 20, kMediumMs = 40, kHeavyMs = 70;

    ~WebHaptics() override;
    void impact(HapticImpact strength) override;

private:
    NullHaptics log_;  // where the browser cannot vibrate
    bool warned_ = false;
};

}  // namespace zg
