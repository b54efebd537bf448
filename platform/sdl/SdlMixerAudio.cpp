/*
 * Plays clips as voices on a fixed set of SDL2_mixer channels. play() gets the clip's converted
 * chunk, finds a free channel and records the link both ways: voices_ maps a voice to its channel,
 * and channelVoice_ maps a channel to the voice that last took it. The other calls go through
 * channelOf(), which trusts a link only when both sides agree, so a late call on a finished voice
 * cannot touch the sound that replaced it. Pausing and volume each exist per voice and for the
 * whole back end, and every change combines the two.
 */
#include "platform/sdl/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/AudioClip.h"
#include "platform/Log.h"

namespace zg {

namespace {
constexpr int kMixChannels = 32;  // voices heard at once
constexpr int kBufferFrames = 1024;
}  // namespace

bool SdlMixerAudio::tryOpen(Spec& spec) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(cat("audio: SDL audio cannot start: ", SDL_GetError()));
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        Log::warning(cat("audio: no device opens: ", Mix_GetError()));
        // Undoes the init above, so that a second attempt from open() can start the subsystem
        // again with another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may open with a rate or channel count other than the one asked for; convert()
    // needs the real values.
    Uint16 format = 0;
    Mix_QuerySpec(&spec.rate, &format, &spec.channels);
    spec.format = format;
    const char* driver = SDL_GetCurrentAudioDriver();
    spec.driver = driver ? driver : "?";
    return true;
}

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open() {
    std::unique_ptr<SdlMixerAudio> a(new SdlMixerAudio());
    if (!tryOpen(a->spec_)) {
        const char* named = SDL_getenv("SDL_AUDIODRIVER");
        // The dummy driver was already the one that failed, so trying it again would gain nothing.
        if (named && std::strcmp(named, "dummy") == 0) {
            Log::warning("audio: the dummy driver does not open either; sound is off");
            return nullptr;
        }
        Log::warning("audio: no audio device; falling back to SDL_AUDIODRIVER=dummy (silent)");
        // The final 1 overwrites a driver named in the environment; SDL reads the variable when
        // tryOpen() starts audio again.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!tryOpen(a->spec_)) {
            Log::warning("audio: the dummy driver does not open either; sound is off");
            return nullptr;
        }
    }
    Mix_AllocateChannels(kMixChannels);
    // One slot for each mixer channel, indexed by channel number; 0 means no voice, as voice ids
    // start at 1.
    a->channelVoice_.assign(kMixChannels, 0);
    Log::info(cat("audio: SDL2_mixer on '", a->spec_.driver, "', ", a->spec_.rate, " Hz, ",
                  a->spec_.channels, " channels"));
    return a;
}

SdlMixerAudio::~SdlMixerAudio() {
    if (&AudioBackend::current() == this) AudioBackend::setCurrent(nullptr);
    Log::info(cat("audio: ", sounded_, " sounds played from ", chunks_.size(), " clips"));
    // The order matters: channels stop before the chunks they read are freed, and the chunks are
    // freed while the mixer is still open.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlMixerAudio::SdlMixerAudio() : chunks_([](Mix_Chunk*& c) { Mix_FreeChunk(c); }) {}

// A null result is not an error for play(), which then makes a voice without a channel.
Mix_Chunk* SdlMixerAudio::chunkFor(const AudioClip& clip) {
    Mix_Chunk** held = chunks_.get(clip, [this](const AudioClip& c) { return convert(c); });
    return held ? *held : nullptr;
}

std::optional<Mix_Chunk*> SdlMixerAudio::convert(const AudioClip& clip) const {
    const std::vector<float>& s = clip.samples();
    SDL_AudioCVT cvt;
    // Clips are mono float samples; the target is whatever format the device opened with.
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.sampleRate(),
                          static_cast<SDL_AudioFormat>(spec_.format),
                          static_cast<Uint8>(spec_.channels), spec_.rate) < 0) {
        Log::warning(cat("audio: clip '", clip.name(), "' cannot be converted: ", SDL_GetError()));
        return std::nullopt;
    }
    cvt.len = static_cast<int>(s.size() * sizeof(float));
    // SDL converts in place, so the buffer must hold the largest stage, len_mult times the input.
    // For example, one second of mono float at 22050 Hz is 88200 bytes and becomes about 176400
    // bytes as 16-bit stereo at 44100 Hz.
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(cvt.len) * cvt.len_mult));
    if (!cvt.buf) return std::nullopt;
    std::memcpy(cvt.buf, s.data(), static_cast<size_t>(cvt.len));
    if (SDL_ConvertAudio(&cvt) != 0) {
        Log::warning(cat("audio: clip '", clip.name(), "' conversion failed: ", SDL_GetError()));
        SDL_free(cvt.buf);
        return std::nullopt;
    }
    // The chunk and its buffer both come from SDL_malloc, to match the way Mix_FreeChunk releases
    // them.
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) {
        SDL_free(cvt.buf);
        return std::nullopt;
    }
    chunk->allocated = 1;  // Mix_FreeChunk frees the buffer too
    chunk->abuf = cvt.buf;
    // The converted length, not the size of the allocation, which may be larger.
    chunk->alen = static_cast<Uint32>(cvt.len_cvt);
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

