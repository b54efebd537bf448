#pragma once
// The headless audio back end: plays nothing, records every voice started and stopped, and logs
// each play at info level. Tests read plays() and live voices.
#include <string>
#include <vector>

#include "platform/AudioBackend.h"

namespace zg {

class NullAudioBackend : public AudioBackend {
public:
    struct Record {
        VoiceId voice;
        std::string clip;
        VoiceParams params;
        bool stopped = false;
    };

    VoiceId play(const AudioClip& clip, const VoiceParams& p) override;
    void stop(VoiceId v) override;
    void update(VoiceId v, const VoiceParams& p) override;
    void setPaused(VoiceId, bool) override {}
    using AudioBackend::setPaused;

    const std::vector<Record>& plays() const { return plays_; }
    int liveVoices() const;
    int playCount(const std::string& clip) const;
    void clear() { plays_.clear(); }
    // Whether plays are written to the log (on by default).
    bool logPlays = true;

private:
    Record* find(VoiceId v);
    std::vector<Record> plays_;
    VoiceId next_ = 1;
};

}  // namespace zg
