// Games side by side in one process: each world keeps its own objects, handles, single instances
// and services, so two matches stepped in turn, or on two threads, play frame for frame as each
// does alone.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "AutoplayedGame.h"
#include "app/Autoplayer.h"
#include "platform/PlayerPrefs.h"

namespace zg {
namespace {

// Long enough for several points, each with a scene reload.
constexpr int kFrames = 60 * 30;

struct Trace {
    std::vector<uint64_t> hashes;
    std::vector<std::string> errors;
};

void addBot(test::AutoplayedGame& game, uint32_t seed) {
    World::Scope scope(game.world());
    game.world().addSystem<app::Autoplayer>(0.6f, seed);
}

Trace alone(uint32_t seed) {
    test::AutoplayedGame game(seed, -1, true);
    addBot(game, seed);
    Trace r;
    for (int i = 0; i < kFrames; ++i) {
        game.step();
        r.hashes.push_back(game.stateHash());
    }
    r.errors = game.errors;
    return r;
}

TEST(TwoWorlds, TwoMatchesSteppedInTurnPlayAsEachAlone) {
    const Trace soloA = alone(5);
    const Trace soloB = alone(12);
    ASSERT_NE(soloA.hashes, soloB.hashes) << "the seeds should give different matches";

    test::AutoplayedGame a(5, -1, true);
    test::AutoplayedGame b(12, -1, true);
    addBot(a, 5);
    addBot(b, 12);
    Trace turnA, turnB;
    for (int i = 0; i < kFrames; ++i) {
        a.step();
        b.step();
        turnA.hashes.push_back(a.stateHash());
        turnB.hashes.push_back(b.stateHash());
    }
    for (int i = 0; i < kFrames; ++i) {
        ASSERT_EQ(turnA.hashes[i], soloA.hashes[i]) << "first match parts at frame " << i;
        ASSERT_EQ(turnB.hashes[i], soloB.hashes[i]) << "second match parts at frame " << i;
    }
    EXPECT_TRUE(a.errors.empty()) << a.errors.front();
    EXPECT_TRUE(b.errors.empty()) << b.errors.front();

    // Each saves into its own store, and a handle from one never resolves in the other.
    PrefStore* storeA = nullptr;
    Ref<GameManager> managerA;
    {
        World::Scope scope(a.world());
        storeA = &PlayerPrefs::store();
        managerA = GameManager::_theGamemanagerInstance.value();
    }
    World::Scope scope(b.world());
    EXPECT_NE(&PlayerPrefs::store(), storeA);
    ASSERT_TRUE(managerA);
    EXPECT_EQ(&managerA->world(), &a.world());
    EXPECT_NE(managerA.get(), GameManager::_theGamemanagerInstance.get());
}

TEST(TwoWorlds, TwoMatchesOnTwoThreadsPlayAsEachAlone) {
    const Trace soloA = alone(7);
    const Trace soloB = alone(9);
    Trace threadA, threadB;
    std::thread ta([&] { threadA = alone(7); });
    std::thread tb([&] { threadB = alone(9); });
    ta.join();
    tb.join();
    EXPECT_EQ(threadA.hashes, soloA.hashes);
    EXPECT_EQ(threadB.hashes, soloB.hashes);
    EXPECT_TRUE(threadA.errors.empty()) << threadA.errors.front();
    EXPECT_TRUE(threadB.errors.empty()) << threadB.errors.front();
}

}  // namespace
}  // namespace zg
