#pragma once
// Where sounds are heard. AudioSource components start and stop voices through the installed back
// end; the back end mixes them (SDL2_mixer) or, headless, only records them. One back end serves
// the process: setCurrent() installs one the caller keeps alive; with none installed a built-in
// NullAudioBackend is used. Master volume and pause (the settings' sound switch) live here too.
#include <cstdint>
#include <string>

namespace zg {

class AudioClip;

class AudioBackend {
public:
    using VoiceId = uint64_t;  // 0 is never a voice
    struct VoiceParams {
        float volume = 1.0f;  // 0..1, before the master volume
        float pitch = 1.0f;   // playback rate
        bool loop = false;
        bool mute = false;
        bool oneShot = false;
        std::string source;  // the playing object's name, for logs
    };

    virtual ~AudioBackend() = default;
    virtual VoiceId play(const AudioClip& clip, const VoiceParams& p) = 0;
    virtual void stop(VoiceId v) = 0;
    // Volume, pitch or mute changed on a playing voice.
    virtual void update(VoiceId v, const VoiceParams& p) = 0;
    virtual void setPaused(VoiceId v, bool paused) = 0;

    // Listener-wide: 0..1 multiplies every voice; pause holds every voice.
    float masterVolume() const { return masterVolume_; }
    virtual void setMasterVolume(float v);
    bool paused() const { return paused_; }
    virtual void setPaused(bool p) { paused_ = p; }

    static AudioBackend& current();
    // nullptr restores the built-in null back end.
    static void setCurrent(AudioBackend* b);

private:
    float masterVolume_ = 1.0f;
    bool paused_ = false;
};

}  // namespace zg
