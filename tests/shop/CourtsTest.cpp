// Court selection: seeding, the marker's controls, equipping and the unlock video.
#include <gtest/gtest.h>

#include "match/GameManager.h"
#include "match/store/PrefKeys.h"
#include "platform/BoxCollider2D.h"
#include "platform/Image.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/RenderSettings.h"
#include "platform/World.h"
#include "services/ads/AnalyticsManager.h"
#include "shop/CoursCollider.h"
#include "shop/RandomCourt.h"
#include "shop/ShopItems.h"
#include "tournament/TornamentRoaster.h"

namespace zg::test {
namespace {

// Tests court selection by driving the marker directly, without physics. build() makes six courts,
// six cells and the marker's three controls, wires them and steps one frame; keys that stand for
// an earlier run must be in the store before it. meet() hands a cell's collider to the marker,
// which then shows the control for that court, and SelectNewCourt or UnlockNewCourt acts on the
// court met last. Results are read from the store, the active objects, the cell tints and the
// static fog settings, which are reset around each test.
class Courts : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::setStore(&store);
        AnalyticsManager::clearRewardHandlers();
        RenderSettings::reset();
    }
    void TearDown() override {
        RenderSettings::reset();
        PlayerPrefs::setStore(nullptr);
    }
    void build() {
        // The marker, its controls and the cells are all wired before the batch ends, so the first
        // step already finds them complete.
        world.beginBatch();
        GameObject& controller = world.createObject("GameManager");
        auto& roster = controller.addComponent<TornamentRoaster>();
        roster.tournamentModels.push_back(
            {[](World& w) -> GameObject& { return w.createObject("Opponent"); }, "Opponent"});
        auto& court = controller.addComponent<RandomCourt>();
        for (int i = 0; i < 6; ++i)
            court.objectPool.push_back(world.createObject("court" + std::to_string(i)));
        GameManager& gm = controller.addComponent<GameManager>();
        auto& marker = world.createObject("CoursCollider").addComponent<CoursCollider>();
        for (const char* name : {"selected", "equip", "unlock"}) {
            GameObject& o = world.createObject(name);
            // Controls start hidden, so one that is shown later was turned on by the marker.
            o.setActive(false);
            (std::string(name) == "selected" ? marker.selected
             : std::string(name) == "equip"  ? marker.equip
                                             : marker.unlock) = o;
        }
        for (int i = 0; i < 6; ++i) {
            GameObject& cell = world.createObject("cell" + std::to_string(i));
            // This number tells the marker which court it has met. It must equal the cell's
            // position in `cells` and `selectablImages`, since meet() and tint() index by court.
            cell.addComponent<ShopID>().shopMyID = i;
            cells.push_back(&cell.addComponent<BoxCollider2D>());
            marker.selectablImages.push_back(cell.addComponent<Image>());
        }
        gm.coursCollider = marker;
        world.endBatch();
        world.step(1.0 / 60);
        // The local reference hides the member of the same name, hence the explicit `this`.
        this->marker = &marker;
    }
    // A name that does not exist also gives false, so a misspelt one would pass an EXPECT_FALSE
    // unnoticed.
    bool shown(const char* name) {
        GameObject* o = world.findIncludingInactive(name);
        return o && o->activeSelf();
    }
    void meet(int court) { marker->OnTriggerEnter2D(*cells[static_cast<size_t>(court)]); }
    glm::vec4 tint(int court) { return marker->selectablImages[static_cast<size_t>(court)]->color; }

    MemoryPrefStore store;
    World world;
    CoursCollider* marker = nullptr;
    std::vector<BoxCollider2D*> cells;
};

