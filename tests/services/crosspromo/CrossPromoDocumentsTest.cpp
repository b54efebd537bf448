// The two documents' readers, the pick's intervals and the banner's threshold, the cache's file
// names and the store-address check: pure functions, checked at their boundaries.
#include <gtest/gtest.h>

#include <set>

#include "platform/Application.h"
#include "services/crosspromo/CrossPromoCache.h"
#include "services/crosspromo/CrossPromoChances.h"
#include "services/crosspromo/CrossPromoJson.h"
#include "services/crosspromo/StoreLink.h"
#include "support/TempDir.h"

using namespace zg;
using namespace zg::crosspromo;

// Keeps two kinds of failure apart. A wrong shape (a value that is not a string, a missing value,
// an object instead of an array, cut-off text) refuses the document and must give a reason. A
// well-shaped document whose value is not a plain int still parses, and only settingsVersion comes
// back empty: "7a", " 7" and 99999999999 all end that way.
TEST(CrossPromoDocuments, SettingsShapesAndTheVersion) {
    struct Case {
        const char* text;
        bool parses;
        std::optional<int> version;
    };
    // In the first row the second record's "y" does not spoil the 7. A record may lack its key, as
    // with "-3", but a key that is present must be a string, so the number 3 is refused.
    const Case cases[] = {
        {R"([{"key":"v","value":"7"},{"key":"x","value":"y"}])", true, 7},
        {R"([{"value":"-3"}])", true, -3},
        {R"([])", true, std::nullopt},
        {R"([{"key":"v","value":"7a"}])", true, std::nullopt},
        {R"([{"key":"v","value":" 7"}])", true, std::nullopt},
        {R"([{"key":"v","value":"99999999999"}])", true, std::nullopt},
        {R"([{"key":"v","value":""}])", true, std::nullopt},
        {R"([{"key":"v","value":7}])", false, std::nullopt},
        {R"([{"key":3,"value":"7"}])", false, std::nullopt},
        {R"([{"key":"v"}])", false, std::nullopt},
        {R"(["7"])", false, std::nullopt},
        {R"({"key":"v","value":"7"})", false, std::nullopt},
        {R"([{"key":"v","value":"7"})", false, std::nullopt},
        {"", false, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string why;
        auto s = parseSettings(c.text, &why);
        EXPECT_EQ(s.has_value(), c.parses) << c.text;
        // A refused document has nothing to read a version from, so the row ends here, before s is
        // dereferenced.
        if (!s) {
            EXPECT_FALSE(why.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(settingsVersion(*s), c.version) << c.text;
    }
}

// Two levels of strictness: a wrong JSON type anywhere refuses the whole list, while a record of
// the right types with an unusable value is dropped alone. Dropping rows pair the bad record with
// the good one and expect 1, which shows that the neighbour survives.
TEST(CrossPromoDocuments, AdsListRefusesWrongTypesAndDropsUnusableRecords) {
    // Videos and priority are pasted in as raw JSON, so a row can pass a wrong type such as "v" or
    // 1.5. The name lands between quotes, so its escapes are decoded by the parser: Tab\\there in
    // the source reaches it as \t plus "here", a name with a real tab in it.
    auto record = [](const std::string& name, const std::string& videos, const std::string& prio) {
        return R"({"appName":")" + name +
               R"(","linkToIcon":"i","linkToGoogleStore":"g","linkToAppleStore":"a",)"
               R"("linksToVideo":)" +
               videos + R"(,"priority":)" + prio + "}";
    };
    const std::string good = record("Good", R"(["v0","v1"])", "3");
    struct Case {
        std::string text;
        std::optional<size_t> kept;  // nullopt: the whole list is refused
    };
    // 2147483648 is one more than a 32-bit int holds and 18446744073709551615 is the largest
    // unsigned 64-bit value. Both are whole numbers, so they cost only their own record and must
    // not wrap into a valid priority; 1.5 is a wrong type and costs the list.
    const Case cases[] = {
        {"[" + good + "]", 1},
        {"[" + good + "," + record("NoVideo", "[]", "1") + "]", 1},
        {"[" + good + "," + record("Negative", R"(["v"])", "-1") + "]", 1},
        {"[" + good + "," + record("Huge", R"(["v"])", "2147483648") + "]", 1},
        {"[" + good + "," + record("Huger", R"(["v"])", "18446744073709551615") + "]", 1},
        {"[" + good + "," + record("", R"(["v"])", "1") + "]", 1},
        {"[" + good + "," + record("Tab\\there", R"(["v"])", "1") + "]", 1},
        {"[" + good + "," + record("Nul\\u0000", R"(["v"])", "1") + "]", 1},
        {"[" + record("Text", R"(["v"])", "\"1\"") + "]", std::nullopt},
        {"[" + record("Float", R"(["v"])", "1.5") + "]", std::nullopt},
        {"[" + record("One", R"("v")", "1") + "]", std::nullopt},
        {"[" + record("Mixed", R"(["v",3])", "1") + "]", std::nullopt},
        {R"([{"appName":"Short"}])", std::nullopt},
        {"[3]", std::nullopt},
        {"{}", std::nullopt},
        {"[]", 0},
    };
    for (const Case& c : cases) {
        std::string why;
        auto ads = parseAdsList(c.text, &why);
        // Has to be an ASSERT: the size check below dereferences c.kept, which is set only if both
        // sides agree.
        ASSERT_EQ(ads.has_value(), c.kept.has_value()) << c.text << " " << why;
        if (ads) {
            EXPECT_EQ(ads->size(), *c.kept) << c.text;
        }
    }
    // The reason pointer is optional, so null is passed here.
    auto ads = parseAdsList("[" + good + "]", nullptr);
    ASSERT_TRUE(ads && ads->size() == 1);
    EXPECT_EQ((*ads)[0].linksToVideo, (std::vector<std::string>{"v0", "v1"}));
    EXPECT_EQ((*ads)[0].priority, 3);
    EXPECT_EQ((*ads)[0].linkToAppleStore, "a");
}

// Each game's upper bound is the running sum of priorities as a percentage. Priorities 1, 1, 2
// total 4, so the shares are 25, 25 and 50 and the bounds 25, 50 and 100.
TEST(CrossPromoChances, IntervalsAndDrawsOnTheirBoundaries) {
    const int prio[] = {1, 1, 2};
    const auto iv = chanceIntervals(prio);
    ASSERT_EQ(iv.size(), 3u);
    EXPECT_FLOAT_EQ(iv[0].to, 25.0f);
    EXPECT_FLOAT_EQ(iv[1].to, 50.0f);
    EXPECT_FLOAT_EQ(iv[2].to, 100.0f);
    struct Draw {
        float r;
        int chosen;
    };
    // A draw exactly on an inner bound yields index 0, not the neighbouring game: 50.0 gives 0,
    // while 50.5 gives 2 and 25.01 gives 1.
    for (const Draw d :
         {Draw{0.0f, 0}, {10.0f, 0}, {25.0f, 0}, {25.01f, 1}, {50.0f, 0}, {50.5f, 2}, {99.99f, 2}})
        EXPECT_EQ(chooseByChance(iv, d.r), d.chosen) << d.r;

    // With a priority total of zero there are no shares to divide, and the draws tried all fall
    // back to index 0.
    const int zeros[] = {0, 0, 0};
    const auto none = chanceIntervals(zeros);
    for (float r : {0.0f, 33.0f, 99.99f}) EXPECT_EQ(chooseByChance(none, r), 0);

    // The threshold lies between 70 and 71: 70 itself does not show the game.
    EXPECT_FALSE(bannerShowsGame(0));
    EXPECT_FALSE(bannerShowsGame(70));
    EXPECT_TRUE(bannerShowsGame(71));
    EXPECT_TRUE(bannerShowsGame(99));
}

TEST(CrossPromoCache, FileNamesStayInsideTheCacheAndStayApart) {
    test::TempDir dir;
    const std::string previous = Application::dataPath();
    Application::setDataPath(dir.path().string());
    const std::filesystem::path cache = cacheFolder();
    // Names that try to climb out, name a folder, are empty or exceed file name limits, plus near
    // twins such as "Ball Jump", "Ball_Jump" and "ballJump" that simple character replacement
    // could merge. The name with a NUL is built with its length, since a plain literal would end
    // at "a".
    const std::string names[] = {"Ball Jump",
                                 "../../x",
                                 "/etc/passwd",
                                 "a/b",
                                 "..",
                                 ".",
                                 "",
                                 std::string("a\0b", 3),
                                 std::string(10000, 'n'),
                                 "C:\\x",
                                 "Ball_Jump",
                                 "ballJump",
                                 "球球"};
    // Shared by all names and both file kinds, so the 13 names must give 26 different paths.
    std::set<std::string> seen;
    for (const std::string& n : names) {
        for (const std::string& p : {videoFilePath(n, 0), iconFilePath(n)}) {
            const std::filesystem::path path(p);
            // An equal parent folder also proves that no separator from the name survived into the
            // path.
            EXPECT_EQ(path.parent_path(), cache) << p;
            EXPECT_LT(path.filename().string().size(), 80u) << p;
            EXPECT_TRUE(seen.insert(p).second) << "two names share " << p;
        }
    }
    EXPECT_EQ(std::filesystem::path(videoFilePath("Ball Jump", 12)).filename().string(),
              fileStem("Ball Jump") + "12.mp4");

    EXPECT_TRUE(writeFileAtomically(videoFilePath("Ball Jump", 0), "data"));
    EXPECT_TRUE(fileReady(videoFilePath("Ball Jump", 0)));
    EXPECT_FALSE(writeFileAtomically((dir.path() / "outside.mp4").string(), "data"));
    // This path starts with the cache folder but resolves outside it, so comparing prefixes would
    // not be enough to refuse it.
    EXPECT_FALSE(writeFileAtomically((cache / "../outside.mp4").string(), "data"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "outside.mp4"));
    // Only the finished .mp4 may remain; a temporary file left by the writes would show up here.
    for (const auto& e : std::filesystem::directory_iterator(cache))
        EXPECT_EQ(e.path().extension(), ".mp4") << e.path();
    // The checks above are all EXPECTs, so a failed one does not return before the old path is
    // restored.
    Application::setDataPath(previous);
}

TEST(StoreLink, OnlyWebAndMarketAddressesOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case c : {Case{"https://play.example.test/x", true},
                         {"http://a.test", true},
                         {"HTTP://A.TEST/", true},
                         {"market://details?id=a", true},
                         {"https://", false},
                         {"market://", false},
                         {"file:///etc/passwd", false},
                         {"javascript:alert(1)", false},
                         {"/usr/bin/xterm", false},
                         {"xdg-open x", false},
                         {"https://a.test/x y", false},
                         {"https://a.test/\n--x", false},
                         {"", false}})
        EXPECT_EQ(crosspromo::isOpenableStoreLink(c.url), c.opens) << c.url;
}
