/*
 * Stands in for real playback by appending one record per play() to plays_; later calls look their
 * record up by voice id and change it in place. Stopped voices stay in the list, so playCount()
 * covers them while liveVoices() does not.
 */
#include "platform/NullAudioBackend.h"

#include <algorithm>

#include "platform/AudioClip.h"
#include "platform/Log.h"

namespace zg {

AudioBackend::VoiceId NullAudioBackend::play(const AudioClip& clip, const VoiceParams& p) {
    const VoiceId id = next_++;
    plays_.push_back({id, clip.name(), p, false});
    if (logPlays)
        Log::info(cat("audio: ", p.oneShot ? "one-shot " : "play ", clip.name(), " on '", p.source,
                      "' volume ", p.volume, p.loop ? " loop" : "", p.mute ? " muted" : ""));
    return id;
}

// The pointer leads into plays_, so it holds only until the next play() or clear(). An unknown
// voice gives nullptr, which stop() and update() ignore.
NullAudioBackend::Record* NullAudioBackend::find(VoiceId v) {
    for (Record& r : plays_)
        if (r.voice == v) return &r;
    return nullptr;
}

void NullAudioBackend::stop(VoiceId v) {
    if (Record* r = find(v)) r->stopped = true;
}

void NullAudioBackend::update(VoiceId v, const VoiceParams& p) {
    if (Record* r = find(v)) r->params = p;
}

// One-shots count as live too until stop() marks them.
int NullAudioBackend::liveVoices() const {
    return static_cast<int>(
        std::count_if(plays_.begin(), plays_.end(), [](const Record& r) { return !r.stopped; }));
}

int NullAudioBackend::playCount(const std::string& clip) const {
    return static_cast<int>(std::count_if(plays_.begin(), plays_.end(),
                                          [&](const Record& r) { return r.clip == clip; }));
}

}  // namespace zg
