// The key register against the saved-progress tables, and its accessors over the store.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "match/store/PrefKeys.h"
#include "support/ScopedPrefStore.h"

using namespace zg;
using prefs::KeyForm;

namespace {

// The defaults describe the common case, a single key that the game writes, so a row spells out
// only what differs. The row for cameraF is thus a Float, Single and written.
struct Expected {
    const char* text;
    PrefKind kind;
    // Single is the whole key; the other forms are a fixed part completed by an index or a name.
    KeyForm form = KeyForm::Single;
    // False for keys the game reads but does not write itself, such as the variant switches.
    bool written = true;
};

// Short names keep each table row on one line, so the rows can be checked against each other by
// eye.
constexpr auto I = PrefKind::Int;
constexpr auto F = PrefKind::Float;
constexpr auto S = PrefKind::String;
constexpr auto Fam = KeyForm::IndexFamily;

// Every key and family of the saved-progress tables, written out independently of the register.
const Expected kTables[] = {
    {"matchNumber", I},
    {"playerWins", I},
    {"enemyWins", I},
    {"totalGames", I},
    {"lossess", I},
    {"totalWins", I},
    {"totalWins1000", I},
    {"absoluteWins", F},
    {"smatches", I},
    {"totalJumps", I},
    {"hardnessLevel", I},
    {"extraPanel", I},
    {"offerShownSkin", I},
    {"playerTournamentPosition", I},
    {"totalEnemiesToDefeat", I},
    {"totalTournamentsWon", I},
    {"aftetTournament", I},
    {"prepareForWin", I},
    {"trophyNumber", I},
    {"newTournament", I, KeyForm::Single, false},
    {"currencyDollars", I},
    {"dollarsInThisGame", I},
    {"allowSoundEffect", I},
    {"allowHaptic", I},
    {"courtIndex", I},
    {"currentGameBackgroundColor", I},
    {"userSetsLanguage", I},
    {"currentLanguageID", I},
    {"isDebug", I},
    {"iGnoreDebugColor", I},
    {"setHexBackgroundColor", S},
    {"cameraF", F},
    {"cameraFEnemy", F},
    {"cantWin", I},
    {"cantLose", I},
    {"showSmile", I},
    {"showBigEmoji", I},
    {"hideReferee", I},
    {"hideCrowd", I},
    {"hideCanvasScore", I},
    {"hideCameraControll", I},
    {"cameraControllPitch", F, KeyForm::Single, false},
    {"cameraControllYaw", F, KeyForm::Single, false},
    {"cameraControllDistance", F, KeyForm::Single, false},
    {"2v2", I, KeyForm::Single, false},
    {"2v1", I, KeyForm::Single, false},
    {"5matchAds", I, KeyForm::Single, false},
    {"totalMatchAdsWon", I, KeyForm::Single, false},
    {"realisticCrowd", I, KeyForm::Single, false},
    {"leaderBoard", I, KeyForm::Single, false},
    {"randomSkinRV", I, KeyForm::Single, false},
    {"currencyOn", I, KeyForm::Single, false},
    {"colorChange", I, KeyForm::Single, false},
    {"doubleTapSmash", I, KeyForm::Single, false},
    {"crumblingCourts", I, KeyForm::Single, false},
    {"skinreceivedfromrv", I, KeyForm::Single, false},
    {"reftrue", I, KeyForm::Single, false},
    {"needToUnlock", I, Fam},
    {"unlockType", S, Fam},
    {"unlockRuleText", S, Fam},
    {"skinCurrencyUnlock", I, Fam},
    {"ballSkinsneedToUnlock", I, Fam},
    {"ballSkinsunlockType", S, Fam},
    {"ballSkinsunlockRuleText", S, Fam},
    {"ballCurrencyUnlock", I, Fam},
    {"customSkinModelsneedToUnlock", I, Fam},
    {"customSkinModelsunlockType", S, Fam},
    {"customSkinModelsunlockRuleText", S, Fam},
    {"customHatsModelsneedToUnlock", I, Fam},
    {"customHatsModelsunlockType", S, Fam},
    {"customHatsModelsunlockRuleText", S, Fam},
    {"hatsCurrencyUnlock", I, Fam},
    {"customGlassesModelsneedToUnlock", I, Fam},
    {"customGlassesModelsunlockType", S, Fam},
    {"customGlassesModelsunlockRuleText", S, Fam},
    {"glassesCurrencyUnlock", I, Fam},
    {"currentCharaterSkin", I},
    {"currentCustomCharacterSkin", I},
    {"currentCustomHat", I},
    {"currentCustomGlasses", I},
    {"currentBallID", I},
    {"unlockingNextSkingRandom", I},
    {"justUnlocked", I},
    {"unlockedcurrentCharaterSkin", I},
    {"shopNotification", I},
    {"firstTime", I},
    {"newUpdate1.7", I},
    {"playingCourstsFirstTime", I},
    {"courtUnlocked_", I, Fam},
    {"shopItem_", I, KeyForm::NamePrefix},
    {"selectedShopItem", S},
    {"rewardVideoType", S},
    {"userIDset", I},
    {"userName", S},
    {"cp settings version", I},
    {" clicked", S, KeyForm::NameSuffix},
    {"todaydownloadedvideo", S},
    {"todaydownloadedvideo_id", I},
    {"android link", S},
    {"ios link", S},
};

}  // namespace

