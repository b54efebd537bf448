#pragma once
// The desktop haptics back end: light, medium and heavy impacts as short rumbles of rising
// strength on the first haptic device SDL finds (a game pad with a motor, a phone's vibrator).
// With no device it says so once in the log and logs each impact, as NullHaptics does.
// The caller owns it, installs it with Haptics::setCurrent() and destroys it before SDL quits
// (destroying it uninstalls it). Holds SDL's haptic subsystem while it lives.
#include <memory>

#include "platform/NullHaptics.h"

struct _SDL_Haptic;

namespace zg {

class SdlHaptics : public Haptics {
public:
    // Rumble of each impact: strength 0..1 and length in milliseconds.
    struct Pulse {
        float strength;
        unsigned milliseconds;
    };
    static constexpr Pulse kLight{0.3f, 20}, kMedium{0.6f, 40}, kHeavy{1.0f, 70};

    static std::unique_ptr<SdlHaptics> open();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void impact(HapticImpact strength) override;
    // True when a device rumbles; false when impacts are only logged.
    bool hasDevice() const { return device_ != nullptr; }
    // Impacts sent so far (to the device or the log).
    const std::vector<HapticImpact>& impacts() const { return sent_; }
    static Pulse pulseFor(HapticImpact strength);

private:
    SdlHaptics() = default;
    _SDL_Haptic* device_ = nullptr;
    bool subsystem_ = false;
    NullHaptics log_;  // says what would have rumbled
    std::vector<HapticImpact> sent_;
};

}  // namespace zg
