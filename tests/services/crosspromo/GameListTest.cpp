// The more-games list and the banner: cards made per list, icons from the cache or downloaded
// once and checked, the banner's draw.
#include <gtest/gtest.h>

#include "PromoWorld.h"
#include "platform/Image.h"
#include "services/crosspromo/CrossPromoBanner.h"
#include "services/crosspromo/CrossPromoInGameExample.h"
#include "services/crosspromo/GameListCard.h"

using namespace zg;
using namespace zg::test;

namespace {

// Runs the more-games list, its cards, the banner and the in-game example inside a PromoWorld,
// with a PromoServer answering the requests. `ads` makes feed entries whose icon addresses point
// at that server, while `item` makes list entries directly, so a test can go through MakeGameList
// or fill gamesList by hand. Tests step frames with `frames` or `settle`, then read the object
// tree, the server's hit counts and the cache folder. The server is declared before the world
// because PromoWorld keeps a reference to it.
std::vector<CrossPromoAd> ads(std::initializer_list<const char*> names, PromoServer& s) {
    std::vector<CrossPromoAd> out;
    for (const char* n : names) {
        CrossPromoAd a;
        a.appName = n;
        a.linkToIcon = s.url(std::string("/i/") + n + ".png");
        a.linkToGoogleStore = std::string("https://play.example.test/") + n;
        a.linksToVideo = {"v"};
        out.push_back(a);
    }
    return out;
}

size_t cards(const GameList& list) { return list.gameListParent->transform().childCount(); }

GameListItem item(const std::string& name, const std::string& icon = "") {
    GameListItem i;
    i.gameName = name;
    i.linkIcon = icon;
    i.linkAndroid = "https://play.example.test/" + name;
    return i;
}

}  // namespace

TEST(GameList, MakeGameListSkipsThisGameAndShowsTheOpener) {
    ScopedPrefStore prefs;
    PromoServer server;
    PromoWorld g(server);
    EXPECT_FALSE(g.shown("moreGamesButton"));
    EXPECT_FALSE(g.shown("gameListHolder"));
    // The second argument is this game's own name. The ad with that name is dropped, so three ads
    // give two items and Tile Run moves from index 2 to index 1.
    g.list->MakeGameList(ads({"Ball Jump", "Zingaroo", "Tile Run"}, server), "Zingaroo");
    EXPECT_EQ(cards(*g.list), 2u);
    EXPECT_TRUE(g.world.findIncludingInactive("GL - Ball Jump"));
    EXPECT_FALSE(g.world.findIncludingInactive("GL - Zingaroo"));
    EXPECT_TRUE(g.shown("moreGamesButton"));
    ASSERT_EQ(g.list->gamesList.size(), 2u);
    EXPECT_EQ(g.list->gamesList[1].linkAndroid, "https://play.example.test/Tile Run");
}

TEST(GameList, EnablingMakesCardsOnlyFromThreeItemsAndAgainOnEveryEnable) {
    for (const size_t n : {2u, 3u}) {
        SCOPED_TRACE(n);
        ScopedPrefStore prefs;
        PromoServer server;
        PromoWorld g(server);
        for (size_t i = 0; i < n; ++i)
            g.list->gamesList.push_back(item("Game" + std::to_string(i)));
        // Off and then on gives a fresh enable after the items were pushed, which is when the list
        // counts them: two make no card, three make three.
        g.list->setEnabled(false);
        g.list->setEnabled(true);
        EXPECT_EQ(cards(*g.list), n == 3 ? 3u : 0u);
        EXPECT_EQ(g.shown("moreGamesButton"), n == 3);
    }
    // After MakeGameList a second enable makes a second set of cards for the same items.
    ScopedPrefStore prefs;
    PromoServer server;
    PromoWorld g(server);
    g.list->MakeGameList(ads({"A", "B", "C"}, server), "Zingaroo");
    g.list->setEnabled(false);
    g.list->setEnabled(true);
    // Three cards from MakeGameList plus three from the second enable: the first set is not
    // removed.
    EXPECT_EQ(cards(*g.list), 6u);
}