// Compares in both directions. Each table row must find its entry, which is then removed, so
// whatever remains at the end is registered without being in the tables. Adding a key to the
// register therefore needs a row here too, and removing one needs its row removed.
TEST(PrefKeys, RegisterHoldsExactlyTheTablesKeysWithTheirKinds) {
    std::map<std::string, const prefs::KeyInfo*> registered;
    // emplace reports false in second when the text is already present, which is how a key
    // registered twice is caught.
    for (const prefs::KeyInfo& e : prefs::registeredKeys())
        EXPECT_TRUE(registered.emplace(std::string(e.text), &e).second) << "twice: " << e.text;

    for (const Expected& x : kTables) {
        SCOPED_TRACE(x.text);
        auto it = registered.find(x.text);
        // Fatal, because the iterator is dereferenced right below.
        ASSERT_NE(it, registered.end()) << "not registered";
        EXPECT_EQ(it->second->kind, x.kind);
        EXPECT_EQ(it->second->form, x.form);
        EXPECT_EQ(it->second->writtenByGame, x.written);
        // Removing the entry also exposes a repeated table row: its second lookup finds nothing
        // and fails as not registered.
        registered.erase(it);
    }
    // Reports each leftover by name instead of a bare difference in size.
    for (const auto& [text, e] : registered)
        ADD_FAILURE() << "registered but not in the tables: " << text;
}

// A C++ identifier cannot begin with a digit or contain a dot or a space, so these constants are
// spelled differently from the stored text. The text is what existing saves are found by, so it
// must stay exactly as it is.
TEST(PrefKeys, KeysThatAreNotIdentifiersHaveReadableConstants) {
    const std::pair<std::string_view, std::string_view> names[] = {
        {prefs::k2v2.name, "2v2"},
        {prefs::k2v1.name, "2v1"},
        {prefs::k5matchAds.name, "5matchAds"},
        {prefs::newUpdate1_7.name, "newUpdate1.7"},
        {prefs::cpSettingsVersion.name, "cp settings version"},
        {prefs::androidLink.name, "android link"},
        {prefs::iosLink.name, "ios link"},
    };
    for (auto [constant, key] : names) EXPECT_EQ(constant, key);
}

TEST(PrefKeys, FamiliesAppendThePlainDecimalIndexOrTheName) {
    // The index is appended without padding or separator; where a separator is wanted, it is part
    // of the family's own text, as in courtUnlocked_.
    EXPECT_EQ(prefs::needToUnlock.key(12), "needToUnlock12");
    EXPECT_EQ(prefs::unlockType.key(0), "unlockType0");
    EXPECT_EQ(prefs::courtUnlocked_.key(3), "courtUnlocked_3");
    EXPECT_EQ(prefs::shopItem_.key("Cap"), "shopItem_Cap");
    // The one suffix form: the name comes first, and the space before "clicked" belongs to the
    // registered text.
    EXPECT_EQ(prefs::promotedGameClicked.key("Ball Run"), "Ball Run clicked");
}

TEST(PrefKeys, EmptyStoreSelectsTheStartingSettingsAndOrdinaryVariants) {
    // Puts an empty store in place for this test, so the values read below are the defaults and
    // not anything saved earlier.
    test::ScopedPrefStore empty;
    EXPECT_EQ(prefs::get(prefs::allowSoundEffect), 0);  // sound effects off
    EXPECT_EQ(prefs::get(prefs::allowHaptic), 0);       // haptics on
    EXPECT_EQ(prefs::get(prefs::playerTournamentPosition), 0);
    EXPECT_EQ(prefs::get(prefs::absoluteWins), 0.0f);
    EXPECT_EQ(prefs::get(prefs::unlockType, 4), "");
    // An unset key still gives a value through get, so only has can tell whether something was
    // stored.
    EXPECT_FALSE(prefs::has(prefs::selectedShopItem));
    EXPECT_FALSE(prefs::has(prefs::shopItem_, "Cap"));
    int switches = 0;
    for (const prefs::KeyInfo& e : prefs::registeredKeys()) {
        // Leaves out keys the game writes and those of other kinds, among them the three
        // camera-control floats, which are also unwritten but not switches.
        if (e.writtenByGame || e.kind != PrefKind::Int) continue;
        EXPECT_EQ(PlayerPrefs::GetInt(e.text), 0) << e.text;
        ++switches;
    }
    // A fixed count keeps the loop from passing on nothing and makes a new switch show up here.
    EXPECT_EQ(switches, 14);  // the 13 variant switches and "newTournament"
}

