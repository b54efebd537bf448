/*
 * Plays impacts as rumbles on SDL's first haptic device, or passes them to a logger when there is
 * none. open() returns an object in either case: a null device_ is what sends impact() to the log,
 * and subsystem_ tells the destructor whether there is a subsystem to release.
 */
#include "platform/sdl/SdlHaptics.h"

#include <SDL.h>

#include "platform/Log.h"

namespace zg {

std::unique_ptr<SdlHaptics> SdlHaptics::open() {
    std::unique_ptr<SdlHaptics> h(new SdlHaptics());
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::info(cat("haptics: SDL's haptic subsystem cannot start (", SDL_GetError(),
                      "); impacts are logged"));
        return h;
    }
    h->subsystem_ = true;
    if (SDL_NumHaptics() <= 0) {
        Log::info("haptics: no haptic device; impacts are logged");
        return h;
    }
    SDL_Haptic* d = SDL_HapticOpen(0);
    if (!d || SDL_HapticRumbleInit(d) != 0) {
        Log::info(cat("haptics: device '", SDL_HapticName(0), "' cannot rumble (", SDL_GetError(),
                      "); impacts are logged"));
        if (d) SDL_HapticClose(d);
        return h;
    }
    // Set only after rumble has been initialised, so a non-null device_ can be played without
    // further checks.
    h->device_ = d;
    Log::info(cat("haptics: rumbling on '", SDL_HapticName(0), "'"));
    return h;
}

SdlHaptics::~SdlHaptics() {
    if (&Haptics::current() == this) Haptics::setCurrent(nullptr);
    // The device has to be closed while its subsystem is still running.
    if (device_) SDL_HapticClose(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

SdlHaptics::Pulse SdlHaptics::pulseFor(HapticImpact strength) {
    switch (strength) {
        case HapticImpact::Light:
            return kLight;
        case HapticImpact::Medium:
            return kMedium;
        case HapticImpact::Heavy:
            return kHeavy;
    }
    // Only a value outside the three cases above gets here.
    return kLight;
}

void SdlHaptics::impact(HapticImpact strength) {
    sent_.push_back(strength);
    if (!device_) {
        log_.impact(strength);
        return;
    }
    const Pulse p = pulseFor(strength);
    if (SDL_HapticRumblePlay(device_, p.strength, p.milliseconds) != 0)
        Log::warning(cat("haptics: rumble failed: ", SDL_GetError()));
}

}  // namespace zg
