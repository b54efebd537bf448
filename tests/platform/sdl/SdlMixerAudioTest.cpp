#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/World.h"
#include "platform/sdl/SdlMixerAudio.h"

using namespace zg;

namespace {

class SdlMixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // no real device in tests
        audio = SdlMixerAudio::open();
        if (!audio) GTEST_SKIP() << "SDL2_mixer cannot open even the dummy audio driver here";
        AudioBackend::setCurrent(audio.get());
    }
    void TearDown() override { AudioBackend::setCurrent(nullptr); }

    std::unique_ptr<SdlMixerAudio> audio;
    // A clip at a rate unlike the device's, so it has to be converted.
    std::shared_ptr<const AudioClip> tone = AudioClip::tone("Tone", 440, 2.0f, 0.5f, 22050);
};

}  // namespace

TEST_F(SdlMixerAudioTest, OpensAndPlaysConvertedClipsOnSources) {
    EXPECT_GT(audio->spec().rate, 0);
    EXPECT_GT(audio->spec().channels, 0);

    World world;
    auto& a = world.createObject("A").addComponent<AudioSource>();
    auto& b = world.createObject("B").addComponent<AudioSource>();
    a.clip = tone;
    b.clip = tone;
    a.play();
    EXPECT_EQ(audio->playingVoices(), 1);
    a.play();  // a restart cuts the first play
    EXPECT_EQ(audio->playingVoices(), 1);
    b.play();
    a.playOneShot(tone);
    EXPECT_EQ(audio->playingVoices(), 3);
    EXPECT_EQ(audio->cachedClips(), 1);  // converted once, shared by every voice

    audio->setPaused(true);
    EXPECT_EQ(audio->playingVoices(), 0);
    audio->setPaused(false);
    EXPECT_EQ(audio->playingVoices(), 3);

    a.stop();
    EXPECT_EQ(audio->playingVoices(), 1);
    b.gameObject().setActive(false);  // disabling a source stops it
    EXPECT_EQ(audio->playingVoices(), 0);
}

TEST_F(SdlMixerAudioTest, ASilentClipMakesAVoiceThatPlaysNothing) {
    auto quiet = AudioClip::silent("Quiet", 1.0f);
    const AudioBackend::VoiceId v = audio->play(*quiet, {});
    EXPECT_NE(v, 0u);
    EXPECT_EQ(audio->playingVoices(), 0);
    EXPECT_EQ(audio->cachedClips(), 0);
    audio->stop(v);
    audio->stop(v);  // a second stop of a gone voice is harmless
}

TEST_F(SdlMixerAudioTest, ClosingUninstallsTheBackEnd) {
    const AudioBackend* mixer = audio.get();
    EXPECT_EQ(&AudioBackend::current(), mixer);
    audio.reset();
    EXPECT_NE(&AudioBackend::current(), mixer);
    // The built-in null back end serves again.
    auto clip = AudioClip::tone("After", 440, 0.1f);
    EXPECT_NE(AudioBackend::current().play(*clip, {}), 0u);
}
