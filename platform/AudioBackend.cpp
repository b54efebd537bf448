#include "platform/AudioBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/NullAudioBackend.h"

namespace zg {

namespace {
AudioBackend* gCurrent = nullptr;
}  // namespace

void AudioBackend::setMasterVolume(float v) {
    masterVolume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}

AudioBackend& AudioBackend::current() {
    static NullAudioBackend fallback;
    return gCurrent ? *gCurrent : fallback;
}

void AudioBackend::setCurrent(AudioBackend* b) { gCurrent = b; }

}  // namespace zg
