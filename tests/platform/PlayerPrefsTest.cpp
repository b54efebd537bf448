// The facade game code uses: which store it reaches, and the end-of-frame commit.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/PlayerPrefs.h"
#include "platform/PrefCommitSystem.h"
#include "platform/World.h"
#include "platform/sqlite/SqlitePrefStore.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefStore.h"
#include "support/TempDir.h"

using namespace zg;

TEST(PlayerPrefs, ForwardsEveryOperationToTheInstalledStore) {
    test::ScopedPrefStore prefs;
    // The scoped store is the installed one, so reading prefs.store directly below shows what the
    // facade really wrote.
    EXPECT_EQ(&PlayerPrefs::store(), &prefs.store);
    PlayerPrefs::SetInt("totalWins", 3);
    PlayerPrefs::SetFloat("absoluteWins", 3.0f);
    PlayerPrefs::SetString("rewardVideoType", "extraLife");
    EXPECT_EQ(prefs.store.getInt("totalWins"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("totalWins"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 8), 8);
    EXPECT_EQ(PlayerPrefs::GetFloat("absoluteWins"), 3.0f);
    EXPECT_EQ(PlayerPrefs::GetString("rewardVideoType"), "extraLife");
    EXPECT_EQ(PlayerPrefs::GetString("absent", "x"), "x");
    EXPECT_TRUE(PlayerPrefs::HasKey("totalWins"));
    PlayerPrefs::DeleteKey("totalWins");
    EXPECT_FALSE(prefs.store.hasKey("totalWins"));
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(prefs.store.size(), 0u);
}

TEST(PlayerPrefs, WithoutAStoreUsesOneProcessWideMemoryStoreAndSaysSoOnce) {
    // setStore hands back the store it replaces, which is kept so that the last line can install
    // it again.
    PrefStore* installed = PlayerPrefs::setStore(nullptr);
    test::LogCapture log;
    PrefStore& first = PlayerPrefs::store();
    // The memory store outlives this test, so the key has a name of its own and is deleted
    // afterwards.
    PlayerPrefs::SetInt("prefsTest.unsaved", 5);
    EXPECT_EQ(&PlayerPrefs::store(), &first);
    EXPECT_EQ(PlayerPrefs::GetInt("prefsTest.unsaved"), 5);
    PlayerPrefs::DeleteKey("prefsTest.unsaved");
    auto notices = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
        return l.find("no store installed") != std::string::npos;
    });
    // At most one, not exactly one: an earlier use in the same process may already have given the
    // notice.
    EXPECT_LE(notices, 1);

    // Installing a store takes over; removing it goes back to the same memory store.
    {
        test::ScopedPrefStore prefs;
        EXPECT_EQ(&PlayerPrefs::store(), &prefs.store);
        EXPECT_EQ(PlayerPrefs::setStore(nullptr), &prefs.store);
        // The same address as before, so values written without a store are not lost when another
        // store comes and goes.
        EXPECT_EQ(&PlayerPrefs::store(), &first);
    }
    PlayerPrefs::setStore(installed);
}

namespace {

// Writes the frame number under two keys, so a reader can tell which frame it sees and whether
// both writes arrived.
struct PointWriter : Component {
    int frames = 0;
    void Update() override {
        ++frames;
        PlayerPrefs::SetInt("playerWins", frames);
        PlayerPrefs::SetInt("matchNumber", frames);
    }
};

}  // namespace

TEST(PrefCommitSystem, WhatAFrameWroteIsOnDiskWhenTheFrameEnds) {
    test::TempDir dir;
    // Both stores open the same folder, so the observer reads from the file what the game store
    // has committed.
    SqlitePrefStore game(dir.path());
    // Sees only committed data, from its next frame on; it watches another writer, so no cache.
    SqlitePrefStore observer(dir.path(),
                             {.transactionPerFrame = true, .syncFull = false, .cacheReads = false});
    PrefStore* previous = PlayerPrefs::setStore(&game);

    World world;
    // The test never commits the game store itself, so only this system can make the values
    // visible to the observer.
    world.addSystem<PrefCommitSystem>();
    world.createObject("writer").addComponent<PointWriter>();
    world.step(1.0 / 60.0);
    EXPECT_EQ(observer.getInt("playerWins"), 1);
    // Ends the observer's own frame, begun by its read; without this it would go on seeing the
    // first frame's data.
    observer.commit();
    world.step(1.0 / 60.0);
    EXPECT_EQ(observer.getInt("playerWins"), 2);
    EXPECT_EQ(observer.getInt("matchNumber"), 2);

    // game is a local, so it must leave the facade before it is destroyed.
    PlayerPrefs::setStore(previous);
}
