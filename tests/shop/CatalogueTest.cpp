// Rules, seeding and loading of the catalogue.
#include "match/store/PrefKeys.h"
#include "shop/ShopFixture.h"

namespace zg::test {
namespace {

// Checks how the catalogue is seeded into the preference store, read back, and unlocked by stored
// counters and elapsed time. Tests write keys, call build() or restart() to load a shop, then
// compare the store with the models in memory. Order matters: a counter written before the load
// can unlock a skin during it, while one written afterwards takes effect when SetupProgress reads
// the store. The constant is a start time in seconds, small enough for the int the store keeps,
// and time rules are tested by setting the device clock relative to it.
constexpr int kFirstStart = 1'700'000'000;

// One row: with `value` in the counter, or that many seconds since the first start when there is
// no counter, a load must either unlock skin 2 or leave it locked.
struct Threshold {
    const char* rule;
    const char* counter;  // store key, or nullptr for elapsed time
    int value;
    bool unlocks;
};

class AchievementThresholds : public ShopFixture,
                              public ::testing::WithParamInterface<Threshold> {};

TEST_P(AchievementThresholds, UnlockAtTheFirstLoadPastTheThreshold) {
    const Threshold& t = GetParam();
    // Skin 2 has been stored with the rule, locked; the counter is what the match saved.
    store.setInt("firstTime", kFirstStart);
    // These keys exist before the first load, so seeding has to leave them alone. Otherwise skin 2
    // would get the fixture's Win10matches rule and most rows would test the wrong one.
    store.setString("unlockType2", t.rule);
    store.setInt("needToUnlock2", 1);
    // A time rule has no counter, so the clock is moved instead: 86401 puts it one second past a
    // full day after the first start.
    if (t.counter)
        store.setInt(t.counter, t.value);
    else
        deviceclock::set(int64_t{kFirstStart} + t.value);
    build();
    // An unlock has to reach three places: the stored lock flag, the stored rule name, which
    // becomes "Owned", and the model in memory.
    EXPECT_EQ(store.getInt("needToUnlock2"), t.unlocks ? 0 : 1) << t.rule << " at " << t.value;
    EXPECT_EQ(store.getString("unlockType2"), t.unlocks ? "Owned" : t.rule);
    EXPECT_EQ(shop->skinModels[2].needToUnlock, !t.unlocks);
}

// Rows mostly pair the last value that keeps the lock with the first that opens it. Elapsed time
// must exceed the whole days (86400 stays locked, 86401 opens), while a counter opens on reaching
// its limit. The limit does not always follow the rule's name: Win100matches opens at 97 wins and
// DefeatAllOpponents at 98.
INSTANTIATE_TEST_SUITE_P(
    Rules, AchievementThresholds,
    ::testing::Values(
        Threshold{"Day1", nullptr, 86400, false}, Threshold{"Day1", nullptr, 86401, true},
        Threshold{"Day7", nullptr, 604800, false}, Threshold{"Day7", nullptr, 604801, true},
        Threshold{"Day14", nullptr, 1209600, false}, Threshold{"Day14", nullptr, 1209601, true},
        // A device clock set back before the first start.
        Threshold{"Day1", nullptr, -3 * 86400, false},
        Threshold{"Win10matches", "totalWins", 9, false},
        Threshold{"Win10matches", "totalWins", 10, true},
        Threshold{"Win20matches", "totalWins", 19, false},
        Threshold{"Win20matches", "totalWins", 20, true},
        Threshold{"Win50matches", "totalWins", 49, false},
        Threshold{"Win50matches", "totalWins", 50, true},
        Threshold{"Win100matches", "totalWins", 96, false},
        Threshold{"Win100matches", "totalWins", 97, true},
        Threshold{"UseSuperSmash50times", "smatches", 49, false},
        Threshold{"UseSuperSmash50times", "smatches", 50, true},
        Threshold{"UseSuperSmash100times", "smatches", 99, false},
        Threshold{"UseSuperSmash100times", "smatches", 100, true},
        Threshold{"UseSuperSmash200times", "smatches", 199, false},
        Threshold{"UseSuperSmash200times", "smatches", 200, true},
        Threshold{"DefeatSmash", "totalWins", 13, false},
        Threshold{"DefeatSmash", "totalWins", 14, true},
        Threshold{"DefeatZanthemia", "totalWins", 33, false},
        Threshold{"DefeatZanthemia", "totalWins", 34, true},
        Threshold{"DefeatThunder", "totalWins", 57, false},
        Threshold{"DefeatThunder", "totalWins", 58, true},
        Threshold{"DefeatAllOpponents", "totalWins", 97, false},
        Threshold{"DefeatAllOpponents", "totalWins", 98, true},
        Threshold{"Jump500times", "totalJumps", 499, false},
        Threshold{"Jump500times", "totalJumps", 500, true},
        Threshold{"Jump2000times", "totalJumps", 1999, false},
        Threshold{"Jump2000times", "totalJumps", 2000, true}));

// One row: the label expected for skin 1 under a stored rule. With no counter, `value` is seconds
// since the first start, as in Threshold.
struct Progress {
    const char* rule;
    const char* counter;
    int value;
    const char* text;  // "LOCKED" is shown through the label's key
};

class ProgressTexts : public ShopFixture, public ::testing::WithParamInterface<Progress> {};

TEST_P(ProgressTexts, FollowTheStoredRuleAndTheCounter) {
    const Progress& p = GetParam();
    store.setInt("firstTime", kFirstStart);
    build();
    // The counters move after the load, as during a match, so nothing unlocks first.
    store.setString("unlockType1", p.rule);
    if (p.counter)
        store.setInt(p.counter, p.value);
    else
        deviceclock::set(int64_t{kFirstStart} + p.value);
    // The rule is taken from the store, not from the loaded model, which still has the UnlockRV
    // rule the fixture gave skin 1.
    shop->SetupProgress(1);
    Text* label = shop->progressionText.get();
    auto* loc = label->gameObject().getComponent<LocalizationUIText>();
    // LOCKED is set as a localization key, so the key is compared. Progress numbers are written as
    // plain text, and the key must then be empty.
    if (std::string(p.text) == "LOCKED") {
        EXPECT_EQ(loc->key, "LOCKED") << p.rule;
    } else {
        EXPECT_EQ(label->text, p.text) << p.rule << " at " << p.value;
        EXPECT_TRUE(loc->key.empty());
    }
}

// Days are counted whole and not below zero: 86399 s gives 0/7, 172800 s gives 2/7 and a clock set
// back gives 0/7. Reaching the total turns the label to LOCKED. The label's total is separate from
// the unlock limit, so 97 wins still read 97/100 under Win100matches although a load would unlock
// there. DefeatSmash shows no count, and a name with a trailing space matches no rule, so both
// give LOCKED.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProgressTexts,
    ::testing::Values(
        Progress{"Win10matches", "totalWins", 7, "7/10"},
        Progress{"Win10matches", "totalWins", 10, "LOCKED"},
        Progress{"Win100matches", "totalWins", 97, "97/100"},
        Progress{"DefeatAllOpponents", "totalWins", 97, "97/100"},
        Progress{"DefeatAllOpponents", "totalWins", 99, "LOCKED"},
        Progress{"Day1", nullptr, 5 * 86400, "0/1"}, Progress{"UnlockRV", nullptr, 0, "0/1"},
        Progress{"Day7", nullptr, 86399, "0/7"}, Progress{"Day7", nullptr, 172800, "2/7"},
        Progress{"Day7", nullptr, 7 * 86400, "LOCKED"}, Progress{"Day7", nullptr, -86400, "0/7"},
        Progress{"Day14", nullptr, -86400, "0/14"}, Progress{"Day14", nullptr, 13 * 86400, "13/14"},
        Progress{"UseSuperSmash200times", "smatches", 150, "150/200"},
        Progress{"Jump2000times", "totalJumps", 1999, "1999/2000"},
        Progress{"DefeatSmash", "totalWins", 3, "LOCKED"},
        Progress{"Win10matches ", "totalWins", 3, "LOCKED"}));

TEST_F(ShopFixture, ADefeatRuleBrowsedPastItsWinsUnlocksThroughTheProgressLabel) {
    build();
    store.setString("unlockType1", "DefeatThunder");
    store.setInt("needToUnlock1", 1);
    store.setInt("totalWins", 58);
    // Setting up the label is not a pure read: with 58 wins, the limit for DefeatThunder, it also
    // clears the lock and logs the event. The wins were stored after build() so that the load
    // could not unlock the skin first.
    shop->SetupProgress(1);
    EXPECT_EQ(store.getInt("needToUnlock1"), 0);
    EXPECT_EQ(events("achievement_unlocked_for_skin_ID_Skin1"), 1);
}

TEST_F(ShopFixture, StoredRuleNamesLoadByTheirKindsOwnMapping) {
    // Seeded once, then the store is edited as an older version or a damaged file left it.
    build();
    // With this flag set, the one-time re-save does not run, so restart() meets the edited names
    // as they stand.
    store.setInt("newUpdate1.7", 1);
    store.setString("unlockType1", "unlockrv");  // letter case differs
    store.setInt("needToUnlock1", 1);
    store.setString("unlockType2", "CurrencyUnlock");
    store.setString("ballSkinsunlockType2", "CurrencyUnlock");
    store.setString("ballSkinsunlockType1", "Nonsense");  // keeps the scene's rule
    store.setString("customHatsModelsunlockType3", "CurrencyUnlock");
    store.setString("customSkinModelsunlockType3", "CurrencyUnlock");
    restart();
    ShopManager& s = *shop;
    // The kinds treat the same input differently. CurrencyUnlock loads as UnlockRV for skins,
    // balls and hats but as Owned for custom models. An unmatched name, including one in the wrong
    // letter case, becomes Owned for a skin, while a ball keeps its scene rule.
    EXPECT_EQ(s.skinModels[1].unlockType, W::Owned);
    EXPECT_TRUE(s.skinModels[1].needToUnlock);  // the lock flag alone decides
    EXPECT_EQ(s.skinModels[2].unlockType, W::UnlockRV);
    EXPECT_EQ(s.ballSkins[2].unlockType, BallInfo::UnlockWay::UnlockRV);
    EXPECT_EQ(s.ballSkins[1].unlockType, BallInfo::UnlockWay::UnlockRV);
    EXPECT_EQ(s.customHatsModels[3].unlockType, CustomHatsInfo::UnlockWay::UnlockRV);
    EXPECT_EQ(s.customSkinModels[3].unlockType, CustomSkinInfo::UnlockWay::Owned);
}

TEST_F(ShopFixture, FirstStartSeedsThenStoresDollarRulesAsVideoRules) {
    deviceclock::set(kFirstStart);
    build();
    // The store was empty, so this load counts as the first start and stamps the time from the
    // device clock.
    EXPECT_EQ(store.getInt("firstTime"), kFirstStart);
    EXPECT_EQ(store.getInt("newUpdate1.7"), 1);
    EXPECT_EQ(store.getString("unlockType3"), "UnlockRV");  // the scene said CurrencyUnlock
    // Ball 2 and hat 4 are the fixture's other currency entries, and they are converted like skin
    // 3. Their prices are still stored, as the 250 for hat 4 shows.
    EXPECT_EQ(store.getString("ballSkinsunlockType2"), "UnlockRV");
    EXPECT_EQ(store.getString("customHatsModelsunlockType4"), "UnlockRV");
    EXPECT_EQ(store.getInt("needToUnlock1"), 1);
    EXPECT_EQ(store.getInt("skinCurrencyUnlock3"), 100);
    EXPECT_EQ(store.getInt("hatsCurrencyUnlock4"), 250);
    for (const ShopSkinsInfo& skin : shop->skinModels)
        EXPECT_NE(skin.unlockType, W::CurrencyUnlock);
}

TEST_F(ShopFixture, SeedingInTheMiddleOfALoadKeepsEveryStoredProgress) {
    build();
    // An owned hat and custom model, then a later version appends entries to every list and
    // has not run its one-time re-save yet.
    store.setInt("customHatsModelsneedToUnlock3", 0);
    store.setString("customHatsModelsunlockType3", "Owned");
    store.setInt("customSkinModelsneedToUnlock2", 0);
    store.setString("customSkinModelsunlockType2", "Owned");
    store.setInt("customGlassesModelsneedToUnlock2", 0);
    store.setInt("newUpdate1.7", 0);
    // The lists held four skins, five hats and four custom models, so the appended entries are
    // skin 4, hat 5 and custom model 4.
    skinRules.push_back({W::Jump2000times, true});
    ++hatCount;
    ++customCount;
    restart();
    // The scene marks hat 3 as locked, so seeding it again would turn this 0 back into 1.
    EXPECT_EQ(store.getInt("customHatsModelsneedToUnlock3"), 0);
    EXPECT_FALSE(shop->customHatsModels[3].needToUnlock);
    EXPECT_FALSE(shop->customSkinModels[2].needToUnlock);
    EXPECT_FALSE(shop->customGlassesModels[2].needToUnlock);
    // The new entries got their scene values.
    EXPECT_EQ(store.getString("unlockType4"), "Jump2000times");
    EXPECT_EQ(store.getInt("needToUnlock4"), 1);
    EXPECT_EQ(store.getInt("customHatsModelsneedToUnlock5"), 1);
    EXPECT_EQ(store.getInt("customSkinModelsneedToUnlock4"), 1);
}

TEST_F(ShopFixture, SeveralThresholdsMetAtOnceUnlockAllWithOneEventEachAndTheBadge) {
    skinRules = {{W::Owned, false},
                 {W::Win10matches, true},
                 {W::Jump500times, true},
                 {W::UseSuperSmash50times, true},
                 {W::Win50matches, true}};
    // 12 wins pass Win10matches but not Win50matches, 800 jumps pass 500 and 51 smashes pass 50,
    // so skins 1 to 3 unlock and skin 4 stays locked.
    store.setInt("totalWins", 12);
    store.setInt("totalJumps", 800);
    store.setInt("smatches", 51);
    build();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(store.getInt("needToUnlock" + std::to_string(i)), 0) << i;
        EXPECT_EQ(events("achievement_unlocked_for_skin_ID_Skin" + std::to_string(i)), 1) << i;
    }
    EXPECT_EQ(store.getInt("needToUnlock4"), 1);
    EXPECT_EQ(events("achievement_unlocked_for_skin_ID_Skin4"), 0);
    EXPECT_TRUE(shown("notificationIcon"));
    EXPECT_EQ(store.getInt("shopNotification"), 1);
    // The next start shows the badge from the store and unlocks nothing again.
    log.clear();
    restart();
    EXPECT_TRUE(shown("notificationIcon"));
    // The name is matched as a prefix, so this covers the unlock events of every skin.
    EXPECT_EQ(events("achievement_unlocked"), 0);
}

TEST_F(ShopFixture, TheOfferCountsReadLockedSkins) {
    build();
    shop->IsTHereSkinForRv();
    // Skin 0 is owned and skins 1 to 3 start locked.
    EXPECT_EQ(shop->count, 3);
    store.setInt("needToUnlock2", 2);  // only exactly 1 counts for the pool
    shop->CheckIfThereAreSkinsToUnlock();
    ASSERT_EQ(shop->availableSkins.size(), 2u);
    EXPECT_EQ(shop->availableSkins[0].skinID, 1);
    EXPECT_EQ(shop->availableSkins[1].skinID, 3);
    // Each call finds skins 1 and 3 and adds two to freeSkinsCount, so the second call brings it
    // to four.
    shop->CheckIfThereAreSkinsToUnlock();
    EXPECT_EQ(shop->freeSkinsCount, 4);  // added to, not cleared
}

}  // namespace
}  // namespace zg::test
