// The video panel's whole fetch against a real local server: connectivity, the two documents,
// the pick, the download into the cache and the play; a tap; the next run. Video decoding is the
// null back end's (the file is checked, the play and loop state kept).
#include <gtest/gtest.h>

#include <fstream>

#include "PromoWorld.h"
#include "match/store/PrefKeys.h"
#include "platform/PlayerPrefs.h"
#include "services/crosspromo/CrossPromoDebugger.h"
#include "services/crosspromo/GameListCard.h"

using namespace zg;
using namespace zg::test;

namespace {

// This game, and two others with one video each; the pick is steered to the first candidate.
void serveThreeGames(PromoServer& s, const std::string& version = "1") {
    s.set("/settings.json", Route{200, settingsDocument(version), "application/json"});
    // This game has the highest priority, 5, so it would take most of the draw if it were not left
    // out. Without it the other two have equal shares, 0 to 50 and 50 to 100.
    s.set("/ads.json",
          Route{200,
                adsDocument({{"Zingaroo", 5, {s.url("/v/own.mp4")}, s.url("/i/own.png")},
                             {"Ball Jump",
                              1,
                              {s.url("/v/bj0.mp4")},
                              s.url("/i/bj.png"),
                              "https://play.example.test/balljump"},
                             {"Tile Run",
                              1,
                              {s.url("/v/tr0.mp4")},
                              s.url("/i/tr.png"),
                              "market://details?id=tilerun"}}),
                "application/json"});
    s.setFile("/v/bj0.mp4", promoSample("green.mp4"), "video/mp4");
    s.setFile("/v/tr0.mp4", promoSample("red.mp4"), "video/mp4");
    s.setFile("/v/own.mp4", promoSample("red.mp4"), "video/mp4");
    for (const char* icon : {"/i/bj.png", "/i/tr.png", "/i/own.png"})
        s.setFile(icon, promoSample("icon_blue.png"), "image/png");
}

// Replaces both random draws. A chance of 10 lands in the first of two equal shares, and also in
// the single share of 100 when one candidate is left.
void steer(CrossPromo& cp, std::vector<int> indices = {0}) {
    cp.drawChance = [] { return 10.0f; };
    // Held by shared_ptr so that copies of the lambda use up one common queue. The last index is
    // never removed and repeats: {0, 1} yields 0, 1, 1 and so on. The list must not be empty,
    // because front() is read on each draw.
    auto queue = std::make_shared<std::vector<int>>(std::move(indices));
    cp.drawVideoIndex = [queue](int) {
        const int v = queue->front();
        if (queue->size() > 1) queue->erase(queue->begin());
        return v;
    };
}

// copy_file creates no folders, so the target's folder must exist already.
void copySample(const std::string& sample, const std::string& to) {
    std::filesystem::copy_file(promoSample(sample), to,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

// Two runs share one pref store, one server and one data folder, so click marks and cached files
// pass from the first to the second. The inner scope destroys the first world before the second is
// built.
TEST(CrossPromoFlow, APickedGamesVideoLoopsWithItsNameATapOpensItAndTheNextRunSkipsIt) {
    ScopedPrefStore prefs;
    PromoServer server;
    serveThreeGames(server);
    TempDir data;
    {
        PromoWorld g(server, data.path());
        GameObject& dbgObj = g.world.createObject("debugger");
        auto& dbg = dbgObj.addComponent<CrossPromoDebugger>();
        dbg.thisAppName = dbgObj.addComponent<Text>();
        steer(*g.cp);
        g.open();
        g.settle();

        EXPECT_TRUE(g.shown("adHolder"));
        EXPECT_TRUE(g.cp->adHolder->activeInHierarchy());
        EXPECT_FALSE(g.shown("noInternetPanel"));
        EXPECT_EQ(g.adText(), "Ball Jump");
        EXPECT_TRUE(g.player().isPlaying());
        EXPECT_TRUE(g.player().isLooping);
        // The player opens the cached file, not the server's address.
        EXPECT_EQ(g.player().openedUrl(), crosspromo::videoFilePath("Ball Jump", 0));
        EXPECT_EQ(prefs::get(prefs::todaydownloadedvideo), "Ball Jump");
        EXPECT_EQ(prefs::get(prefs::androidLink), "https://play.example.test/balljump");
        EXPECT_EQ(dbg.thisAppName->text, "this app name: Zingaroo");
        EXPECT_EQ(server.hits("/v/own.mp4"), 0);  // this game is never promoted
        // Enough frames for the sample to pass its end at least once, which is what loopCount
        // counts.
        g.frames(150);
        EXPECT_GE(g.player().loopCount(), 1);

        // The more-games list: the two other games, icons fetched once the panel opens.
        ASSERT_EQ(g.list->gamesList.size(), 2u);
        EXPECT_TRUE(g.shown("moreGamesButton"));
        g.list->SHOW_GAMELIST_PANEL();
        g.settle();
        for (const char* name : {"GL - Ball Jump", "GL - Tile Run"}) {
            GameObject* card = g.world.findIncludingInactive(name);
            ASSERT_TRUE(card) << name;
            auto* view = card->getComponent<GameListCard>();
            EXPECT_TRUE(view->isIconReady) << name;
            ASSERT_TRUE(view->previewIcon->sprite) << name;
            // The sample icon's width, proving that the fetched image reached the card and not
            // just that some sprite was set.
            EXPECT_EQ(view->previewIcon->sprite->width(), 16);
        }
        // This game gets no card, so its icon is never requested either.
        EXPECT_EQ(server.hits("/i/own.png"), 0);

        g.cp->OnClick();
        ASSERT_EQ(g.opened.size(), 1u);
        EXPECT_EQ(g.opened[0], "https://play.example.test/balljump");
        EXPECT_TRUE(PlayerPrefs::HasKey("Ball Jump clicked"));
        // The stored value is a single space; the key's presence is what marks the game as
        // clicked.
        EXPECT_EQ(PlayerPrefs::GetString("Ball Jump clicked"), " ");
        EXPECT_TRUE(g.strayFiles().empty());
        // Quitting drops the record of this run's video. If it stayed, the next ShowPromo would
        // find the record and the cached file and replay Ball Jump instead of picking again.
        g.world.sendApplicationQuit();
        EXPECT_FALSE(prefs::has(prefs::todaydownloadedvideo));
    }
    // The next run: the same draw now lands on the only game not clicked.
    PromoWorld g(server, data.path());
    steer(*g.cp);
    g.cp->ShowPromo();
    g.settle();
    EXPECT_EQ(g.adText(), "Tile Run");
    // Counts both runs: the one hit is the first run's download.
    EXPECT_EQ(server.hits("/v/bj0.mp4"), 1);
    g.cp->OnClick();
    ASSERT_EQ(g.opened.size(), 1u);
    EXPECT_EQ(g.opened[0], "market://details?id=tilerun");
}

// Every fault ends the fetch with the panel hidden (or the no-internet panel shown), nothing
// written outside the cache and no partial or refused file kept.
TEST(CrossPromoFlow, FaultMatrix) {
    // Tells which panel a fault leaves behind. Failing to reach the connectivity address or timing
    // out on the ads list counts as being offline; bad statuses, bad documents and every video
    // fault, its time-out included, show nothing.
    enum class Shows { Nothing, NoInternet };
    struct Case {
        const char* name;
        std::function<void(PromoServer&)> breakIt;
        Shows shows;
    };
    // 200 KiB of filler, which has to stay larger than the size caps in force for both the
    // settings and the video, since both rows use it.
    const std::string big(200 * 1024, 'x');
    auto route = [](int status, std::string body) { return Route{status, std::move(body)}; };
    const Case cases[] = {
        {"connectivity 404",
         [](PromoServer& s) {
             s.set("/check", Route{404, "no"});
         },
         Shows::NoInternet},
        {"connectivity refused", [](PromoServer&) {},
         Shows::NoInternet},  // the address is changed below
        {"connectivity time-out",
         [](PromoServer& s) {
             // Status and body are those of a good answer; only the delay in the last field makes
             // this row fail.
             s.set("/check", Route{200, "ok", "text/plain", 2.0});
         },
         Shows::NoInternet},
        {"settings 500", [&](PromoServer& s) { s.set("/settings.json", route(500, "[]")); },
         Shows::Nothing},
        {"settings bad JSON", [&](PromoServer& s) { s.set("/settings.json", route(200, "[{")); },
         Shows::Nothing},
        {"settings empty", [&](PromoServer& s) { s.set("/settings.json", route(200, "[]")); },
         Shows::Nothing},
        {"settings version not an integer",
         [&](PromoServer& s) { s.set("/settings.json", route(200, settingsDocument("2b"))); },
         Shows::Nothing},
        {"settings over the cap", [&](PromoServer& s) { s.set("/settings.json", route(200, big)); },
         Shows::Nothing},
        {"ads list 404", [&](PromoServer& s) { s.set("/ads.json", route(404, "")); },
         Shows::Nothing},
        {"ads list not an array",
         [&](PromoServer& s) { s.set("/ads.json", route(200, "{\"appName\":\"x\"}")); },
         Shows::Nothing},
        {"ads list wrong field type",
         [&](PromoServer& s) {
             // linksToVideo is a string here instead of an array. The other fields have the right
             // types, so this one alone must refuse the list.
             s.set("/ads.json", route(200,
                                      "[{\"appName\":\"A\",\"linkToIcon\":\"\","
                                      "\"linkToGoogleStore\":\"\",\"linkToAppleStore\":\"\","
                                      "\"linksToVideo\":\"/v.mp4\",\"priority\":1}]"));
         },
         Shows::Nothing},
        {"ads list time-out",
         [](PromoServer& s) {
             s.set("/ads.json", Route{200, "[]", "text/plain", 2.0});
         },
         Shows::NoInternet},
        {"video 404", [&](PromoServer& s) { s.set("/v/bj0.mp4", route(404, "<html/>")); },
         Shows::Nothing},
        {"video 500", [&](PromoServer& s) { s.set("/v/bj0.mp4", route(500, "")); }, Shows::Nothing},
        {"video truncated",
         [](PromoServer& s) {
             // Sends a real video cut short in transfer, so neither the status nor the leading
             // bytes give the fault away; only the missing remainder does.
             std::ifstream in(promoSample("green.mp4"), std::ios::binary);
             Route r{200, std::string(std::istreambuf_iterator<char>(in), {})};
             r.truncated = true;
             s.set("/v/bj0.mp4", r);
         },
         Shows::Nothing},
        {"video over the cap", [&](PromoServer& s) { s.set("/v/bj0.mp4", route(200, big)); },
         Shows::Nothing},
        {"video is an error page with status 200",
         [&](PromoServer& s) { s.set("/v/bj0.mp4", route(200, "<html>maintenance</html>")); },
         Shows::Nothing},
        {"video time-out",
         [](PromoServer& s) {
             s.set("/v/bj0.mp4", Route{200, "late", "video/mp4", 2.0});
         },
         Shows::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Prefs, server and world are new for each row, so no record or cached file from one fault
        // can hide the next.
        ScopedPrefStore prefs;
        PromoServer server;
        serveThreeGames(server);
        PromoWorld g(server);
        // Runs after serveThreeGames so that the broken route replaces the good one, and before
        // ShowPromo so that the fetch meets it.
        c.breakIt(server);
        // A running server cannot refuse a connection, so this row points the connectivity check
        // at a port where nobody listens.
        if (std::string(c.name) == "connectivity refused")
            g.cp->linkToCheck = "http://127.0.0.1:" + std::to_string(PromoServer::closedPort());
        steer(*g.cp);
        g.cp->ShowPromo();
        g.settle();
        EXPECT_FALSE(g.shown("adHolder"));
        EXPECT_EQ(g.shown("noInternetPanel"), c.shows == Shows::NoInternet);
        EXPECT_FALSE(g.player().isPlaying());
        // A refused file left under this name would count as a cached video at the next draw.
        EXPECT_FALSE(crosspromo::fileReady(crosspromo::videoFilePath("Ball Jump", 0)));
        EXPECT_FALSE(prefs::has(prefs::todaydownloadedvideo));
        EXPECT_TRUE(g.strayFiles().empty());
    }
}

// Path characters do not disqualify a name, because the file name is derived from it and stays
// inside the cache. Empty names, names with control characters such as NUL or a line break, and
// the 10000-character name are dropped with their record, leaving no game to promote.
TEST(CrossPromoFlow, HostileNamesGetFilesInsideTheCacheOrAreDropped) {
    struct Case {
        std::string name;
        bool usable;
    };
    const Case cases[] = {
        {"../../x", true},
        {"/tmp/evil", true},
        {"a/b", true},
        {"..", true},
        {"C:\\\\windows", true},
        {"", false},
        {std::string("a\0b", 3), false},
        {std::string(10000, 'n'), false},
        {"line\nbreak", false},
    };
    for (const Case& c : cases) {
        // Shortened so that the 10000-character name does not flood the trace.
        SCOPED_TRACE(c.name.substr(0, 20));
        ScopedPrefStore prefs;
        PromoServer server;
        server.set("/settings.json", Route{200, settingsDocument("1")});
        server.set(
            "/ads.json",
            Route{200, adsDocument({{c.name, 1, {server.url("/v.mp4")}, server.url("/i.png")}})});
        server.setFile("/v.mp4", promoSample("green.mp4"), "video/mp4");
        server.setFile("/i.png", promoSample("icon_blue.png"), "image/png");
        PromoWorld g(server);
        // No steering is needed: the list holds at most one game with one video, so there is
        // nothing else to draw.
        g.cp->ShowPromo();
        g.settle();
        // Icons are fetched only once this panel opens, so opening it puts the icon's path to the
        // test as well.
        g.list->SHOW_GAMELIST_PANEL();
        g.settle();
        EXPECT_EQ(g.shown("adHolder"), c.usable);
        EXPECT_TRUE(g.strayFiles().empty());
        if (c.usable) {
            EXPECT_EQ(g.adText(), c.name);  // shown and keyed as sent
            EXPECT_TRUE(prefs::has(prefs::todaydownloadedvideo));
            EXPECT_EQ(g.cachedFiles(), 2u);  // the video and the icon
        }
    }
}

// The stored version is 1. When the server also says 1, the cached file survives, the first draw
// finds it and nothing is downloaded. When it says 2, the cached videos are deleted, the same draw
// misses and the file is fetched once, which also writes the record.
TEST(CrossPromoFlow, AVersionRaiseDeletesCachedVideosAndACachedFirstDrawPlaysWithoutDownload) {
    for (const bool raise : {false, true}) {
        SCOPED_TRACE(raise ? "raised" : "same version");
        ScopedPrefStore prefs;
        PromoServer server;
        serveThreeGames(server, raise ? "2" : "1");
        PromoWorld g(server);
        // Stored before the fetch: with no version in prefs, the server's 1 would count as a raise
        // and delete the file copied below.
        prefs::set(prefs::cpSettingsVersion, 1);
        copySample("red.mp4", crosspromo::videoFilePath("Ball Jump", 0));
        steer(*g.cp);
        g.cp->ShowPromo();
        g.settle();
        EXPECT_TRUE(g.shown("adHolder"));
        EXPECT_EQ(g.cp->isResetDay, raise);
        EXPECT_EQ(prefs::get(prefs::cpSettingsVersion), raise ? 2 : 1);
        EXPECT_EQ(server.hits("/v/bj0.mp4"), raise ? 1 : 0);
        // Only a download records this run's video.
        EXPECT_EQ(prefs::has(prefs::todaydownloadedvideo), raise);
    }
}

// The first index is only looked up in the cache; when that file is missing, a second index is
// drawn and that video is downloaded. With draws 0 and 1, bj0 is never requested and bj1 is
// requested once.
TEST(CrossPromoFlow, AMissingFirstDrawDownloadsTheSecondDraw) {
    ScopedPrefStore prefs;
    PromoServer server;
    serveThreeGames(server);
    // Replaces the list with one game that has two videos, so the index alone decides which file
    // is fetched.
    server.set(
        "/ads.json",
        Route{200,
              adsDocument(
                  {{"Ball Jump", 1, {server.url("/v/bj0.mp4"), server.url("/v/bj1.mp4")}, ""}})});
    server.setFile("/v/bj1.mp4", promoSample("red.mp4"), "video/mp4");
    PromoWorld g(server);
    steer(*g.cp, {0, 1});
    g.cp->ShowPromo();
    g.settle();
    EXPECT_EQ(g.cp->pickedVideo, 1);
    EXPECT_EQ(server.hits("/v/bj0.mp4"), 0);
    EXPECT_EQ(server.hits("/v/bj1.mp4"), 1);
    EXPECT_TRUE(crosspromo::fileReady(crosspromo::videoFilePath("Ball Jump", 1)));
    // The index is stored beside the name because a replay needs both to find the file.
    EXPECT_EQ(prefs::get(prefs::todaydownloadedvideo_id), 1);
}

// After a download the record exists, so a second ShowPromo in the same run keeps the panel hidden
// and sets blockShowingAds. A video that was already cached leaves no record, and the second
// ShowPromo simply plays it again.
TEST(CrossPromoFlow, HideThenShowBlocksWhileTheRunsVideoIsRecordedAndPlaysWithoutIt) {
    for (const bool recorded : {true, false}) {
        SCOPED_TRACE(recorded ? "with todaydownloadedvideo" : "without");
        ScopedPrefStore prefs;
        PromoServer server;
        serveThreeGames(server);
        PromoWorld g(server);
        // Without a download there is no record: the first draw is on disk already.
        if (!recorded) {
            prefs::set(prefs::cpSettingsVersion, 1);  // no version raise: the file stays
            copySample("green.mp4", crosspromo::videoFilePath("Ball Jump", 0));
        }
        steer(*g.cp);
        g.cp->ShowPromo();
        g.settle();
        ASSERT_TRUE(g.shown("adHolder"));
        // Confirms that the setup produced the intended case; the expectations below mean nothing
        // otherwise.
        ASSERT_EQ(prefs::has(prefs::todaydownloadedvideo), recorded);
        g.cp->HidePromo();
        EXPECT_FALSE(g.shown("adHolder"));
        g.cp->ShowPromo();
        g.settle();
        EXPECT_EQ(g.shown("adHolder"), !recorded);
        EXPECT_EQ(g.cp->blockShowingAds, recorded);
        EXPECT_EQ(g.cp->fetchesStarted(), 1);  // a ready video never fetches again
    }
}

// Name, index and address are seeded as an earlier download would have left them, and the server
// gets no documents because no fetch may start. The tap takes its address from the androidLink
// pref and, unlike a tap on a freshly picked game, writes no click mark.
TEST(CrossPromoFlow, ATapOnTheReplayedVideoOpensTheStoredAddressAndMarksNothing) {
    ScopedPrefStore prefs;
    PromoServer server;
    PromoWorld g(server);
    copySample("green.mp4", crosspromo::videoFilePath("Ball Jump", 0));
    prefs::set(prefs::todaydownloadedvideo, "Ball Jump");
    prefs::set(prefs::todaydownloadedvideo_id, 0);
    prefs::set(prefs::androidLink, "https://play.example.test/balljump");
    g.cp->ShowPromo();
    // Two frames are enough, as the replay waits for no network answer.
    g.frames(2);
    EXPECT_TRUE(g.shown("adHolder"));
    EXPECT_TRUE(g.cp->loadedFromPrefs);
    EXPECT_EQ(g.adText(), "Ball Jump");
    EXPECT_EQ(g.cp->fetchesStarted(), 0);
    g.cp->OnClick();
    ASSERT_EQ(g.opened.size(), 1u);
    EXPECT_EQ(g.opened[0], "https://play.example.test/balljump");
    EXPECT_FALSE(PlayerPrefs::HasKey("Ball Jump clicked"));
}

// A record counts only while its file exists. Here nothing is cached for "Killed Run", so the
// fetch runs as if there were no record and its download overwrites the old name.
TEST(CrossPromoFlow, ARecordedVideoWhoseFileIsGoneFetchesAfresh) {
    ScopedPrefStore prefs;
    PromoServer server;
    serveThreeGames(server);
    PromoWorld g(server);
    prefs::set(prefs::todaydownloadedvideo, "Killed Run");  // left by a run that never quit
    prefs::set(prefs::todaydownloadedvideo_id, 3);
    steer(*g.cp);
    g.cp->ShowPromo();
    g.settle();
    EXPECT_TRUE(g.shown("adHolder"));
    EXPECT_EQ(g.adText(), "Ball Jump");
    EXPECT_EQ(prefs::get(prefs::todaydownloadedvideo), "Ball Jump");
}

// The first fetch finds no candidate left, erases the click marks and ends with the panel hidden;
// it does not pick again by itself. Only the second ShowPromo sees both games as candidates, and
// the draw of 10 takes Ball Jump.
TEST(CrossPromoFlow, WhenEveryOtherGameWasClickedTheClicksAreForgottenAndTheNextFetchPromotes) {
    ScopedPrefStore prefs;
    PromoServer server;
    serveThreeGames(server);
    PromoWorld g(server);
    PlayerPrefs::SetString("Ball Jump clicked", " ");
    PlayerPrefs::SetString("Tile Run clicked", " ");
    steer(*g.cp);
    g.cp->ShowPromo();
    g.settle();
    EXPECT_FALSE(g.shown("adHolder"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Ball Jump clicked"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Tile Run clicked"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Zingaroo clicked"));  // this game never counts as clicked
    g.cp->ShowPromo();
    g.settle();
    EXPECT_TRUE(g.shown("adHolder"));
    EXPECT_EQ(g.adText(), "Ball Jump");
}

// Both fetches run to the same pick, but they must share one download and must not add a second
// set of cards.
TEST(CrossPromoFlow, OverlappingFetchesDownloadOnceAndBuildTheCardsOnce) {
    ScopedPrefStore prefs;
    PromoServer server;
    serveThreeGames(server);
    std::ifstream in(promoSample("green.mp4"), std::ios::binary);
    // The delay keeps the first download open while the second fetch catches up with it; an
    // instant answer could finish before the two overlap.
    server.set("/v/bj0.mp4",
               Route{200, std::string(std::istreambuf_iterator<char>(in), {}), "video/mp4", 0.3});
    PromoWorld g(server);
    steer(*g.cp);
    g.cp->ShowPromo();
    // One frame lets the first fetch start without giving it time to finish.
    g.frames(1);
    g.cp->ShowPromo();  // no video ready yet: a second fetch
    g.settle();
    EXPECT_EQ(g.cp->fetchesStarted(), 2);
    EXPECT_EQ(server.hits("/v/bj0.mp4"), 1);
    EXPECT_EQ(g.list->gamesList.size(), 2u);
    // Checks the scene as well as the list, since cards built twice could leave extra children
    // while gamesList still holds two.
    EXPECT_EQ(g.list->gameListParent->transform().childCount(), 2u);
    EXPECT_TRUE(g.shown("adHolder"));
}

TEST(CrossPromoFlow, OfflineShowsTheNoInternetPanelAndRetryFetches) {
    ScopedPrefStore prefs;
    PromoServer server;
    serveThreeGames(server);
    PromoWorld g(server);
    server.set("/check", Route{503, "down"});
    steer(*g.cp);
    g.cp->ShowPromo();
    g.settle();
    EXPECT_TRUE(g.shown("noInternetPanel"));
    // The connectivity check comes first, and a failure there stops the fetch before either
    // document is requested.
    EXPECT_EQ(server.hits("/settings.json"), 0);
    server.set("/check", Route{200, "ok"});
    // Starts a new fetch, which must also take down the no-internet panel left by the failed one.
    g.cp->TryAgainInternet();
    g.settle();
    EXPECT_FALSE(g.shown("noInternetPanel"));
    EXPECT_TRUE(g.shown("adHolder"));
}

// The advert is filled in by hand, without a fetch, so OnClick's own check of the address is what
// stands between the link and the opener.
TEST(CrossPromoFlow, StoreAddressesOtherThanWebAndMarketAreNeverOpened) {
    ScopedPrefStore prefs;
    PromoServer server;
    PromoWorld g(server);
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm",
                             "rm -rf ~", "https://ok.example.test/a b", "intent://x"}) {
        g.cp->currentAD.appName = "Ball Jump";
        g.cp->currentAD.linkToGoogleStore = link;
        g.cp->OnClick();
    }
    // Checked after the loop, so one opened link out of the six is enough to fail.
    EXPECT_TRUE(g.opened.empty());
    // Shows that clicks do open something in this setup, so the empty result above comes from the
    // refusals. The upper-case scheme is accepted.
    g.cp->currentAD.linkToGoogleStore = "HTTPS://ok.example.test/a";
    g.cp->OnClick();
    EXPECT_EQ(g.opened.size(), 1u);
}
