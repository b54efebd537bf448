// Unlocking by video, by dollars, at random, and the debug unlocks.
#include "match/store/PrefKeys.h"
#include "shop/ShopFixture.h"

namespace zg::test {
namespace {

// The completion call takes no index, so the entry it unlocks is the one browsed at that moment.
// Hat 2 is browsed when the video is asked for and hat 3 when it completes, so only hat 3 may
// change hands.
TEST_F(ShopFixture, AVideoUnlocksTheEntryBrowsedWhenItCompletes) {
    build();
    shop->NextHat(2);
    shop->GorblinWatchRewardVideoToUnlockCustomSkinHat();
    shop->NextHat(3);  // browsed away while the video plays
    shop->WatchEdAdToUnlockHat();
    EXPECT_EQ(store.getInt("customHatsModelsneedToUnlock3"), 0);
    EXPECT_EQ(store.getString("customHatsModelsunlockType3"), "Owned");
    // Hat 2 must stay locked (1) although the video was started for it.
    EXPECT_EQ(store.getInt("customHatsModelsneedToUnlock2"), 1);
    EXPECT_EQ(store.getInt("currentCustomHat"), 3);
    EXPECT_EQ(events("Hat_"), 0);  // a hat unlocked by video tracks nothing
    EXPECT_EQ(events("Skin_Unlock"), 0);
}

// Each kind keeps its own browsed index, its own key prefix and its own worn key, so the four
// unlocks can run in one shop without disturbing each other. Skins are the odd one out: their keys
// have no prefix, plain "needToUnlock1" beside "customSkinModelsneedToUnlock3".
TEST_F(ShopFixture, VideoUnlocksOfEachKindStoreAndWearTheEntryWithTheirEvent) {
    build();
    shop->NextCharacter(1);
    shop->WatchEdAdToUnlock();
    EXPECT_EQ(store.getInt("needToUnlock1"), 0);
    EXPECT_EQ(store.getInt("currentCharaterSkin"), 1);
    EXPECT_EQ(onStage(), "skin1");
    EXPECT_EQ(events("Skin_Unlock_RewardVideoWatched_For_Skin_Skin1"), 1);

    shop->NextCustomSkin(3);
    shop->WatchEdAdToUnlockCustomSkin();
    EXPECT_EQ(store.getInt("customSkinModelsneedToUnlock3"), 0);
    EXPECT_EQ(store.getInt("currentCustomCharacterSkin"), 3);
    EXPECT_EQ(events("Skin_Unlock_RewardVideoWatched_For_Custom_Skin_Custom3"), 1);

    shop->NextGlasses(2);
    shop->WatchEdAdToUnlockGlasses();
    EXPECT_EQ(store.getInt("customGlassesModelsneedToUnlock2"), 0);
    EXPECT_EQ(store.getInt("currentCustomGlasses"), 2);
    EXPECT_EQ(events("Skin_Unlock_RewardVideoWatched_For_Glasses_Glasses2"), 1);

    shop->NextBall(1);
    shop->WatchEdAdToUnlockBall();
    EXPECT_EQ(store.getInt("ballSkinsneedToUnlock1"), 0);
    EXPECT_EQ(store.getInt("currentBallID"), 1);
    EXPECT_TRUE(shown("ball1"));
    EXPECT_EQ(events("Ball_Unlock_RewardVideoWatched_For_Ball_Ball1"), 1);
}

// The browsed index lives in the shop object and not in the store, so after a restart there is no
// entry for a late completion to apply to. Hat 3 staying at 1 shows that the index from before the
// restart is not carried over.
TEST_F(ShopFixture, AVideoCompletingAfterAReloadUnlocksNothingRatherThanEntryZero) {
    build();
    shop->NextHat(3);
    shop->GorblinWatchRewardVideoToUnlockCustomSkinHat();
    restart();  // the next scene's shop has browsed nothing
    shop->WatchEdAdToUnlockHat();
    shop->WatchEdAdToUnlockCustomSkin();
    EXPECT_EQ(store.getInt("customHatsModelsneedToUnlock3"), 1);
    EXPECT_EQ(store.getInt("currentCustomHat"), 0);
    EXPECT_EQ(store.getInt("currentCustomCharacterSkin"), 0);
}

// Hat 4 costs 250, so 250 - 250 = 0 is the edge of what can be afforded: the balance check has to
// accept equality, and no notice may appear.
TEST_F(ShopFixture, APriceEqualToTheBalanceBuysTheEntryAndLeavesNothing) {
    store.setInt("currencyDollars", 250);
    build();
    shop->NextHat(4);
    shop->UnlockHatWithDollar();
    EXPECT_EQ(store.getInt("currencyDollars"), 0);
    EXPECT_EQ(store.getInt("customHatsModelsneedToUnlock4"), 0);
    EXPECT_EQ(store.getInt("currentCustomHat"), 4);
    EXPECT_FALSE(shown("noMoneyPanel"));
    EXPECT_EQ(events("Hat_Unlock_Paid_Cash_For_hat_Hat4"), 1);
}

// Skin 3 costs 100, so 99 is one dollar short.
TEST_F(ShopFixture, ARefusedPurchaseShowsTheNoticeForTwoSecondsOfItsOwnAndChangesNothing) {
    store.setInt("currencyDollars", 99);
    build();
    shop->NextCharacter(3);
    shop->UnlockCharacter();
    EXPECT_TRUE(shown("noMoneyPanel"));
    advance(1.0);
    shop->UnlockCharacter();  // a second refusal a second later
    // The clock is now at 2.05 s: past the two seconds of the first refusal, but only 1.05 s after
    // the second. A wait restarted by the second refusal would still show the panel here.
    advance(1.05);
    EXPECT_FALSE(shown("noMoneyPanel"));  // the first one's wait hid it
    EXPECT_EQ(store.getInt("currencyDollars"), 99);
    EXPECT_EQ(store.getInt("needToUnlock3"), 1);
    EXPECT_EQ(events("Skin_Unlock_Paid"), 0);
}

// Ball 2 costs 40 and skin 3 costs 100, paid from one balance: 150 - 40 = 110, then 110 - 100 =
// 10.
TEST_F(ShopFixture, DollarUnlocksOfSkinsAndBalls) {
    store.setInt("currencyDollars", 150);
    build();
    shop->NextBall(2);
    shop->UnlockBallWithDollar();
    EXPECT_EQ(store.getInt("currencyDollars"), 110);
    EXPECT_EQ(store.getInt("ballSkinsneedToUnlock2"), 0);
    EXPECT_EQ(store.getInt("currentBallID"), 2);
    shop->NextCharacter(3);
    shop->UnlockCharacter();
    EXPECT_EQ(store.getInt("currencyDollars"), 10);
    EXPECT_EQ(store.getInt("currentCharaterSkin"), 3);
    EXPECT_EQ(onStage(), "skin3");
}

// The store is edited until a single candidate is left, which makes the random draw predictable:
// skin 0 is owned, skin 1 holds 2, skin 2 holds 0, and only skin 3 still holds exactly 1.
TEST_F(ShopFixture, TheRandomUnlockDrawsOnlyAmongSkinsStoredExactlyLocked) {
    build();
    // A value of 2 is neither owned (0) nor locked (1). A draw that tested for "not 0" could pick
    // this skin.
    store.setInt("needToUnlock1", 2);
    store.setInt("needToUnlock2", 0);
    shop->WathedVideoForRandomCharacterUnlock();
    EXPECT_EQ(store.getInt("needToUnlock3"), 0);
    EXPECT_EQ(store.getInt("currentCharaterSkin"), 3);
    EXPECT_EQ(store.getInt("unlockingNextSkingRandom"), 3);
    EXPECT_EQ(store.getInt("justUnlocked"), 3);
    EXPECT_EQ(store.getInt("unlockedcurrentCharaterSkin"), 3);
    // Nothing left: the next one does nothing.
    log.clear();
    // Skin 1 still holds 2 here, so this also shows that such a skin never becomes a candidate.
    // The log was emptied first because the first draw may have left its own event there.
    shop->WathedVideoForRandomCharacterUnlock();
    EXPECT_EQ(events("Skin_Unlock"), 0);
}

// Two separate ways in are covered: DebugUnlock for skins and balls, then the B key for hats,
// glasses and custom models, which works only with developer keys on.
TEST_F(ShopFixture, DebugUnlocksOwnEverything) {
    build();
    shop->DebugUnlock();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(store.getInt("needToUnlock" + std::to_string(i)), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(store.getInt("ballSkinsneedToUnlock" + std::to_string(i)), 0);
    EXPECT_EQ(store.getInt("currentBallID"), 2);  // the last ball ends up worn

    restart();
    world.input().queueKeyDown('B');
    world.step(kFrame);
    int locked = 0;
    // The flags are summed, so any result above 0 means at least one hat is still locked.
    for (int i = 0; i < 5; ++i)
        locked += store.getInt("customHatsModelsneedToUnlock" + std::to_string(i));
    EXPECT_GT(locked, 0) << "a player's stray B unlocks nothing";
    world.input().setDevKeys(true);
    // The key is queued again because the earlier press was spent on the step made while developer
    // keys were off.
    world.input().queueKeyDown('B');
    world.step(kFrame);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(store.getInt("customHatsModelsneedToUnlock" + std::to_string(i)), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(store.getInt("customGlassesModelsneedToUnlock" + std::to_string(i)), 0);
        EXPECT_EQ(store.getInt("customSkinModelsneedToUnlock" + std::to_string(i)), 0);
    }
    EXPECT_EQ(store.getInt("shopNotification"), 1);
}

}  // namespace
}  // namespace zg::test