TEST_F(Courts, FirstStartOwnsAndEquipsCourtZeroAndLocksTheOtherFive) {
    build();
    EXPECT_EQ(store.getInt("playingCourstsFirstTime"), 1);
    EXPECT_EQ(store.getInt("courtUnlocked_0"), 1);
    for (int i = 1; i < 6; ++i) {
        // The key itself is checked because a value of 0 alone would not prove that the locked
        // state was written.
        EXPECT_TRUE(store.hasKey("courtUnlocked_" + std::to_string(i)));
        EXPECT_EQ(store.getInt("courtUnlocked_" + std::to_string(i)), 0);
    }
    EXPECT_EQ(store.getInt("courtIndex"), 0);
    EXPECT_EQ(tint(0), marker->selectedColor);
    EXPECT_EQ(tint(1), marker->whiteColor);
    EXPECT_TRUE(shown("court0"));
    EXPECT_FALSE(shown("court1"));
}

TEST_F(Courts, TheMarkerShowsOneControlPerState) {
    // Marks seeding as done, so the load keeps the unlocks set here instead of treating this as a
    // first start.
    store.setInt("playingCourstsFirstTime", 1);
    store.setInt("courtUnlocked_0", 1);
    store.setInt("courtUnlocked_2", 1);
    build();
    // Court 0 is equipped because no courtIndex is stored, court 2 is owned but not equipped, and
    // court 4 has no key and counts as locked.
    const struct {
        int court;
        bool selected, equip, unlock;
    } rows[] = {{0, true, false, false}, {2, false, true, false}, {4, false, false, true}};
    for (const auto& r : rows) {
        meet(r.court);
        EXPECT_EQ(shown("selected"), r.selected) << r.court;
        EXPECT_EQ(shown("equip"), r.equip) << r.court;
        EXPECT_EQ(shown("unlock"), r.unlock) << r.court;
    }
}

TEST_F(Courts, EquippingCourtZeroAfterAnotherKeepsThatCourtsFog) {
    store.setInt("playingCourstsFirstTime", 1);
    store.setInt("courtUnlocked_0", 1);
    store.setInt("courtUnlocked_3", 1);
    build();
    meet(3);
    marker->SelectNewCourt();
    EXPECT_EQ(store.getInt("courtIndex"), 3);
    EXPECT_TRUE(shown("court3"));
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 55);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 135);
    // 12 differs from court 3's 55, so finding it unchanged at the end proves that equipping court
    // 0 does not write the fog start.
    RenderSettings::fogStartDistance = 12;  // something else moved it since
    meet(0);
    marker->SelectNewCourt();
    EXPECT_EQ(store.getInt("courtIndex"), 0);
    EXPECT_TRUE(shown("court0"));
    EXPECT_FALSE(shown("court3"));
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 12);
    EXPECT_EQ(tint(0), marker->selectedColor);
    EXPECT_EQ(tint(3), marker->whiteColor);
}

TEST_F(Courts, TheUnlockVideoUnlocksAndEquipsTheCourtUnderTheMarkerWhenItCompletes) {
    build();
    meet(2);
    marker->ShowRewardVideoToUnlockCourtID();
    meet(5);  // scrolled on while the video plays
    // The court is looked up when the reward arrives, not when the video was requested, so court 5
    // is unlocked and equipped while court 2 stays locked.
    marker->UnlockNewCourt();
    EXPECT_EQ(store.getInt("courtUnlocked_5"), 1);
    EXPECT_EQ(store.getInt("courtUnlocked_2"), 0);
    EXPECT_EQ(store.getInt("courtIndex"), 5);
    EXPECT_TRUE(shown("selected"));
    EXPECT_TRUE(shown("court5"));
}

TEST_F(Courts, TheCourtsPanelOpensOnlyBetweenRallies) {
    build();
    GameManager& gm = *GameManager::_theGamemanagerInstance;
    GameObject& panel = world.createObject("courtsProgressionsPanel");
    panel.setActive(false);
    gm.courtsProgressionsPanel = panel;
    // While gameStarted is set the call leaves the panel closed; the same call opens it once the
    // flag is cleared.
    gm.gameStarted = true;
    gm.ShowCourtsPanel();
    EXPECT_FALSE(panel.activeSelf());
    gm.gameStarted = false;
    gm.ShowCourtsPanel();
    EXPECT_TRUE(panel.activeSelf());
}

}  // namespace
}  // namespace zg::test
