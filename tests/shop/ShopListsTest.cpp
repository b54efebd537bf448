// The shop's lists as a player sees them: a padlock on a cell while, and only while, its entry is
// locked, also after an unlock made with the shop open.
#include <gtest/gtest.h>

#include <string>

#include "match/GameManager.h"
#include "platform/Transform.h"
#include "shop/ShopManager.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

bool padlocked(GameBoot& g, const std::string& cell) {
    GameObject* c = g.world.find(cell);
    Transform* badge = c ? c->transform().find("lockBadge") : nullptr;
    return badge && badge->gameObject().activeSelf();
}

// Cells of the list shown now whose padlock shows.
int padlocks(GameBoot& g, const std::string& cellPrefix, int cells) {
    int n = 0;
    for (int i = 0; i < cells; ++i) n += padlocked(g, cellPrefix + std::to_string(i));
    return n;
}

}  // namespace

TEST(ShopLists, AnUnlockInTheOpenShopTakesThePadlockOffItsCellAtOnce) {
    GameBoot g;
    ASSERT_TRUE(g.acceptConsent());
    ASSERT_TRUE(g.click("shopButtonObject"));
    g.wait(0.5);
    ShopManager* shop = g.gm()->_shopManager.get();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(padlocked(g, "skinCell_1") && padlocked(g, "skinCell_4"));

    shop->NextCharacter(1);
    shop->WatchEdAdToUnlock();  // the skin's video watched to its end
    g.frames(1);
    EXPECT_FALSE(padlocked(g, "skinCell_1"));
    EXPECT_TRUE(padlocked(g, "skinCell_4")) << "the entries still locked keep theirs";

    shop->UnlockEverything();
    shop->NextCharacter(0);  // the custom model wears hats and glasses: their tabs show with it
    shop->SelectCharacter();
    const struct {
        const char* tab;
        const char* cell;
        size_t count;
    } lists[] = {
        {"ShowShopCharacter", "skinCell_", shop->skinModels.size()},
        {"genderButton", "customCell_", shop->customSkinModels.size()},
        {"hatsButton", "hatCell_", shop->customHatsModels.size()},
        {"glassesButton", "glassesCell_", shop->customGlassesModels.size()},
        {"ShowShopBall", "ballCell_", shop->ballSkins.size()},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.tab);
        ASSERT_TRUE(g.click(l.tab));
        g.wait(0.5);  // past the skins tab's opening
        ASSERT_TRUE(g.active(std::string(l.cell) + "0"));
        EXPECT_EQ(padlocks(g, l.cell, static_cast<int>(l.count)), 0);
    }
}

// The skins tab switches after a short opening; the balls tab pressed within it must not end
// with the skins' list under the ball's showroom.
TEST(ShopLists, TheBallsTabPressedRightAfterTheSkinsTabShowsTheBalls) {
    GameBoot g;
    ASSERT_TRUE(g.acceptConsent());
    ASSERT_TRUE(g.click("shopButtonObject"));
    g.wait(0.5);
    ASSERT_TRUE(g.click("ShowShopCharacter"));
    g.wait(0.2);
    ASSERT_TRUE(g.click("ShowShopBall"));
    g.wait(0.5);
    EXPECT_TRUE(g.active("BallCamera"));
    EXPECT_TRUE(g.active("ballCell_0"));
    EXPECT_FALSE(g.active("skinCell_0"));
}
