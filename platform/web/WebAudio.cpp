/*
 * Plays clips by passing numbers to the page's script. play() hands out an id, has bufferFor()
 * find or upload the clip's samples, and starts the voice; later calls name it by that id. voices_
 * holds each voice's last parameters until stop().
 */
#include "platform/web/WebAudio.h"

#include "platform/AudioClip.h"
#include "platform/Log.h"

// In platform/web/library.js: the page keeps buffers and voices in tables indexed by the numbers
// held here.
extern "C" {
int zg_audio_open();
void zg_audio_close();
int zg_audio_buffer(const float* samples, int count, int rate);
// Ids cross as double, which holds whole numbers exactly up to 2^53.
int zg_audio_play(double id, int buffer, double gain, double rate, int loop);
void zg_audio_stop(double id);
void zg_audio_set(double id, double gain, double rate);
void zg_audio_master(double gain, int paused);
}

namespace zg {

std::unique_ptr<WebAudio> WebAudio::open() {
    if (!zg_audio_open()) {
        Log::warning("audio: the browser has no Web Audio; the game stays silent");
        return nullptr;
    }
    Log::info("audio: Web Audio (starts at the first tap on the page)");
    return std::unique_ptr<WebAudio>(new WebAudio());
}

WebAudio::~WebAudio() {
    // Uninstalled only if still current, so a back end installed since then stays in place.
    if (&AudioBackend::current() == this) AudioBackend::setCurrent(nullptr);
    zg_audio_close();
}

int WebAudio::bufferFor(const AudioClip& clip) {
    const int* held = buffers_.get(clip, [](const AudioClip& c) -> std::optional<int> {
        return zg_audio_buffer(c.samples().data(), static_cast<int>(c.samples().size()),
                               c.sampleRate());
    });
    return held ? *held : 0;
}

float WebAudio::gainOf(const VoiceParams& p) const { return p.mute ? 0.0f : p.volume; }

AudioBackend::VoiceId WebAudio::play(const AudioClip& clip, const VoiceParams& p) {
    const VoiceId id = next_++;
    voices_[id] = p;
    // A clip without samples still gets an id and an entry, so the caller can update or stop it
    // like any other.
    if (clip.hasSamples())
        zg_audio_play(static_cast<double>(id), bufferFor(clip), gainOf(p), p.pitch, p.loop);
    return id;
}

void WebAudio::stop(VoiceId v) {
    zg_audio_stop(static_cast<double>(v));
    voices_.erase(v);
}

void WebAudio::update(VoiceId v, const VoiceParams& p) {
    auto it = voices_.find(v);
    if (it == voices_.end()) return;
    it->second = p;
    zg_audio_set(static_cast<double>(v), gainOf(p), p.pitch);
}

void WebAudio::setPaused(VoiceId v, bool paused) {
    auto it = voices_.find(v);
    if (it == voices_.end()) return;
    // Pausing sends gain 0 but leaves the entry alone, so resuming finds the volume and mute to
    // send again.
    zg_audio_set(static_cast<double>(v), paused ? 0.0 : gainOf(it->second), it->second.pitch);
}

void WebAudio::setPaused(bool p) {
    AudioBackend::setPaused(p);
    // The page takes volume and pause in one call, so each of the two setters sends both.
    zg_audio_master(masterVolume(), p);
}

void WebAudio::setMasterVolume(float v) {
    AudioBackend::setMasterVolume(v);
    zg_audio_master(masterVolume(), paused());
}

}  // namespace zg
