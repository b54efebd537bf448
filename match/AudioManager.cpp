#include "match/AudioManager.h"

#include "platform/Log.h"

namespace zg {

void AudioManager::PlaySoundEffect(const std::string& soundEffect) {
    lastCue = soundEffect;
    Log::info(cat("sound cue ", soundEffect));
}

}  // namespace zg
