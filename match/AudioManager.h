#pragma once
// The game's sound effects, played by cue name. Each cue has its own AudioSource, so different
// cues overlap while a new play of a cue cuts off its previous play. Cues sound only during a
// rally and with the settings' sound switch on (the controller's allowSoundEffect). Clips and
// sources are scene data: the match scene fills them with the synthesised clips (CueSynth).
// Lives on its own object in the match scene; the controller holds it in _audioManager.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {

class AudioClip;
class AudioSource;

class AudioManager : public Component {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    std::vector<Clip> jumpSounds;
    std::vector<Clip> jumpSoundsVocal;
    std::vector<Clip> normalHitBall;
    std::vector<Clip> smatchBall;
    std::vector<Clip> superSmatchBall;
    Clip wallBounce;
    Clip matchWinSound;
    Clip tournamentWinSound;

    Ref<AudioSource> audioSourceJump;
    Ref<AudioSource> audioSourceJumpSoundsVocal;
    Ref<AudioSource> audioSourcenormalHitBall;
    Ref<AudioSource> audioSource;  // reserved; no cue plays on it
    Ref<AudioSource> audioSourcesmatchBall;
    Ref<AudioSource> audioSourcesuperSmatchBall;
    Ref<AudioSource> audioSourceWallBounce;
    Ref<AudioSource> audioSourceWinLose;
    Ref<AudioSource> audioSourceWinTournament;

    bool allowSound = true;  // kept for the scene data; the switch lives on the controller

    // The variant last drawn for each list cue.
    int jumpSound = 0;
    int jumpSoundVocal = 0;
    int normalHitBallInt = 0;
    int smatchBallint = 0;
    int supersmatchBallint = 0;

    void Start() override;

    // Plays the named cue; an unknown name, no rally or sound off plays nothing.
    void PlaySoundEffect(const std::string& soundEffect);

private:
    // Puts a uniformly drawn variant of `clips` on `source`; returns the index drawn.
    int playVariant(const std::vector<Clip>& clips, const Ref<AudioSource>& source,
                    const std::string& cue);
    void playClip(const Clip& clip, const Ref<AudioSource>& source, const std::string& cue);
    bool soundAllowed() const;
};

}  // namespace zg
