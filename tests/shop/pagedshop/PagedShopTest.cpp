// The paged item shop and its pager: first start, ownership, the random pick, buying, stored
// selections good and bad, and swipes through the real pointer path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "shop/pagedshop/ScrollSnapRect.h"
#include "shop/pagedshop/Shop.h"
#include "shop/pagedshop/ShopButton.h"

using namespace zg;
using QuoxelSauce::ScrollSnapRect;
using QuoxelSauce::Shop;
using QuoxelSauce::ShopButton;
using QuoxelSauce::ShopPageData;
using QuoxelSauce::ShopSelectionEventData;

namespace {

// Fixed step of a sixtieth of a second, so frame counts below convert to time: 6 frames are 0.1 s
// and 120 frames are 2 s.
constexpr double kFrame = 1.0 / 60.0;

// The part of a selection event that the tests compare, copied out so it can be checked after the
// shop has moved on.
struct Event {
    std::string name;
    bool unlocked;
};

// A 1000 x 600 pager in the middle of a 1280 x 720 canvas; each page a row of item cells, with a
// buy button and a watch-video button.
class PagedShop : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::setStore(&store); }
    // PlayerPrefs holds a plain pointer to this fixture's store, so it is reset before the store
    // is destroyed.
    void TearDown() override { PlayerPrefs::setStore(nullptr); }

    // `pages`: item count per page; `buyOnSelect` per page.
    Shop& build(const std::vector<int>& pages, const std::vector<bool>& buyOnSelect) {
        // The pager, the pages and the listener are all in place before the batch ends and the
        // first step runs, so the shop starts with its complete page list and its first event is
        // caught.
        world.beginBatch();
        GameObject& canvas = world.createObject("Canvas");
        canvas.addComponent<Canvas>();
        RectTransform::of(canvas);
        GameObject& scroller = world.createObject("pager", &canvas);
        RectTransform::of(scroller).setFixed({0.5f, 0.5f}, {1000, 600});
        scroller.addComponent<Image>();
        // The pager comes first so it sees each drag before the content moves.
        ScrollSnapRect& snap = scroller.addComponent<ScrollSnapRect>();
        ScrollRect& scroll = scroller.addComponent<ScrollRect>();
        scroll.vertical = false;
        // Without inertia the content moves only with the pointer, which lets the swipe test
        // compare the two distances exactly.
        scroll.inertia = false;
        GameObject& content = world.createObject("content", &scroller);
        scroll.content = RectTransform::of(content);

        Shop& shop = world.createObject("Shop").addComponent<Shop>();
        shop.scrollRect = snap;
        shop.unlockedItemFrame = frame;
        shop.selectedItemOverlay = [](World& w) -> GameObject& {
            return w.createObject("overlay");
        };
        shop.lockedItemTemplate = [](World& w) -> GameObject& {
            GameObject& badge = w.createObject("badge");
            auto& button = badge.addComponent<ShopButton>();
            button.lockImg = w.createObject("lock", &badge).addComponent<Image>();
            button.priceText = w.createObject("price", &badge).addComponent<Text>();
            return badge;
        };
        for (size_t p = 0; p < pages.size(); ++p) {
            GameObject& page = world.createObject("page" + std::to_string(p), &content);
            ShopPageData data;
            data.buyOnSelect = buyOnSelect[p];
            GameObject& cells = world.createObject("cells", &page);
            data.itemsContainer = RectTransform::of(cells);
            for (int i = 0; i < pages[p]; ++i) {
                const std::string name = "item" + std::to_string(p) + "_" + std::to_string(i);
                GameObject& cell = world.createObject("cell" + std::to_string(i), &cells);
                // Cells stand 120 apart and are 100 wide: x is -300, -180, -60 and so on, leaving
                // a gap of 20 between neighbours.
                RectTransform::of(cell).setFixed({0.5f, 0.5f}, {100, 100}, {i * 120.0f - 300, 0});
                cell.addComponent<Image>();
                // Prices rise by 100 per cell from 100, so item 2 costs 300. The name carries
                // page, then item, the reverse of the order used by SelectItem and by the stored
                // selection.
                data.pageItems.push_back({name, 100 * (i + 1), nullptr});
            }
            data.buySelectedBtn = world.createObject("buy", &page).addComponent<Button>();
            data.unlockWithAdBtn = world.createObject("video", &page);
            shop.shopPages.push_back(data);
        }
        // Each test starts with the events of the first step already recorded; those that count
        // later ones clear the list first.
        shop.OnSelectedItemChanged.addListener([this](const ShopSelectionEventData& e) {
            events.push_back({e.ItemData.itemName, e.IsUnlocked});
        });
        world.endBatch();
        world.step(kFrame);
        return shop;
    }
    void own(const std::string& name) { store.setInt("shopItem_" + name, 1); }
    // Ownership is judged by the key being there at all; its value is not read.
    bool owned(const std::string& name) { return store.hasKey("shopItem_" + name); }
    // Takes the item first and the page second, like SelectItem. The index has to exist, as
    // nothing here checks it.
    GameObject* cell(Shop& shop, int i, int p) {
        return &shop.shopPages[p].itemsContainer->transform().children()[i]->gameObject();
    }
    // True only when both buttons show. A false result therefore means at least one of them is
    // hidden.
    bool buttonsShown(Shop& shop, int p) {
        return shop.shopPages[p].buySelectedBtn->gameObject().activeSelf() &&
               shop.shopPages[p].unlockWithAdBtn->activeSelf();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }

    MemoryPrefStore store;
    World world;
    // The tests compare this sprite by pointer, so what matters is that the shop hands out this
    // same object and not how it looks.
    std::shared_ptr<const Sprite> frame =
        Sprite::draw("frame", 4, 4, [](int, int) { return glm::vec4(1); });
    std::vector<Event> events;
};