TEST(GameList, AnIconOnDiskIsUsedEvenWhenItsAddressChangedAndABadIconIsNeverKept) {
    ScopedPrefStore prefs;
    PromoServer server;
    server.setFile("/i/new.png", promoSample("icon_blue.png"), "image/png");
    server.setFile("/i/huge.png", promoSample("icon_huge.png"), "image/png");
    server.set("/i/page.png", Route{200, "<html>moved</html>", "text/html"});
    server.set("/i/gone.png", Route{404, "no"});
    PromoWorld g(server);
    // The path is built from the game's name alone, so this file matches whatever address the item
    // carries. The copy has to come after PromoWorld's constructor, which moves the data path to
    // the test's folder.
    std::filesystem::copy_file(promoSample("icon_blue.png"),
                               crosspromo::iconFilePath("Cached Game"));
    GameObject& o = g.world.createObject("card");
    auto& card = o.addComponent<GameListCard>();
    card.previewIcon = o.addComponent<Image>();
    card.SetInfo(item("Cached Game", server.url("/i/new.png")));
    g.settle();
    EXPECT_EQ(server.hits("/i/new.png"), 0);
    ASSERT_TRUE(card.previewIcon->sprite);
    EXPECT_EQ(card.previewIcon->sprite->width(), 16);
    EXPECT_EQ(card.myLink, "https://play.example.test/Cached Game");

    for (const char* bad : {"/i/huge.png", "/i/page.png", "/i/gone.png"}) {
        SCOPED_TRACE(bad);
        // Drops the sprite left by the round before, so the null check below speaks for this
        // address only.
        card.previewIcon->sprite.reset();
        card.SetInfo(item(std::string("Game ") + bad, server.url(bad)));
        g.settle();
        // One hit shows that the icon was really requested and that a failure is not retried while
        // settling.
        EXPECT_EQ(server.hits(bad), 1);
        EXPECT_FALSE(card.isIconReady);
        EXPECT_FALSE(card.previewIcon->sprite);
        EXPECT_FALSE(crosspromo::fileReady(crosspromo::iconFilePath(std::string("Game ") + bad)));
    }
    // strayFiles also reports names containing ".part", so an empty result means the rejected
    // downloads left no partial file.
    EXPECT_TRUE(g.strayFiles().empty());
    card.myLink = "file:///etc/passwd";
    card.ON_CLICKED_BUTTON();
    EXPECT_TRUE(g.opened.empty());
}

TEST(CrossPromoBanner, ADrawOf70LeavesItAnd71ShowsAGame) {
    ScopedPrefStore prefs;
    PromoServer server;
    PromoWorld g(server);
    g.list->gamesList = {item("A"), item("B")};
    struct Case {
        int draw;
        bool shows;
    };
    // The banner shows when the draw is above 70; 0 and 99 check values far from that limit.
    for (const Case c : {Case{70, false}, {71, true}, {0, false}, {99, true}}) {
        SCOPED_TRACE(c.draw);
        GameObject& parent = g.world.createObject("menu");
        // The banner is built under an inactive parent so that it does not draw before the stub is
        // in place. Activating the parent below triggers the draw.
        parent.setActive(false);
        g.world.instantiate([&](World& w) -> GameObject& {
            return buildCrossPromoBanner(w, parent, {0, 0});
        });
        auto* banner = parent.transform().child(0).gameObject().getComponent<CrossPromoBanner>();
        // An argument of 100 marks the chance draw. Any other call picks the game and gets index
        // 1, which is "B" in a list of A and B.
        banner->draw = [d = c.draw](int n) { return n == 100 ? d : 1; };
        parent.setActive(true);
        EXPECT_EQ(banner->content->activeSelf(), c.shows);
        EXPECT_EQ(banner->myItem.gameName, c.shows ? "B" : "");
        g.world.destroy(parent);
        g.frames(1);
    }
}

TEST(CrossPromoInGameExample, ShowsASecondAfterStartAndAgainTwoSecondsAfterHiding) {
    ScopedPrefStore prefs;
    PromoServer server;
    server.set("/settings.json", Route{500, ""});
    PromoWorld g(server);
    auto& driver = g.world.createObject("driver").addComponent<CrossPromoInGameExample>();
    // 50 frames are 0.83 s, just short of the one-second delay; 20 more make 1.17 s.
    g.frames(50);
    EXPECT_EQ(g.cp->fetchesStarted(), 0);
    g.frames(20);
    EXPECT_EQ(g.cp->fetchesStarted(), 1);
    driver.HideCrossPromo();
    EXPECT_TRUE(g.cp->blockShowingAds);
    // 110 frames after hiding are 1.83 s, still inside the two-second wait; 20 more make 2.17 s.
    g.frames(110);
    EXPECT_EQ(g.cp->fetchesStarted(), 1);
    g.frames(20);
    EXPECT_EQ(g.cp->fetchesStarted(), 2);
}
