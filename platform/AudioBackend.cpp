/*
 * Picks the back end that sounds go to, falling back to the null one when none is installed, and
 * limits the master volume.
 */
#include "platform/AudioBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/NullAudioBackend.h"
#include "platform/WorldLocal.h"

namespace zg {

namespace {
WorldService<AudioBackend> gCurrent;
// The null back end records what was played.
WorldFallback<NullAudioBackend> gFallback;
}  // namespace

void AudioBackend::setMasterVolume(float v) {
    // 1.5 becomes 1 and -0.2 becomes 0; NaN or infinity gives full volume.
    masterVolume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}

AudioBackend& AudioBackend::current() {
    AudioBackend* b = gCurrent.get();
    return b ? *b : gFallback.get();
}

void AudioBackend::setCurrent(AudioBackend* b) { gCurrent.install(b); }

}  // namespace zg