TEST_F(PagedShop, FirstStartFramesAndSelectsTheFirstCellOfPageZeroAsLocked) {
    Shop& shop = build({3, 3}, {false, false});
    EXPECT_EQ(shop.selectedItemId(), 0);
    EXPECT_EQ(shop.selectedItemPageId(), 0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "item0_0");
    EXPECT_FALSE(events[0].unlocked);
    // The selected cell carries the frame although its item is locked; cell 1, locked and not
    // selected, has none.
    EXPECT_EQ(cell(shop, 0, 0)->getComponent<Image>()->sprite, frame);
    EXPECT_EQ(cell(shop, 1, 0)->getComponent<Image>()->sprite, nullptr) << "locked: no frame";
    EXPECT_EQ(&shop.selectionOverlay->transform().parent()->gameObject(), cell(shop, 0, 0));
    // The stored form is item, then page, joined by an underscore.
    EXPECT_EQ(store.getString("selectedShopItem"), "0_0");
    EXPECT_TRUE(buttonsShown(shop, 0));
}

// Ownership is stored before build(), because the buttons are settled while the shop starts. Page
// 0 owns nothing and serves as the contrast.
TEST_F(PagedShop, APageWhoseItemsAreAllOwnedHidesItsButtonsAtStart) {
    for (const char* n : {"item1_0", "item1_1"}) own(n);
    Shop& shop = build({2, 2}, {true, true});
    EXPECT_TRUE(buttonsShown(shop, 0));
    EXPECT_FALSE(buttonsShown(shop, 1));
}

