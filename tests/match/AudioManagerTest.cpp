/*
 * Plays cues through AudioManager and reads what reaches a NullAudioBackend, which records the
 * source, the clip name and whether a play was stopped. SetUp makes that backend current, builds
 * the manager and hands it to the game. A cue sounds only while the game has started and the sound
 * switch is on, so tests that expect sound set both first. The expected clips come from the shared
 * CueSynth bank.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "match/AudioManager.h"
#include "match/CueSynth.h"
#include "platform/AudioClip.h"
#include "platform/NullAudioBackend.h"
#include "scenes/AudioManagerBuilder.h"
#include "support/LogCapture.h"

using namespace zg;

namespace {

// Recorded plays are compared by clip name, so a list of expected clips is reduced to names here.
std::vector<std::string> names(const std::vector<AudioManager::Clip>& clips) {
    std::vector<std::string> out;
    for (const auto& c : clips) out.push_back(c->name());
    return out;
}

class AudioManagerTest : public test::MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        backend.logPlays = false;
        AudioBackend::setCurrent(&backend);
        gm = &start();
        world.beginBatch();
        audio = &AudioManagerBuilder::build(world);
        world.endBatch();
        world.step(kFrame);
        gm->_audioManager = audio;
    }
    void TearDown() override {
        // The backend is a member of this fixture, so the current backend must be reset before the
        // fixture is destroyed, or the pointer would be left dangling.
        AudioBackend::setCurrent(nullptr);
        MatchFixture::TearDown();
    }
    // A rally under way with the sound switch on.
    void rallyWithSound() {
        gm->gameStarted = true;
        gm->allowSoundEffect = 1;
    }

    NullAudioBackend backend;
    GameManager* gm = nullptr;
    AudioManager* audio = nullptr;
};

}  // namespace

TEST_F(AudioManagerTest, EachCuePlaysOneOfItsClipsOnItsOwnSource) {
    rallyWithSound();
    const CueSynth::Bank& bank = CueSynth::bank();
    struct Case {
        const char* cue;
        const char* source;
        std::vector<std::string> clips;
    };
    const Case cases[] = {
        {"tournamentWinSound", "audioSourceWinTournament", {bank.winJingle->name()}},
        {"matchWinSound", "audioSourceWinLose", {bank.pointWhistle->name()}},
        {"wallBounce", "audioSourceWallBounce", {bank.wallKnock->name()}},
        {"jumpSounds", "audioSourceJump", names(bank.jumpWhoosh)},
        {"smatchBall", "audioSourcesmatchBall", names(bank.smashCrack)},
        {"normalHitBall", "audioSourcenormalHitBall", names(bank.hitThump)},
        {"superSmatchBall", "audioSourcesuperSmatchBall", names(bank.smashFinish)},
        {"jumpSoundsVocal", "audioSourceJumpSoundsVocal", names(bank.jumpVocal)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue);
        // Forgets the plays of the previous cue, so that exactly one play is left to check and
        // index 0 belongs to this cue.
        backend.clear();
        audio->PlaySoundEffect(c.cue);
        ASSERT_EQ(backend.plays().size(), 1u);
        EXPECT_EQ(backend.plays()[0].params.source, c.source);
        // Which clip of a list gets drawn is left open, so the check asks only that it belongs to
        // the cue's list.
        EXPECT_NE(std::find(c.clips.begin(), c.clips.end(), backend.plays()[0].clip),
                  c.clips.end());
    }
    // Names match exactly; anything else is dropped.
    backend.clear();
    // These are near misses: another case, a trailing blank, nothing at all, the start of a source
    // name, and a name that is no cue.
    for (const char* cue : {"JumpSounds", "jumpSounds ", "", "audioSource", "loseSound"})
        audio->PlaySoundEffect(cue);
    EXPECT_TRUE(backend.plays().empty());
}

TEST_F(AudioManagerTest, NothingSoundsOutsideARallyOrWithTheSwitchOff) {
    // A new install: the switch is absent from the store and reads as off.
    EXPECT_EQ(gm->allowSoundEffect, 0);
    // The two conditions are tried one at a time before both hold. The backend is not cleared in
    // between, so the single play counted at the end also shows that the two earlier calls added
    // nothing.
    gm->gameStarted = true;
    audio->PlaySoundEffect("matchWinSound");
    EXPECT_TRUE(backend.plays().empty());

    gm->allowSoundEffect = 1;  // the settings switch turned on
    gm->gameStarted = false;
    audio->PlaySoundEffect("matchWinSound");
    EXPECT_TRUE(backend.plays().empty());

    gm->gameStarted = true;
    audio->PlaySoundEffect("matchWinSound");
    EXPECT_EQ(backend.plays().size(), 1u);
}

TEST_F(AudioManagerTest, ACueRestartsOnItsSourceWhileDifferentCuesOverlap) {
    rallyWithSound();
    audio->PlaySoundEffect("normalHitBall");
    audio->PlaySoundEffect("normalHitBall");
    ASSERT_EQ(backend.plays().size(), 2u);
    // Both hits are recorded, but they share one source, so starting the second stops the first.
    EXPECT_TRUE(backend.plays()[0].stopped);
    EXPECT_FALSE(backend.plays()[1].stopped);

    audio->PlaySoundEffect("jumpSounds");
    audio->PlaySoundEffect("matchWinSound");
    // Three voices remain: the second hit, the jump and the whistle. The stopped first hit no
    // longer counts.
    EXPECT_EQ(backend.liveVoices(), 3);
}

TEST_F(AudioManagerTest, TheFinishDrawsFourWaysSoAShortListFavoursItsFirstClip) {
    rallyWithSound();
    audio->superSmatchBall.resize(3);
    int first = 0;
    constexpr int kPlays = 800;
    for (int i = 0; i < kPlays; ++i) {
        audio->PlaySoundEffect("superSmatchBall");
        // The index kept by the manager must already be inside the shortened list, because it is
        // what picks the clip.
        ASSERT_LT(audio->supersmatchBallint, 3);
        if (backend.plays().back().clip == audio->superSmatchBall[0]->name()) ++first;
    }
    // The draw has four equally likely results for three clips, and the one without a clip goes to
    // the first. That clip gets 1/4 + 1/4 = 1/2, about 400 of 800 plays, while an even draw over
    // three would give about 0.33 and fall outside the margin.
    EXPECT_NEAR(static_cast<double>(first) / kPlays, 0.5, 0.06);

    // An empty list is caught and reported; nothing plays.
    audio->superSmatchBall.clear();
    backend.clear();
    test::LogCapture log;
    audio->PlaySoundEffect("superSmatchBall");
    EXPECT_TRUE(backend.plays().empty());
    EXPECT_TRUE(log.contains("erro sound"));
}

TEST_F(AudioManagerTest, ClipsAreMadeOnceAndAreShortAudibleSounds) {
    // Kept so that the clip of a second manager can be compared with it as the same object, not
    // merely as an equal sound.
    const AudioManager::Clip firstJump = audio->jumpSounds.at(0);
    world.beginBatch();
    AudioManager& again = AudioManagerBuilder::build(world);
    world.endBatch();
    EXPECT_EQ(again.jumpSounds.at(0), firstJump);  // shared, not rebuilt

    const CueSynth::Bank& b = CueSynth::bank();
    std::vector<AudioManager::Clip> all{b.wallKnock, b.pointWhistle, b.winJingle};
    for (const auto* list :
         {&b.jumpWhoosh, &b.jumpVocal, &b.hitThump, &b.smashCrack, &b.smashFinish})
        all.insert(all.end(), list->begin(), list->end());
    for (const auto& c : all) {
        SCOPED_TRACE(c->name());
        // Stops here for a clip without samples, since front() and back() below must not be called
        // on an empty list.
        ASSERT_TRUE(c->hasSamples());
        EXPECT_GT(c->length(), 0.05f);
        EXPECT_LT(c->length(), 2.0f);
        float peak = 0;
        for (float v : c->samples()) peak = std::max(peak, std::abs(v));
        // Silence would pass the upper limit and the checks on both ends, so this lower limit is
        // what shows that there is something to hear.
        EXPECT_GT(peak, 0.2f);
        EXPECT_LE(peak, 0.8f);  // headroom for cues that overlap
        // Starts and ends quietly, so cuts and restarts do not click.
        EXPECT_LT(std::abs(c->samples().front()), 0.01f);
        EXPECT_LT(std::abs(c->samples().back()), 0.01f);
    }
}