// Writes through the typed accessors and reads the store directly by literal text, so a wrong key
// or a wrong kind cannot cancel itself out on the way back.
TEST(PrefKeys, AccessorsWriteTheKeyWithItsKindIntoTheInstalledStore) {
    // The variable shares its name with the namespace. prefs:: still means the namespace, because
    // a name before :: is looked up among namespaces and types only, while prefs.store means the
    // variable.
    test::ScopedPrefStore prefs;
    MemoryPrefStore& store = prefs.store;
    prefs::set(prefs::totalWins, 7);
    prefs::set(prefs::absoluteWins, 7.0f);
    prefs::set(prefs::unlockType, 2, "Owned");
    // For a family the index comes first and the value second: this stores 1 under
    // courtUnlocked_1.
    prefs::set(prefs::courtUnlocked_, 1, 1);
    prefs::set(prefs::cpSettingsVersion, 3);
    // mark stores a presence flag in the key's own kind, the integer 1 here and the text "1" for
    // the clicked key on the next line.
    prefs::mark(prefs::shopItem_, "Cap");
    prefs::mark(prefs::promotedGameClicked, "Ball Run");

    EXPECT_EQ(store.getInt("totalWins"), 7);
    EXPECT_EQ(store.getFloat("absoluteWins"), 7.0f);
    EXPECT_EQ(store.getString("unlockType2"), "Owned");
    EXPECT_EQ(store.getInt("courtUnlocked_1"), 1);
    EXPECT_EQ(store.getInt("cp settings version"), 3);
    // The fallback differs from the expected value, so a missing key cannot pass as a marked one.
    EXPECT_EQ(store.getInt("shopItem_Cap", -1), 1);            // an int presence key
    EXPECT_EQ(store.getString("Ball Run clicked", "x"), "1");  // a string presence key

    EXPECT_EQ(prefs::get(prefs::unlockType, 2), "Owned");
    EXPECT_EQ(prefs::get(prefs::courtUnlocked_, 1), 1);
    EXPECT_TRUE(prefs::has(prefs::courtUnlocked_, 1));
    // The neighbouring index was not written, so members of a family must be told apart.
    EXPECT_FALSE(prefs::has(prefs::courtUnlocked_, 2));
    EXPECT_TRUE(prefs::has(prefs::promotedGameClicked, "Ball Run"));

    // Covers erasing by name, by index and as a single key; the Cap entry is left in place to show
    // that other keys survive.
    prefs::erase(prefs::promotedGameClicked, "Ball Run");
    prefs::erase(prefs::unlockType, 2);
    prefs::erase(prefs::totalWins);
    EXPECT_FALSE(store.hasKey("Ball Run clicked"));
    EXPECT_FALSE(store.hasKey("unlockType2"));
    EXPECT_FALSE(store.hasKey("totalWins"));
    EXPECT_TRUE(store.hasKey("shopItem_Cap"));
    prefs::eraseAll();
    EXPECT_EQ(store.size(), 0u);
}

// Exact keys, index families, prefixes and suffixes are all resolved from the stored text alone. A
// family matches only when a plain decimal index follows: needToUnlock12 belongs to needToUnlock,
// while a missing index, a letter or a minus sign finds nothing. Case counts as well.
TEST(PrefKeys, LookupFindsTheEntryAStoredKeyBelongsTo) {
    struct Case {
        const char* stored;
        const char* entry;  // nullptr: not registered
    } const cases[] = {
        {"totalWins", "totalWins"},
        {"totalWins1000", "totalWins1000"},  // a key of its own, not a family member
        {"needToUnlock12", "needToUnlock"},
        {"ballSkinsneedToUnlock3", "ballSkinsneedToUnlock"},
        {"customHatsModelsunlockType0", "customHatsModelsunlockType"},
        {"courtUnlocked_7", "courtUnlocked_"},
        {"shopItem_Cap", "shopItem_"},
        {"Ball Run clicked", " clicked"},
        {"cp settings version", "cp settings version"},
        {"needToUnlock", nullptr},  // a family needs its index
        {"needToUnlockX", nullptr},
        {"needToUnlock-1", nullptr},
        {"totalwins", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const prefs::KeyInfo* e = prefs::lookup(c.stored);
        if (!c.entry) {
            EXPECT_EQ(e, nullptr);
            // kindOf must agree with lookup and return no value, rather than some default kind,
            // for an unknown key.
            EXPECT_FALSE(prefs::kindOf(c.stored).has_value());
            continue;
        }
        // Fatal, since the entry is dereferenced next.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text, c.entry);
        // Compares an optional with a plain value, which is equal only when the optional holds
        // that value, so an empty result fails here too.
        EXPECT_EQ(prefs::kindOf(c.stored), e->kind);
    }
}
