#pragma once
// The browser audio back end: the same synthesised clips, played through the page's Web Audio
// context. Each clip becomes an AudioBuffer on its first play (kept until the back end closes);
// each voice is a buffer source through its own gain node, so volume, pitch (the playback rate),
// mute, pause and the master volume all apply. Browsers start audio only after a gesture on the
// page: the context resumes at the first tap or key, and sounds asked for before it are skipped.
// The caller owns it, installs it with AudioBackend::setCurrent() and destroys it after the
// world's last sound has stopped (destroying it uninstalls it).
#include <memory>
#include <unordered_map>

#include "platform/AudioBackend.h"
#include "platform/AudioClipCache.h"

namespace zg {

class WebAudio : public AudioBackend {
public:
    // nullptr (logged) when the browser has no Web Audio.
    static std::unique_ptr<WebAudio> open();
    ~WebAudio() override;
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    VoiceId play(const AudioClip& clip, const VoiceParams& p) override;
    void stop(VoiceId v) override;
    void update(VoiceId v, const VoiceParams& p) override;
    void setPaused(VoiceId v, bool paused) override;
    void setPaused(bool p) override;
    void setMasterVolume(float v) override;

private:
    WebAudio() = default;
    int bufferFor(const AudioClip& clip);
    float gainOf(const VoiceParams& p) const;

    AudioClipCache<int> buffers_;  // the page's AudioBuffer numbers
    std::unordered_map<VoiceId, VoiceParams> voices_;
    VoiceId next_ = 1;
};

}  // namespace zg