// Two kinds of bad value are told apart. Text that reads as two numbers but points outside the
// pages gives no selection; text that cannot be read as two numbers falls back to item 0 of page
// 0.
TEST_F(PagedShop, StoredSelectionsOutsideThePagesStartWithNoneAndDamagedOnesWithTheFirst) {
    struct Case {
        const char* stored;
        int item, page;  // -1: no selection
    };
    // With pages of 4 and 2 items, "3_1" asks for item 3 on the two-item page, "0_7" for a page
    // that does not exist, and "-1_0" for an item below zero.
    const Case cases[] = {{"1_1", 1, 1}, {"3_1", -1, -1}, {"0_7", -1, -1}, {"-1_0", -1, -1},
                          {"abc", 0, 0}, {"5", 0, 0},     {"1_x", 0, 0},   {"", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Starting a shop can store a selection of its own, so the store is emptied before each
        // case.
        store.deleteAll();
        store.setString("selectedShopItem", c.stored);
        Shop& shop = build({4, 2}, {false, false});
        EXPECT_EQ(shop.selectedItemId(), c.item);
        // The page is compared only when a selection is expected, since it is the item index of -1
        // that marks having none.
        if (c.item >= 0) {
            EXPECT_EQ(shop.selectedItemPageId(), c.page);
        }
        world.destroy(shop.gameObject());
        world.destroy(*world.find("Canvas"));
        // A frame runs after the old shop and canvas are destroyed, before the next pass builds
        // objects with the same names.
        frames(1);
    }
}

TEST_F(PagedShop, TheBuyControlWorksOnlyOnThePageInViewAndNeverReadsPastAShortPage) {
    Shop& shop = build({4, 2}, {true, true});
    // Item 3 exists on page 0 only; page 1 has two items and is not in view.
    shop.SelectItem(3, 0, true);
    EXPECT_TRUE(shop.shopPages[0].buySelectedBtn->interactable);
    EXPECT_FALSE(shop.shopPages[1].buySelectedBtn->interactable);
    // Selecting an item on another page does not scroll to it: page 0 stays in view, so page 1
    // keeps its buy button off even though its own locked item is now selected.
    shop.SelectItem(1, 1, true);
    EXPECT_FALSE(shop.shopPages[1].buySelectedBtn->interactable) << "page 1 is not in view";
}

// Buying acts on the current selection, so SelectItem has to come first. The selection stays on
// the bought item and is stored as "1_0", item 1 of page 0.
TEST_F(PagedShop, BuyingTheSelectedItemOwnsItClearsItsBadgeAndReportsIt) {
    Shop& shop = build({2}, {true});
    shop.SelectItem(1, 0, true);
    events.clear();
    ASSERT_TRUE(shop.shopPages[0].buySelectedBtn->interactable);
    shop.BuySelectedItem();
    EXPECT_TRUE(owned("item0_1"));
    EXPECT_FALSE(shop.shopPages[0].buySelectedBtn->interactable);
    auto* badge = cell(shop, 1, 0)->getComponentInChildren<ShopButton>();
    // The badge itself is still on the cell after the purchase; only its lock picture is switched
    // off.
    EXPECT_FALSE(badge->lockImg->gameObject().activeSelf());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].unlocked);
    EXPECT_EQ(store.getString("selectedShopItem"), "1_0");
    EXPECT_TRUE(buttonsShown(shop, 0)) << "item 0 is still locked";
    shop.SelectItem(0, 0, true);
    shop.BuySelectedItem();
    EXPECT_FALSE(buttonsShown(shop, 0)) << "nothing left to buy";
    shop.BuySelectedItem();
    // Counted since the clear: the first purchase, the selection of item 0 and its purchase make
    // three. The last BuySelectedItem adds nothing.
    EXPECT_EQ(events.size(), 3u) << "an owned item is not bought again";
}

TEST_F(PagedShop, TappingABadgeSelectsItsItem) {
    Shop& shop = build({3}, {true});
    auto* badge = cell(shop, 2, 0)->getComponentInChildren<ShopButton>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->priceText->text, "300");
    // The click goes to the button on the badge, not to the cell, so the badge must know which
    // item it stands for.
    badge->gameObject().getComponent<Button>()->click();
    EXPECT_EQ(shop.selectedItemId(), 2);
}

// The wait between passes depends on the select sound. With no sound set there is none, so all
// fifteen passes and the final pick fit in a single frame.
TEST_F(PagedShop, WithoutASelectSoundTheFifteenPassesEndInOneFrameAndThePickIsKept) {
    Shop& shop = build({5}, {false});
    shop.UnlockRandomItem(true);
    frames(1);
    EXPECT_FALSE(shop.inRandomBuyProcess());
    const int pick = shop.selectedItemId();
    EXPECT_TRUE(owned("item0_" + std::to_string(pick))) << "stored, so a restart keeps it";
    // The one event is the selection made at the start.
    EXPECT_EQ(events.size(), 1u) << "the flicker raises no event";
    // Scrolling is held back during a pick, so it has to be on again once the pick has ended.
    EXPECT_TRUE(world.find("content") &&
                world.find("pager")->getComponent<ScrollRect>()->enabled());
}

// Fifteen passes of 0.1 s take 1.5 s, or 90 frames. After 6 frames the pick is still running;
// after 96 it is over.
TEST_F(PagedShop, WithASelectSoundThePassesTakeATenthOfASecondEachAndSwipingWaits) {
    Shop& shop = build({5}, {false});
    shop.selectItemSound = AudioClip::silent("tick", 0.05f);
    shop.UnlockRandomItem(true);
    frames(6);
    EXPECT_TRUE(shop.inRandomBuyProcess());
    EXPECT_FALSE(world.find("pager")->getComponent<ScrollRect>()->enabled());
    shop.UnlockRandomItem(true);  // ignored while a pick runs
    frames(90);
    EXPECT_FALSE(shop.inRandomBuyProcess());
    EXPECT_TRUE(world.find("pager")->getComponent<ScrollRect>()->enabled());
    // Five locked items less one leave four, so the second call was dropped and not queued for
    // later.
    EXPECT_EQ(shop.LockedItemsCount(0), 4) << "exactly one pick";
}

