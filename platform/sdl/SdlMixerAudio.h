#pragma once
// The desktop audio back end: plays AudioClip samples through SDL2_mixer. Each clip is converted
// once, on its first play, to the opened device's rate, format and channel count and kept as a
// mixer chunk until the back end closes; each voice takes a free mixer channel. Pitch is not
// applied (the mixer has no rate control); silent clips make voices that play nothing.
// open() starts SDL's audio; the caller owns the back end, installs it with
// AudioBackend::setCurrent() and destroys it after the world's last sound has stopped (closing
// it also uninstalls it).
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/AudioClipCache.h"

struct Mix_Chunk;

namespace zg {

class SdlMixerAudio : public AudioBackend {
public:
    // The device as opened.
    struct Spec {
        int rate = 0;      // samples per second
        int format = 0;    // SDL audio format code
        int channels = 0;  // 1 mono, 2 stereo
        std::string driver;
    };

    // Opens the default device; with none, retries on SDL's dummy driver (logged); nullptr (with
    // a warning) if that fails too.
    static std::unique_ptr<SdlMixerAudio> open();
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    VoiceId play(const AudioClip& clip, const VoiceParams& p) override;
    void stop(VoiceId v) override;
    void update(VoiceId v, const VoiceParams& p) override;
    void setPaused(VoiceId v, bool paused) override;
    void setPaused(bool p) override;
    void setMasterVolume(float v) override;

    const Spec& spec() const { return spec_; }
    // Voices the mixer is still sounding.
    int playingVoices() const;
    // Clips converted so far.
    int cachedClips() const { return static_cast<int>(chunks_.size()); }

private:
    SdlMixerAudio();
    static bool tryOpen(Spec& spec);
    Mix_Chunk* chunkFor(const AudioClip& clip);
    std::optional<Mix_Chunk*> convert(const AudioClip& clip) const;
    int channelOf(VoiceId v) const;
    void applyVolume(int channel, const VoiceParams& p) const;

    struct Live {
        VoiceParams params;
        int channel = -1;  // -1: a silent clip's voice
        bool paused = false;
    };

    Spec spec_;
    AudioClipCache<Mix_Chunk*> chunks_;
    std::unordered_map<VoiceId, Live> voices_;
    std::vector<VoiceId> channelVoice_;  // which voice last took each mixer channel
    VoiceId next_ = 1;
    long long sounded_ = 0;  // voices that reached a mixer channel, for the closing line
    bool warnedPitch_ = false;
};

}  // namespace zg
