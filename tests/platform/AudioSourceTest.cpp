/*
 * Drives an audio source against a backend that records plays and voices instead of needing a
 * sound device. Stepping the world advances playback, and the checks compare the source's own view
 * (time, playing, one-shots) with the backend's live voices. The fixture makes its backend the
 * current one before each test and clears it afterwards.
 */
#include <gtest/gtest.h>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/NullAudioBackend.h"
#include "platform/World.h"

using namespace zg;

namespace {
class AudioSourceTest : public ::testing::Test {
protected:
    // Declared before the world, so it is destroyed after the world and the sources in it.
    NullAudioBackend backend;
    World world;
    AudioSource& src = world.createObject("Speaker").addComponent<AudioSource>();
    std::shared_ptr<const AudioClip> hit = AudioClip::tone("Hit", 440, 0.5f);
    std::shared_ptr<const AudioClip> music = AudioClip::silent("Music", 2.0f);
    void SetUp() override {
        backend.logPlays = false;
        // The current backend is a shared pointer to a fixture member, so TearDown must clear it
        // before the fixture goes away.
        AudioBackend::setCurrent(&backend);
    }
    void TearDown() override { AudioBackend::setCurrent(nullptr); }
};
}  // namespace

TEST_F(AudioSourceTest, PlayCutsThePreviousPlayAndOneShotsStack) {
    EXPECT_NEAR(hit->length(), 0.5f, 1e-4f);
    src.clip = music;
    src.play();
    world.step(0.5);
    EXPECT_NEAR(src.time(), 0.5f, 1e-4f);
    src.play();  // restart: the first voice is cut
    EXPECT_EQ(src.time(), 0.0f);
    ASSERT_EQ(backend.plays().size(), 2u);
    EXPECT_TRUE(backend.plays()[0].stopped);
    EXPECT_EQ(backend.liveVoices(), 1);

    src.playOneShot(hit);
    src.playOneShot(hit, 0.5f);
    EXPECT_EQ(src.oneShotsPlaying(), 2);
    EXPECT_EQ(backend.liveVoices(), 3);
    EXPECT_FLOAT_EQ(backend.plays().back().params.volume, 0.5f);
    EXPECT_TRUE(src.isPlaying());

    // The two steps total 0.6 s, past the 0.5 s one-shots but well inside the 2 s music, which
    // leaves one voice.
    world.step(0.3);
    world.step(0.3);  // one-shots over; music at 0.6
    EXPECT_EQ(src.oneShotsPlaying(), 0);
    EXPECT_EQ(backend.liveVoices(), 1);
    src.stop();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(backend.liveVoices(), 0);
    EXPECT_EQ(backend.playCount("Hit"), 2);
}

TEST_F(AudioSourceTest, TimeRunsOnRealTimeAndAClipEndsUnlessLooping) {
    src.clip = music;
    world.time().setTimeScale(0.2f);  // slow motion does not slow sounds
    src.play();
    for (int i = 0; i < 3; ++i) world.step(0.25);
    EXPECT_NEAR(src.time(), 0.75f, 1e-4f);
    // Nine steps in all make 2.25 s, past the 2 s clip. At the 0.2 time scale only 0.45 s would
    // have gone by.
    for (int i = 0; i < 6; ++i) world.step(0.25);
    EXPECT_FALSE(src.isPlaying());

    src.loop = true;
    src.play();
    // Ten steps make 2.5 s, which wraps round the 2 s loop to 0.5.
    for (int i = 0; i < 10; ++i) world.step(0.25);
    EXPECT_TRUE(src.isPlaying());
    EXPECT_NEAR(src.time(), 0.5f, 1e-4f);
    src.gameObject().setActive(false);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(backend.liveVoices(), 0);
}
