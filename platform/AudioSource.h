#pragma once
// Plays clips for its object through the current AudioBackend. play() starts `clip` from the
// start and cuts this source's previous play; playOneShot() layers a clip over whatever plays;
// stop() ends both. Playback time advances by the frame's real time times pitch (the game's slow
// motion does not stretch sounds); a non-looping clip ends on its own at its length.
// Volume, pitch and mute changes reach the playing voices at the next frame. Disabling or
// destroying the source stops it. playOnAwake (off by default) plays `clip` when enabled.
// Owned by its GameObject; shares its clips.
#include <memory>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/Component.h"

namespace zg {

class AudioClip;

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void play();
    void Play() { play(); }
    void playOneShot(std::shared_ptr<const AudioClip> c, float volumeScale = 1.0f);
    void PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale = 1.0f) {
        playOneShot(std::move(c), volumeScale);
    }
    void stop();
    void Stop() { stop(); }
    void pause();
    void unPause();

    // The main clip is playing (one-shots not counted; paused is not playing).
    bool isPlaying() const { return main_.id != 0 && !paused_; }
    // Seconds into the main clip.
    float time() const { return main_.time; }
    int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Advances playback by dt seconds of real time; Update calls it.
    void advance(float dt);

private:
    struct Voice {
        AudioBackend::VoiceId id = 0;
        float time = 0;
        float length = 0;
        float volumeScale = 1.0f;
        bool loop = false;
    };
    AudioBackend::VoiceParams params(const Voice& v, bool oneShot) const;
    void stopAll();

    Voice main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    float lastVolume_ = 1.0f, lastPitch_ = 1.0f;
    bool lastMute_ = false;
};

}  // namespace zg
