/*
 * Turns a cue name into a clip playing on that cue's source. PlaySoundEffect checks the game state
 * first, then sends single-clip cues to playClip and most list cues through playVariant, which
 * draws an index, plays that clip and hands the index back to be stored. The check reads the
 * shared GameManager on each call, so a change there counts from the next cue.
 */
#include "match/AudioManager.h"

#include "match/GameManager.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace zg {

void AudioManager::Start() {
    jumpSound = 0;
    jumpSoundVocal = 0;
    normalHitBallInt = 0;
    smatchBallint = 0;
    supersmatchBallint = 0;
}

bool AudioManager::soundAllowed() const {
    const GameManager* gm = GameManager::_theGamemanagerInstance.get();
    return gm && gm->gameStarted && gm->allowSoundEffect != 0;
}

void AudioManager::playClip(const Clip& clip, const Ref<AudioSource>& source,
                            const std::string& cue) {
    AudioSource* src = source.get();
    if (!src || !clip) {
        Log::warning(cat("sound cue ", cue, ": ", src ? "no clip" : "no audio source"));
        return;
    }
    // The clip is swapped in before play because the variants of a cue share one source.
    src->clip = clip;
    src->play();
}

int AudioManager::playVariant(const std::vector<Clip>& clips, const Ref<AudioSource>& source,
                              const std::string& cue) {
    if (clips.empty()) {
        Log::warning(cat("sound cue ", cue, ": no clips"));
        return 0;
    }
    // The upper bound is exclusive, so three clips give 0, 1 or 2. The draw needs the empty check
    // above, as an empty list has no index to give.
    const int i = world().random().range(0, static_cast<int>(clips.size()));
    playClip(clips[static_cast<size_t>(i)], source, cue);
    return i;
}

void AudioManager::PlaySoundEffect(const std::string& soundEffect) {
    if (!soundAllowed()) return;
    if (soundEffect == "tournamentWinSound") {
        playClip(tournamentWinSound, audioSourceWinTournament, soundEffect);
    } else if (soundEffect == "matchWinSound") {
        playClip(matchWinSound, audioSourceWinLose, soundEffect);
    } else if (soundEffect == "wallBounce") {
        playClip(wallBounce, audioSourceWallBounce, soundEffect);
    } else if (soundEffect == "jumpSounds") {
        jumpSound = playVariant(jumpSounds, audioSourceJump, soundEffect);
    } else if (soundEffect == "smatchBall") {
        smatchBallint = playVariant(smatchBall, audioSourcesmatchBall, soundEffect);
    } else if (soundEffect == "normalHitBall") {
        normalHitBallInt = playVariant(normalHitBall, audioSourcenormalHitBall, soundEffect);
    } else if (soundEffect == "superSmatchBall") {
        // Four draws whatever the list holds; a draw past the end falls back to the first clip.
        int i = world().random().range(0, 4);
        // With three clips, draws 0 to 3 become 0, 1, 2, 0, so the first is twice as likely as the
        // others; a fifth clip would not be drawn.
        if (i >= static_cast<int>(superSmatchBall.size())) i = 0;
        supersmatchBallint = i;
        // The empty test must come first, since i is 0 for an empty list and would index past its
        // end.
        if (superSmatchBall.empty() || !superSmatchBall[static_cast<size_t>(i)] ||
            !audioSourcesuperSmatchBall) {
            Log::warning("erro sound");
            return;
        }
        playClip(superSmatchBall[static_cast<size_t>(i)], audioSourcesuperSmatchBall, soundEffect);
    } else if (soundEffect == "jumpSoundsVocal") {
        jumpSoundVocal = playVariant(jumpSoundsVocal, audioSourceJumpSoundsVocal, soundEffect);
    }
}

}  // namespace zg