// With one locked item left there is nothing to flicker between, and the pick does raise its
// event, unlike the longer draw above.
TEST_F(PagedShop, TheLastLockedItemIsPickedWithTheEventAndTheButtonsGo) {
    for (int i = 1; i < 3; ++i) own("item0_" + std::to_string(i));
    Shop& shop = build({3}, {false});
    // Moves the selection off item 0, so that ending on it can only come from the pick.
    shop.SelectItem(1, 0, false);
    events.clear();
    shop.UnlockRandomItem(true);
    frames(1);
    EXPECT_EQ(shop.selectedItemId(), 0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "item0_0");
    EXPECT_FALSE(buttonsShown(shop, 0));
    EXPECT_TRUE(owned("item0_0"));
    // -1 is the answer when the page has no locked item left; callers must check for it before
    // using the result as an index.
    EXPECT_EQ(shop.InstaUnlockRandomItem(0), -1);
    shop.UnlockRandomItem(true);  // nothing left: nothing happens
    frames(1);
    EXPECT_FALSE(shop.inRandomBuyProcess());
}

// Speed and distance both count. 150 units in 0.2 s turn the page, but the same 150 in 0.5 s are
// too slow, and 90 in 0.1 s are quick but too short. 620 in 0.5 s pass the middle of a 1000-unit
// page, so the nearest page is the next one.
TEST_F(PagedShop, AFastSwipeMovesOnePageAndASlowOneSnapsBack) {
    struct Case {
        float distance;  // canvas units, leftwards
        double seconds;
        int page;
    };
    const Case cases[] = {{150, 0.2, 1}, {150, 0.5, 0}, {90, 0.1, 0}, {620, 0.5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " in " << c.seconds << " s");
        Shop& shop = build({1, 1, 1}, {false, false, false});
        ScrollSnapRect& snap = *shop.scrollRect;
        RectTransform& content = *world.find("pager")->getComponent<ScrollRect>()->content;
        const float start = content.anchoredPosition().x;
        EXPECT_FLOAT_EQ(start, 1000.0f) << "page 0 of three 1000-unit pages";
        const glm::vec2 from{640, 360};
        // The middle of the 1280 x 720 canvas, which lies well inside the pager.
        world.input().queuePointerDown(from);
        frames(1);
        // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
        // lose one: 0.2 s gives 12 steps and 0.5 s gives 30.
        const int steps = static_cast<int>(c.seconds / kFrame + 0.5);
        for (int i = 1; i <= steps; ++i) {
            // Each position is worked out from the starting point and not from the last move, so
            // rounding does not add up and the final step lands on the full distance.
            world.input().queuePointerMove(from - glm::vec2(c.distance * i / steps, 0));
            frames(1);
        }
        EXPECT_NEAR(start - content.anchoredPosition().x, c.distance, 0.01f);
        // Released exactly where the last move ended, so letting go adds no travel of its own.
        world.input().queuePointerUp(from - glm::vec2(c.distance, 0));
        frames(1);
        // The target page is settled within a frame of the release, while the content may still be
        // gliding; its position is checked only after two more seconds.
        EXPECT_EQ(snap.CurrentPage(), c.page);
        frames(120);
        EXPECT_FALSE(snap.gliding());
        // Each page lies 1000 units further left: page 0 rests at 1000 and page 1 at 0.
        EXPECT_FLOAT_EQ(content.anchoredPosition().x, 1000.0f - 1000.0f * c.page);
        world.destroy(shop.gameObject());
        world.destroy(*world.find("Canvas"));
        frames(1);
    }
}

// CurrentPage changes with the call and not on arrival, so the second NextScreen already sees the
// last page, 1, and must stay there. The second PreviousScreen does the same at page 0.
TEST_F(PagedShop, NextAndPreviousGlideOnePageAndStopAtTheEnds) {
    Shop& shop = build({1, 1}, {false, false});
    ScrollSnapRect& snap = *shop.scrollRect;
    snap.NextScreen();
    snap.NextScreen();
    EXPECT_EQ(snap.CurrentPage(), 1);
    frames(120);
    snap.PreviousScreen();
    snap.PreviousScreen();
    EXPECT_EQ(snap.CurrentPage(), 0);
}

}  // namespace
