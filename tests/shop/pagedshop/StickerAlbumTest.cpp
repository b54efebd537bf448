// The sticker album in the match scene: opened from the settings or the shop screen, a random
// face sticker is kept across a restart, and the Sport page's Buy takes the selected sticker.
#include <gtest/gtest.h>

#include <iterator>

#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/UiQuery.h"
#include "scenes/StickerAlbumBuilder.h"
#include "shop/pagedshop/ScrollSnapRect.h"
#include "shop/pagedshop/Shop.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

// Counts the faces whose "shopItem_" key exists in the store. Only the key's presence matters, not
// its value, and each hasKey result adds 0 or 1.
int ownedFaces(GameBoot& g) {
    int n = 0;
    for (const char* f : StickerAlbumBuilder::kFaces)
        n += g.prefs.store.hasKey(std::string("shopItem_") + f);
    return n;
}

TEST(StickerAlbum, ARandomStickerIsKeptAcrossARestartAndBuyingTakesTheSelectedOne) {
    GameBoot g;
    ASSERT_TRUE(g.click("settingsButton"));
    EXPECT_EQ(g.world.findIncludingInactive("stickerAlbum"), nullptr) << "built at the first press";
    ASSERT_TRUE(g.click("ShowStickerAlbum"));
    g.frames(1);
    ASSERT_TRUE(g.click("HideStickerAlbum"));
    ASSERT_TRUE(g.click("ShowStickerAlbum"));  // shown again, not built twice
    int albums = 0;
    // Skips dead objects, so an album that was destroyed and rebuilt would still count as one;
    // what must not happen is two live albums at once.
    for (const auto& o : g.world.objects()) albums += !o->dead() && o->name() == "stickerAlbum";
    EXPECT_EQ(albums, 1);
    g.frames(1);
    ASSERT_TRUE(g.click("unlockWithAdBtn"));
    g.wait(2);
    EXPECT_EQ(ownedFaces(g), 1);
    EXPECT_EQ(g.text("albumStatus"), "已收藏") << "the status follows the pick";

    // Loading scene 0 again stands in for the restart: the scene is built anew while g.prefs,
    // which belongs to GameBoot, keeps the key saved by the pick above.
    g.world.scenes().loadScene(0);
    g.frames(2);
    ASSERT_TRUE(g.click("settingsButton"));
    ASSERT_TRUE(g.click("ShowStickerAlbum"));
    g.frames(1);
    int shownIcons = 0;
    // An owned face is recognised by the first child of its cell being named ItemIcon_IMG. A cell
    // that find does not return, or one without children, adds nothing, so the sum is the number
    // of faces shown as owned.
    for (const char* f : StickerAlbumBuilder::kFaces)
        if (GameObject* cell = g.world.find(std::string("sticker_") + f))
            shownIcons += cell->transform().children().size() > 0 &&
                          cell->transform().children()[0]->gameObject().name() == "ItemIcon_IMG";
    EXPECT_EQ(shownIcons, 1) << "the owned face shows after the restart";

    ASSERT_TRUE(g.click("nextButton"));
    g.wait(1);
    auto* shop = g.world.findObjectOfType<QuoxelSauce::Shop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->scrollRect->CurrentPage(), 1);
    // The selection has to come before the press, because Buy acts on the selected sticker. The
    // key checked below ties this choice, made on page 1, to the trophy.
    shop->SelectItem(3, 1, true);
    ASSERT_TRUE(g.click("buySelectedBtn"));
    EXPECT_TRUE(g.prefs.store.hasKey("shopItem_trophy"));
    EXPECT_EQ(g.text("albumStatus"), "已收藏") << "the selection event shows it is owned";
}

TEST(StickerAlbum, TheLastFaceLeftIsShownAsCollected) {
    // With one face to go the pick gives it at once, without the flicker the status waits for.
    GameBoot g;
    ASSERT_TRUE(g.click("settingsButton"));
    ASSERT_TRUE(g.click("ShowStickerAlbum"));
    g.frames(1);
    const int faces = static_cast<int>(std::size(StickerAlbumBuilder::kFaces));
    // Makes exactly as many picks as there are faces. The final count can only equal that number
    // if no pick repeats a face already owned.
    for (int i = 0; i < faces; ++i) {
        ASSERT_TRUE(g.click("unlockWithAdBtn")) << i;
        g.wait(3);
        EXPECT_EQ(g.text("albumStatus"), "已收藏") << "after pick " << i + 1;
    }
    EXPECT_EQ(ownedFaces(g), faces);
}

// Whether a finger on the centre of the shown control `name` would reach it.
bool reachable(GameBoot& g, const char* name) {
    GameObject* o = UiQuery::findShown(g.world, name);
    if (!o) return false;
    RectTransform& rt = RectTransform::of(*o);
    const glm::vec2 at = rt.rootCanvas()->canvasToScreen(rt.canvasRect().center());
    // Clicking by name says nothing about what covers a control, so this asks the event system
    // which graphic is hit at the control's centre, converted from canvas to screen coordinates.
    Graphic* hit = EventSystem::raycast(g.world, at);
    // The hit may be a child of the control, such as its label, so the walk goes up through the
    // parents until it meets the control. With no hit the loop does not run and the result is
    // false.
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == o) return true;
    return false;
}

TEST(StickerAlbum, OpensFromTheShopScreenOverTheShopAndClosesBackToIt) {
    GameBoot g;
    ASSERT_TRUE(g.acceptConsent());
    ASSERT_TRUE(g.click("shopButtonObject"));
    g.wait(1);
    // Checked while the album is still closed, which shows that its opening button is itself not
    // covered by the shop.
    ASSERT_TRUE(reachable(g, "ShowStickerAlbum_Shop"));
    ASSERT_TRUE(g.click("ShowStickerAlbum_Shop"));
    g.frames(1);
    for (const char* control : {"unlockWithAdBtn", "HideStickerAlbum", "nextButton"})
        EXPECT_TRUE(reachable(g, control)) << control << " is under the shop screen";
    ASSERT_TRUE(g.click("HideStickerAlbum"));
    g.frames(1);
    // This needs both halves to hold: the shop must still be shown, and nothing left over from the
    // album may cover its close button.
    EXPECT_TRUE(reachable(g, "HideShop")) << "closing the album leaves the shop open";
}

}  // namespace
