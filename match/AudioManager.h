#pragma once
// Sound cues by name. Stand-in until the audio cues land: logs the cue it was asked for.
#include <string>

#include "platform/Component.h"

namespace zg {

class AudioManager : public Component {
public:
    std::string lastCue;

    void PlaySoundEffect(const std::string& soundEffect);
};

}  // namespace zg