// Gives -1 for an unknown voice, one without a channel, or one whose channel has been taken over.
// If voice 3 ends on channel 0 and voice 7 then starts there, channelVoice_[0] is 7 and
// channelOf(3) is -1. A finished voice keeps its channel until another takes it.
int SdlMixerAudio::channelOf(VoiceId v) const {
    auto it = voices_.find(v);
    if (it == voices_.end() || it->second.channel < 0) return -1;
    const int ch = it->second.channel;
    return channelVoice_[static_cast<size_t>(ch)] == v ? ch : -1;
}

void SdlMixerAudio::applyVolume(int channel, const VoiceParams& p) const {
    // Volume 0.5 under a master volume of 0.5 gives 0.25, which is 32 of the mixer's 128 steps.
    const float v = p.mute ? 0.0f : std::clamp(p.volume, 0.0f, 1.0f) * masterVolume();
    Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

// Returns a new id even when nothing sounds, so the caller can treat all voices alike. The entry
// in voices_ stays until stop(), also after the sound has ended.
AudioBackend::VoiceId SdlMixerAudio::play(const AudioClip& clip, const VoiceParams& p) {
    const VoiceId id = next_++;
    Live live{p, -1, false};
    if (p.pitch != 1.0f && !warnedPitch_) {
        warnedPitch_ = true;
        Log::info(cat("audio: pitch ", p.pitch, " on '", p.source, "' plays at normal pitch"));
    }
    Mix_Chunk* chunk = clip.hasSamples() ? chunkFor(clip) : nullptr;
    if (chunk) {
        // A free channel takes the voice's volume before it sounds.
        int ch = 0;
        while (ch < kMixChannels && Mix_Playing(ch)) ++ch;
        if (ch == kMixChannels) {
            Log::warning(
                cat("audio: all ", kMixChannels, " channels busy; '", clip.name(), "' is dropped"));
        } else {
            applyVolume(ch, p);
            if (Mix_PlayChannel(ch, chunk, p.loop ? -1 : 0) < 0) {
                Log::warning(cat("audio: '", clip.name(), "' does not play: ", Mix_GetError()));
            } else {
                channelVoice_[static_cast<size_t>(ch)] = id;
                live.channel = ch;
                ++sounded_;
                // A voice started while the whole back end is paused waits for setPaused(false);
                // its own paused flag stays false, so that call resumes it.
                if (paused()) Mix_Pause(ch);
            }
        }
    }
    voices_[id] = live;
    return id;
}

void SdlMixerAudio::stop(VoiceId v) {
    const int ch = channelOf(v);
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoice_[static_cast<size_t>(ch)] = 0;
    }
    voices_.erase(v);
}

void SdlMixerAudio::update(VoiceId v, const VoiceParams& p) {
    auto it = voices_.find(v);
    if (it == voices_.end()) return;
    it->second.params = p;
    const int ch = channelOf(v);
    if (ch >= 0) applyVolume(ch, p);
}

void SdlMixerAudio::setPaused(VoiceId v, bool p) {
    auto it = voices_.find(v);
    if (it == voices_.end()) return;
    // Kept even when no channel is touched, because the back end's resume reads it.
    it->second.paused = p;
    const int ch = channelOf(v);
    if (ch < 0) return;
    if (p) {
        Mix_Pause(ch);
    } else if (!paused()) {
        Mix_Resume(ch);
    }
}

// Resuming skips voices that were paused on their own; they wait for their own resume call.
void SdlMixerAudio::setPaused(bool p) {
    AudioBackend::setPaused(p);
    for (const auto& [id, live] : voices_) {
        const int ch = channelOf(id);
        if (ch < 0) continue;
        if (p) {
            Mix_Pause(ch);
        } else if (!live.paused) {
            Mix_Resume(ch);
        }
    }
}

void SdlMixerAudio::setMasterVolume(float v) {
    // The base class takes the new value first, since applyVolume() reads it back through
    // masterVolume().
    AudioBackend::setMasterVolume(v);
    for (const auto& [id, live] : voices_) {
        const int ch = channelOf(id);
        if (ch >= 0) applyVolume(ch, live.params);
    }
}

int SdlMixerAudio::playingVoices() const {
    int n = 0;
    for (const auto& [id, live] : voices_) {
        const int ch = channelOf(id);
        // Mix_Playing stays true for a paused channel, hence the second test.
        if (ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch)) ++n;
    }
    return n;
}

}  // namespace zg
