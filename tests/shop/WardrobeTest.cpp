// Browsing, wearing and the controls of the wardrobe.
#include "match/store/PrefKeys.h"
#include "shop/ShopFixture.h"
#include "shop/ShopMenu.h"

namespace zg::test {
namespace {

// Here worn(true) names the hat and worn(false) the glasses; an empty name means that nothing of
// that kind is worn.
TEST_F(ShopFixture, FirstStartWearsCustomModelZeroWithHatZeroNoGlassesAndBallZero) {
    build();
    EXPECT_EQ(onStage(), "custom0");
    EXPECT_EQ(worn(true), "hat0");
    EXPECT_EQ(worn(false), "");
    EXPECT_TRUE(shown("ball0"));
    EXPECT_FALSE(shown("ball1"));
    EXPECT_FALSE(shown("fever0"));
    EXPECT_EQ(store.getInt("currentCharaterSkin"), 0);
    EXPECT_EQ(shop->playerName->text, "Custom0");
}

// Each stored index misses its list in its own way: 40, 99 and 7 lie past the end, and -3 is below
// zero, so a check of the upper bound alone would not be enough.
TEST_F(ShopFixture, StoredIndicesOutsideTheCatalogueFallBackToEntryZeroLoggedOnce) {
    store.setInt("currentCharaterSkin", 40);
    store.setInt("currentCustomHat", 99);
    store.setInt("currentCustomGlasses", -3);
    store.setInt("currentBallID", 7);
    build();
    EXPECT_EQ(onStage(), "custom0");
    EXPECT_EQ(worn(true), "hat0");
    EXPECT_EQ(worn(false), "");
    EXPECT_TRUE(shown("ball0"));
    // The fallback is written back as well: the stored 40 has become 0, so the next start reads a
    // valid index.
    EXPECT_EQ(store.getInt("currentCharaterSkin"), 0);
    const auto warnings = std::count_if(log.begin(), log.end(), [](const std::string& l) {
        return l.find("skin index 40") != std::string::npos;
    });
    // One bad index gives one line in the log, however many steps of the setup read it.
    EXPECT_EQ(warnings, 1);
    // A cell with a bad index browses entry 0 too.
    shop->NextCharacter(55);
    EXPECT_EQ(onStage(), "custom0");
}

// Browsing is a preview that leaves the stored choices alone, which is why closing the shop can
// rebuild the stage from them. Nothing is selected in this test, so everything returns to entry 0.
TEST_F(ShopFixture, BrowsingChangesTheStageAndClosingTheShopPutsBackTheStoredChoices) {
    build();
    auto& menu = world.createObject("ShopMenu").addComponent<ShopMenu>();
    // The menu is made by hand here and has to be linked to the shop before HideShop is called on
    // it.
    shop->_shopMenu = menu;
    shop->NextCharacter(2);
    EXPECT_EQ(onStage(), "skin2");
    shop->NextBall(1);
    EXPECT_TRUE(shown("ball1"));
    EXPECT_FALSE(shown("ball0"));
    // Back to skin 0 before trying a hat, since the other skins wear no accessories and hat 3
    // would not show on them.
    shop->NextCharacter(0);
    shop->NextHat(3);
    EXPECT_EQ(worn(true), "hat3");
    world.step(kFrame);
    menu.HideShop();
    world.step(kFrame);
    EXPECT_EQ(onStage(), "custom0");
    EXPECT_EQ(worn(true), "hat0");
    EXPECT_TRUE(shown("ball0"));
    EXPECT_FALSE(shown("ball1"));
}

// Each Select call stores the entry browsed just before it, so every Next call must come directly
// ahead of its own Select. The restart then proves that the choices come from the store and not
// from the old shop object.
TEST_F(ShopFixture, WearingSkinsAndAccessoriesIsStoredAndKeptOverARestart) {
    build();
    shop->NextCustomSkin(1);
    shop->SelectCustomCharacter();
    shop->NextHat(1);
    shop->SelectHat();
    shop->NextGlasses(1);
    shop->SelectGlasses();
    restart();
    EXPECT_EQ(onStage(), "custom1");
    EXPECT_EQ(worn(true), "hat1");
    EXPECT_EQ(worn(false), "glasses1");
    shop->NextCharacter(1);  // a skin other than 0 wears no accessories
    shop->SetupCharacter();
    restart();
    EXPECT_EQ(onStage(), "skin1");
    // Hat 1 is still the stored hat at this point, but skin 1 does not put it on.
    EXPECT_EQ(worn(true), "");
}

// One line of a controls table: the entry browsed, the choice stored beforehand, and the controls
// expected on and off. Both lists are spelled out so that a control left on from another state
// fails too.
struct Row {
    int id;
    int storedWorn;  // the kind's stored choice
    std::vector<const char*> shownControls;
    std::vector<const char*> hiddenControls;
};

// The visibility check is passed in as a callable, because this free function has no fixture to
// ask. It uses EXPECT rather than ASSERT, so one run names every wrong control of the row.
template <class Shown>
void expectRow(const Row& r, Shown isShown) {
    for (const char* c : r.shownControls) EXPECT_TRUE(isShown(c)) << c << " for " << r.id;
    for (const char* c : r.hiddenControls) EXPECT_FALSE(isShown(c)) << c << " for " << r.id;
}

class SkinControlsTable : public ShopFixture, public ::testing::WithParamInterface<Row> {};

TEST_P(SkinControlsTable, BrowsingASkinShowsTheControlsOfItsState) {
    const Row& r = GetParam();
    // Stored before build(), so the shop starts with this skin already worn.
    store.setInt("currentCharaterSkin", r.storedWorn);
    store.setString("unlockType3", "CurrencyUnlock");  // keep a dollar skin after the re-save
    store.setInt("newUpdate1.7", 1);
    store.setInt("needToUnlock3", 1);
    build();
    shop->skinModels[3].unlockType = W::CurrencyUnlock;  // as only a stored rule can give
    shop->NextCharacter(r.id);
    expectRow(r, [this](const char* c) { return shown(c); });
}

// An owned skin that is worn keeps its select control beside the worn mark, while worn hats and
// custom models lose theirs in the tables below.
INSTANTIATE_TEST_SUITE_P(States, SkinControlsTable,
                         ::testing::Values(
                             // owned, not worn
                             Row{0, 1, {"select"}, {"locked", "watch", "worn", "buy"}},
                             // owned and worn: select and the worn mark
                             Row{0, 0, {"select", "worn"}, {"locked", "watch", "buy"}},
                             // video
                             Row{1, 0, {"watch"}, {"select", "locked", "worn", "buy"}},
                             // other locked
                             Row{2, 0, {"locked"}, {"watch", "select", "worn", "buy"}},
                             // dollars
                             Row{3, 0, {"buy"}, {"locked", "watch", "select", "worn"}}));

// Each pass goes back to skin 2 first, so both labels are filled again before the owned skin (0)
// and the video skin (1) are tried. The two ASSERTs matter: without text to begin with, finding
// empty labels afterwards would prove nothing.
TEST_F(ShopFixture, AnOwnedOrVideoSkinShowsNoRuleLeftFromTheLockedSkinBrowsedBefore) {
    build();
    for (int owned : {0, 1}) {
        SCOPED_TRACE(owned);
        shop->NextCharacter(2);  // a rule-locked skin: its rule and progress show
        ASSERT_NE(shop->unlockRuleText->text, "");
        ASSERT_NE(shop->progressionText->text, "");
        shop->NextCharacter(owned);
        EXPECT_EQ(shop->unlockRuleText->text, "");
        EXPECT_EQ(shop->progressionText->text, "");
    }
}

class HatControlsTable : public ShopFixture, public ::testing::WithParamInterface<Row> {};

TEST_P(HatControlsTable, BrowsingAHatShowsTheControlsOfItsState) {
    const Row& r = GetParam();
    store.setInt("currentCustomHat", r.storedWorn);
    build();
    // The unlock way is set after build(), directly on the catalogue entry, and has to be in place
    // before NextHat works out the controls.
    shop->customHatsModels[4].unlockType = CustomHatsInfo::UnlockWay::CurrencyUnlock;
    shop->NextHat(r.id);
    expectRow(r, [this](const char* c) { return shown(c); });
}

// Hat 1 is owned and appears twice, once unworn and once worn; the stored choice alone swaps
// select for the worn mark.
INSTANTIATE_TEST_SUITE_P(
    States, HatControlsTable,
    ::testing::Values(Row{1, 0, {"hatSelect"}, {"hatLocked", "hatWatch", "hatWorn", "hatBuy"}},
                      Row{1, 1, {"hatWorn"}, {"hatSelect", "hatLocked", "hatWatch", "hatBuy"}},
                      // a try-on: select beside watch
                      Row{2, 0, {"hatSelect", "hatWatch"}, {"hatLocked", "hatWorn", "hatBuy"}},
                      Row{4, 0, {"hatBuy"}, {"hatLocked", "hatWatch", "hatSelect", "hatWorn"}}));

// The label is given old text first, so that an empty label at the end shows it was cleared and
// not merely never filled.
TEST_F(ShopFixture, ADollarHatShowsItsPriceAndClearsTheRuleLabel) {
    build();
    shop->customHatsModels[4].unlockType = CustomHatsInfo::UnlockWay::CurrencyUnlock;
    shop->unlockRuleTextcustomHatsModels->text = "old";
    shop->NextHat(4);
    EXPECT_EQ(shop->unlockDollarsHatsDescription->text, "Buy for $250");
    EXPECT_EQ(shop->unlockRuleTextcustomHatsModels->text, "");
}

class CustomControlsTable : public ShopFixture, public ::testing::WithParamInterface<Row> {};

// Custom models follow the hats' pattern: the worn one hides its select control, and a locked
// video model can be tried on with select beside watch. There is no buy control in this table.
TEST_P(CustomControlsTable, BrowsingACustomModelShowsTheControlsOfItsState) {
    const Row& r = GetParam();
    store.setInt("currentCustomCharacterSkin", r.storedWorn);
    build();
    shop->NextCustomSkin(r.id);
    expectRow(r, [this](const char* c) { return shown(c); });
}

INSTANTIATE_TEST_SUITE_P(
    States, CustomControlsTable,
    ::testing::Values(Row{1, 0, {"customSelect"}, {"customLocked", "customWatch", "customWorn"}},
                      Row{1, 1, {"customWorn"}, {"customSelect", "customLocked", "customWatch"}},
                      Row{2, 0, {"customSelect", "customWatch"}, {"customLocked", "customWorn"}}));

// Two different indices feed the buttons. Select and watch follow the worn skin 0, which is owned,
// even while video skin 1 is browsed; the worn mark shows only when the browsed index is the worn
// one.
TEST_F(ShopFixture, SetupButtonsFollowsTheWornSkinsStateAndTheBrowsedIndexForTheWornMark) {
    build();
    shop->NextCharacter(1);  // video skin browsed; skin 0 (owned) is worn
    shop->SetupButtons();
    EXPECT_TRUE(shown("select"));
    EXPECT_FALSE(shown("watch"));
    EXPECT_FALSE(shown("worn"));
    shop->NextCharacter(0);
    shop->SetupButtons();
    EXPECT_TRUE(shown("worn"));
    // Unlike a plain NextCharacter(0), which leaves select on beside the worn mark, SetupButtons
    // takes it away.
    EXPECT_FALSE(shown("select"));
}

}  // namespace
}  // namespace zg::test
