/*
 * Checks how a starting GameManager turns stored progress into a playable state: it fills in
 * missing values, repairs impossible ones, clears finished matches and chooses the difficulty and
 * the skin offer. Each test writes keys to the store, loads scene 0 and steps frames, then
 * compares the live fields with what was written back. The keys must be in place before the load,
 * since the start is what reads them. The store survives reloads within a test, so later steps
 * build on earlier ones.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "match/GameManager.h"
#include "match/RoundManager.h"
#include "shop/ShopManager.h"

using namespace zg;
using zg::test::MatchFixture;

using GameManagerStore = MatchFixture;

// Starting alone counts as a game, so totalGames goes from 0 to 1 before any point. Throughout
// these tests the ladder position is one more than the enemies left.
TEST_F(GameManagerStore, FreshStoreStartsLadderAtTwoOneAndCountsTheGame) {
    GameManager& gm = start();
    EXPECT_EQ(gm.playerTournamentPosition, 2);
    EXPECT_EQ(gm.totalEnemiesToDefeat, 1);
    EXPECT_EQ(pref("playerTournamentPosition"), 2);
    EXPECT_EQ(pref("totalEnemiesToDefeat"), 1);
    EXPECT_EQ(pref("totalGames"), 1);
    EXPECT_EQ(gm.hardnessLevel, 0);
}

TEST_F(GameManagerStore, NewTournamentSwitchStartsAtSixFiveAndKeepsAnExistingLadder) {
    store.setInt("newTournament", 1);
    EXPECT_EQ(start().playerTournamentPosition, 6);
    EXPECT_EQ(pref("totalEnemiesToDefeat"), 5);

    // The switch is still 1 here, but a stored ladder wins over it: 6 and 5 are only starting
    // values for a store without one.
    store.setInt("playerTournamentPosition", 4);
    store.setInt("totalEnemiesToDefeat", 3);
    world.scenes().loadScene(0);
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_EQ(live().playerTournamentPosition, 4);
    EXPECT_EQ(live().totalEnemiesToDefeat, 3);
}

// Three wins by either side decide a match. Both the fields and the keys must be zeroed, or the
// new match would begin already won.
TEST_F(GameManagerStore, DecidedStoredMatchIsZeroedAtStart) {
    for (auto [p, e] : {std::pair{3, 1}, std::pair{0, 3}}) {
        store.setInt("playerWins", p);
        store.setInt("enemyWins", e);
        store.setInt("matchNumber", p + e);
        world.scenes().loadScene(0);
        world.step(kFrame);
        world.step(kFrame);
        EXPECT_EQ(live().playerWins, 0);
        EXPECT_EQ(live().enemyWins, 0);
        EXPECT_EQ(pref("playerWins"), 0);
        EXPECT_EQ(pref("enemyWins"), 0);
        EXPECT_EQ(pref("matchNumber"), 0);
    }
}

TEST_F(GameManagerStore, RosterOverrunAndTwoHundredWinsResetTheLadder) {
    store.setInt("playerTournamentPosition", 5);
    // Valid roster indexes are 0 and 1, so 2 is the first value past the end.
    store.setInt("totalWins", 2);  // the roster has two entries
    GameManager& gm = start();
    EXPECT_EQ(gm.totalWins, 0);
    EXPECT_EQ(pref("playerTournamentPosition"), 3);
    EXPECT_EQ(pref("totalEnemiesToDefeat"), 2);

    // A negative count is no roster index either, and it takes the same route as the overrun: wins
    // go to 0 and the ladder stands at 3 and 2.
    store.setInt("totalWins", -1);  // a damaged store
    world.scenes().loadScene(0);
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_EQ(live().totalWins, 0);
    EXPECT_EQ(pref("totalWins"), 0);
    EXPECT_EQ(pref("playerTournamentPosition"), 3);

    // This reset goes further than the overrun: the ladder returns to 2 and 1, and the tournament
    // count is cleared as well.
    store.setInt("totalWins", 200);
    store.setInt("totalTournamentsWon", 7);
    world.scenes().loadScene(0);
    // Only one step, so that the start has asked for the reload but the reload has not happened.
    // The count taken here can then show it arriving on the next step.
    world.step(kFrame);
    const int before = loads;
    EXPECT_EQ(pref("totalWins"), 0);
    EXPECT_EQ(pref("playerTournamentPosition"), 2);
    EXPECT_EQ(pref("totalEnemiesToDefeat"), 1);
    EXPECT_EQ(pref("totalTournamentsWon"), 0);
    world.step(kFrame);
    EXPECT_EQ(loads, before + 1) << "the reset reloads the match scene";
    // A further frame brings no more loads, because the stored wins are now 0 and the reset does
    // not trigger again.
    world.step(kFrame);
    EXPECT_EQ(loads, before + 1);
}

using GameManagerDifficulty = MatchFixture;

TEST_F(GameManagerDifficulty, StoredLevelsApplyTheirRow) {
    struct Case {
        int stored;
        float smoothness, minOffset, maxOffset;
    };
    const Case cases[] = {
        {0, 0.25f, -1.0f, 2.0f},
        {3, 0.1f, -0.5f, 1.4f},
        {-4, 0.25f, -1.0f, 2.0f},  // a negative level is used as 0
        {6, 0.02f, -2.0f, 2.0f},   // outside the table: the constructor defaults stay
    };
    for (const Case& c : cases) {
        store.setInt("hardnessLevel", c.stored);
        world.scenes().loadScene(0);
        world.step(kFrame);
        world.step(kFrame);
        GameManager& gm = live();
        EXPECT_FLOAT_EQ(gm.ballSmootnessHardnes, c.smoothness) << c.stored;
        EXPECT_FLOAT_EQ(gm.minOffsetHardness, c.minOffset) << c.stored;
        EXPECT_FLOAT_EQ(gm.maxOffsetHardness, c.maxOffset) << c.stored;
        EXPECT_EQ(pref("hardnessLevel"), c.stored) << "a negative level is not written back";
    }
}

TEST_F(GameManagerDifficulty, SetDificultyStoresReloadsAndKeepsTheScore) {
    // 1 to 2 is undecided, so the start has no reason to clear it and any loss would come from the
    // difficulty change.
    store.setInt("playerWins", 1);
    store.setInt("enemyWins", 2);
    GameManager& gm = start();
    const int before = loads;
    gm.SetDificulty(4);
    EXPECT_EQ(pref("hardnessLevel"), 4);
    world.step(kFrame);
    EXPECT_EQ(loads, before + 1);
    world.step(kFrame);
    EXPECT_FLOAT_EQ(live().ballSmootnessHardnes, 0.07f);
    EXPECT_EQ(live().playerWins, 1);
    EXPECT_EQ(live().enemyWins, 2);
}

// Builds a shop with a chosen number of locked skins and a hidden offer canvas. The roster is
// raised to 100 because with two entries a win count such as 10 would be reset to 0 before it
// could count as a milestone.
struct GameManagerSkinOffer : MatchFixture {
    int locked = 10;
    Ref<GameObject> offer;
    GameManagerSkinOffer() { rosterSize = 100; }
    void configure(GameManager& gm) override {
        auto& shopObj = gm.world().createObject("ShopManager");
        auto& shop = shopObj.addComponent<ShopManager>();
        // One extra entry is needed because index 0 stays unlocked: locked = 10 gives eleven
        // entries, with 1 to 10 locked.
        shop.skinModels.resize(static_cast<size_t>(locked) + 1);  // skin 0 is owned
        for (int i = 1; i <= locked; ++i) {
            shop.skinModels[static_cast<size_t>(i)].needToUnlock = true;
            shop.skinModels[static_cast<size_t>(i)].unlockType = ShopSkinsInfo::UnlockWay::UnlockRV;
        }
        gm._shopManager = shop;
        auto& o = gm.world().createObject("skinOfferAtStartCanvas");
        o.setActive(false);
        gm.skinOfferAtStartCanvas = o;
        offer = o;
    }
    // Stores the progress, reloads and tells whether the canvas came up. configure sets offer to a
    // new inactive canvas, so an offer shown by an earlier call does not count.
    bool shownAt(int totalWins, int matchNumber = 0) {
        store.setInt("totalWins", totalWins);
        store.setInt("matchNumber", matchNumber);
        store.setInt("playerWins", matchNumber);  // keep the stored match undecided
        world.scenes().loadScene(0);
        world.step(kFrame);
        world.step(kFrame);
        return offer && offer->activeSelf();
    }
};

TEST_F(GameManagerSkinOffer, ShownOncePerMilestoneBeforeTheFirstPoint) {
    store.setInt("playerTournamentPosition", 2);
    EXPECT_TRUE(shownAt(10));
    EXPECT_EQ(pref("offerShownSkin"), 1);
    EXPECT_FALSE(shownAt(10)) << "only once at the same milestone";
    EXPECT_FALSE(shownAt(4));
    EXPECT_EQ(pref("offerShownSkin"), 0) << "cleared away from a milestone";
    // 16 is a milestone, but one point has been played. The refusal must not mark the offer as
    // shown, or the next call at 16 would fail.
    EXPECT_FALSE(shownAt(16, 1)) << "never in the middle of a match";
    EXPECT_TRUE(shownAt(16));
}

TEST_F(GameManagerSkinOffer, FewerThanSixLockedSkinsMakesNoOffer) {
    // Must be set before shownAt, since configure reads it during the load. Five is too few for an
    // offer, while the ten used above are enough.
    locked = 5;
    EXPECT_FALSE(shownAt(3));
    EXPECT_EQ(pref("offerShownSkin"), 0);
}
