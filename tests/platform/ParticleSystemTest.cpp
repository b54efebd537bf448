/*
 * Steps a ParticleSystem in a World and checks how many particles live, when they are made and
 * when they die. Some tests emit directly and others play the system so that its rate and bursts
 * make the particles. The seed test runs no frames, so it compares velocities just as they were
 * emitted.
 */
#include <gtest/gtest.h>

#include "platform/ParticleSystem.h"
#include "platform/World.h"

using namespace zg;

namespace {
constexpr double kFrame = 0.1;

class ParticleSystemTest : public ::testing::Test {
protected:
    World world;
    // Must stay below world, because members are initialised in order and this one is created from
    // it.
    ParticleSystem& ps = world.createObject("JumpParticle").addComponent<ParticleSystem>();
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
};
}  // namespace

TEST_F(ParticleSystemTest, EmitCountsLiveAndDieAfterTheirLifetime) {
    ps.startLifetime = 0.5f;
    ps.gravityModifier = 1.0f;
    ps.startSpeed = 0.0f;
    ps.maxParticles = 30;
    ps.emit(20);
    EXPECT_EQ(ps.particleCount(), 20);
    EXPECT_FALSE(ps.isPlaying());  // emit does not start the system
    // Only 10 of these 20 fit under the limit of 30, and totalEmitted counts just the ones made.
    ps.emit(20);                   // capped
    EXPECT_EQ(ps.particleCount(), 30);
    EXPECT_EQ(ps.totalEmitted(), 30);
    frames(2);
    EXPECT_LT(ps.particles()[0].position.y, 0.0f);  // falling
    // Six frames of 0.1 pass the lifetime of 0.5, so every particle is gone.
    frames(4);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, RateAndBurstsFollowPlayStopAndTheEmissionSwitch) {
    ps.rateOverTime = 10;
    // Longer than all the played time of this test, so no particle dies by age and the counts only
    // show what was emitted.
    ps.startLifetime = 10;
    ps.duration = 1;
    ps.loop = true;
    ps.bursts = {{0.0f, 5}, {0.5f, 3}};
    frames(3);
    EXPECT_EQ(ps.particleCount(), 0);  // not playing

    ps.play();
    frames(
        10);  // one full cycle: the 10 rate particles, both bursts, and the next cycle's t=0 burst
    EXPECT_TRUE(ps.isPlaying());
    // 5 at the start, 3 at 0.5 and 5 more as the loop begins again at 1.0.
    EXPECT_EQ(ps.burstsEmitted(), 13);
    EXPECT_EQ(ps.particleCount(), 10 + 13);

    ps.emissionEnabled = false;
    frames(10);
    EXPECT_EQ(ps.particleCount(), 23);
    EXPECT_FALSE(ps.isEmitting());
    ps.emissionEnabled = true;
    // A plain stop ends emission but leaves live particles, and the system counts as playing while
    // they last. Only the clearing stop below ends both at once.
    ps.stop();
    frames(5);
    EXPECT_EQ(ps.particleCount(), 23);
    EXPECT_TRUE(ps.isPlaying());  // until the last particle dies
    ps.stop(ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, PlayReachesChildEffects) {
    auto& child = world.createObject("Sparks", &ps.gameObject()).addComponent<ParticleSystem>();
    child.bursts = {{0.0f, 4}};
    child.rateOverTime = 0;
    // With both rates at 0, the four particles can only come from the child's own burst.
    ps.rateOverTime = 0;
    ps.play();
    frames(1);
    EXPECT_TRUE(child.isPlaying());
    EXPECT_EQ(child.particleCount(), 4);
}

// The spread follows the seed: the same seed, set before or between emissions, gives the same
// directions, another seed other ones.
TEST_F(ParticleSystemTest, TheSeedDecidesTheSpreadWhenItIsSet) {
    auto directions = [](ParticleSystem& p) {
        std::vector<glm::vec3> v;
        for (const auto& particle : p.particles()) v.push_back(particle.velocity);
        return v;
    };
    ParticleSystem& other = world.createObject("Other").addComponent<ParticleSystem>();
    ps.setRandomSeed(42);
    other.setRandomSeed(42);
    ps.emit(5);
    other.emit(5);
    EXPECT_EQ(directions(ps), directions(other));

    other.setRandomSeed(42);  // starts the sequence again
    other.emit(5);
    const auto again = directions(other);
    // other now holds ten particles, the new ones at the end, so only its last five are compared
    // with the five of ps.
    EXPECT_EQ(std::vector<glm::vec3>(again.begin() + 5, again.end()), directions(ps));

    ParticleSystem& third = world.createObject("Third").addComponent<ParticleSystem>();
    third.setRandomSeed(43);
    third.emit(5);
    EXPECT_NE(directions(third), directions(ps));
}
