/*
 * Builds the sound player in one pass: the manager's object, its clips from the shared bank, then
 * an AudioSource with its own volume for each source field. The sources are children of the
 * manager's object, and the manager holds a Ref to each.
 */
#include "scenes/AudioManagerBuilder.h"

#include "match/AudioManager.h"
#include "match/CueSynth.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace zg {

namespace {

// One object per source keeps a cue's level apart from the others: setting the jump's 0.6 leaves
// the smash at 1.0. The local reference becomes a Ref on return, which is what the manager's
// fields store.
Ref<AudioSource> source(World& w, GameObject& parent, const char* name, float volume) {
    auto& s = w.createObject(name, &parent).addComponent<AudioSource>();
    s.volume = volume;
    return s;
}

}  // namespace

AudioManager& AudioManagerBuilder::build(World& w) {
    GameObject& obj = w.createObject("AudioManager");
    auto& audio = obj.addComponent<AudioManager>();
    const CueSynth::Bank& bank = CueSynth::bank();
    audio.jumpSounds = bank.jumpWhoosh;
    audio.jumpSoundsVocal = bank.jumpVocal;
    audio.normalHitBall = bank.hitThump;
    audio.smatchBall = bank.smashCrack;
    audio.superSmatchBall = bank.smashFinish;
    audio.wallBounce = bank.wallKnock;
    audio.matchWinSound = bank.pointWhistle;
    audio.tournamentWinSound = bank.winJingle;

    // Levels: hits and smashes lead, the jump's air and the wall sit under them.
    audio.audioSourceJump = source(w, obj, "audioSourceJump", 0.6f);
    audio.audioSourceJumpSoundsVocal = source(w, obj, "audioSourceJumpSoundsVocal", 0.7f);
    audio.audioSourcenormalHitBall = source(w, obj, "audioSourcenormalHitBall", 0.9f);
    audio.audioSource = source(w, obj, "audioSource", 1.0f);
    audio.audioSourcesmatchBall = source(w, obj, "audioSourcesmatchBall", 1.0f);
    audio.audioSourcesuperSmatchBall = source(w, obj, "audioSourcesuperSmatchBall", 1.0f);
    audio.audioSourceWallBounce = source(w, obj, "audioSourceWallBounce", 0.6f);
    audio.audioSourceWinLose = source(w, obj, "audioSourceWinLose", 0.8f);
    audio.audioSourceWinTournament = source(w, obj, "audioSourceWinTournament", 0.9f);
    return audio;
}

}  // namespace zg
