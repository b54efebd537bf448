/*
 * Starts voices on the current back end and keeps a clock for each, so the source itself decides
 * when a clip has ended. play() and playOneShot() record a voice's id and length; Update() then
 * runs advance() with unscaled time, which sends changed settings on, moves the clocks and stops
 * voices that have reached their length. One-shots neither loop nor follow pause().
 */
#include "platform/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioClip.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace zg {

AudioBackend::VoiceParams AudioSource::params(const Voice& v, bool oneShot) const {
    AudioBackend::VoiceParams p;
    // A one-shot's scale may lift the product past 1: volume 0.8 with scale 1.5 gives 1.2, sent as
    // 1.
    p.volume = std::clamp(volume * v.volumeScale, 0.0f, 1.0f);
    p.pitch = pitch;
    p.loop = v.loop;
    p.mute = mute;
    p.oneShot = oneShot;
    p.source = gameObject().name();
    return p;
}

void AudioSource::play() {
    AudioBackend& b = AudioBackend::current();
    if (main_.id) b.stop(main_.id);
    main_ = {};
    paused_ = false;
    if (!clip) {
        Log::warning(cat("audio source on '", gameObject().name(), "': play() without a clip"));
        return;
    }
    main_.length = clip->length();
    main_.loop = loop;
    main_.id = b.play(*clip, params(main_, false));
    lastVolume_ = volume, lastPitch_ = pitch, lastMute_ = mute;
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
    if (!c) {
        Log::warning(cat("audio source on '", gameObject().name(), "': one-shot without a clip"));
        return;
    }
    Voice v;
    v.length = c->length();
    v.volumeScale = volumeScale;
    v.id = AudioBackend::current().play(*c, params(v, true));
    oneShots_.push_back(v);
}

void AudioSource::stopAll() {
    AudioBackend& b = AudioBackend::current();
    if (main_.id) b.stop(main_.id);
    for (const Voice& v : oneShots_) b.stop(v.id);
    main_ = {};
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::stop() { stopAll(); }

void AudioSource::pause() {
    // Needs a main voice, so paused_ being set implies a non-zero main_.id and unPause() can use
    // the id unchecked.
    if (!main_.id || paused_) return;
    paused_ = true;
    AudioBackend::current().setPaused(main_.id, true);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    AudioBackend::current().setPaused(main_.id, false);
}

void AudioSource::advance(float dt) {
    AudioBackend& b = AudioBackend::current();
    // While the back end is paused the clocks stand still and changed settings wait.
    if (b.paused() || dt <= 0) return;
    if (volume != lastVolume_ || pitch != lastPitch_ || mute != lastMute_) {
        if (main_.id) b.update(main_.id, params(main_, false));
        for (const Voice& v : oneShots_) b.update(v.id, params(v, true));
        lastVolume_ = volume, lastPitch_ = pitch, lastMute_ = mute;
    }
    // A negative pitch still moves the clock forward, so the clip reaches its end.
    const float step = dt * std::abs(pitch);
    if (main_.id && !paused_) {
        main_.time += step;
        if (main_.time >= main_.length) {
            if (main_.loop && main_.length > 0) {
                // Keeps the overshoot: 2.3 s into a 2 s loop becomes 0.3 s. A zero-length loop
                // takes the other branch, as fmod by zero gives NaN.
                main_.time = std::fmod(main_.time, main_.length);
            } else {
                b.stop(main_.id);
                main_ = {};
            }
        }
    }
    for (Voice& v : oneShots_) v.time += step;
    // The predicate also stops the voice; erase_if calls it once for each element, so no voice is
    // stopped twice.
    std::erase_if(oneShots_, [&](const Voice& v) {
        if (v.time < v.length) return false;
        b.stop(v.id);
        return true;
    });
}

void AudioSource::Update() { advance(world().time().unscaledDeltaTime()); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::OnDisable() { stopAll(); }
void AudioSource::OnDestroy() { stopAll(); }

}  // namespace zg
