/*
 * Covers three jobs of AnalyticsHooks: reading campaign fields out of a link, refusing to track
 * without consent, and making a user name once. The parsers read h.url and write a field when they
 * find a value for it. The gated hooks check the PersistentData record at each call and log
 * kRefusal unless both of its flags are on, so the tests count refusals in a captured log. The
 * user name goes through the preference store, which is how a later instance knows that one
 * exists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "match/store/PrefKeys.h"
#include "platform/World.h"
#include "services/ServicesTestSupport.h"
#include "services/analytics/AnalyticsHooks.h"
#include "services/consent/PersistentData.h"
#include "support/ScopedPrefStore.h"

using namespace zg;

namespace {

struct CampaignCase {
    const char* what;
    std::string url;
    std::string source, medium, campaign;  // expected fields; "-" = untouched
};

// Runs the three parsers over `url` with fields preset to "-".
AnalyticsHooks parse(const std::string& url) {
    AnalyticsHooks h;
    h.url = url;
    // An empty value is a valid result, so the preset cannot be ""; it would make "found but
    // empty" look the same as "not found".
    h.utm_source = h.utm_medium = h.utm_campaign = "-";
    h.GetSource();
    h.GetMedium();
    h.GetCampaign();
    return h;
}

}  // namespace

TEST(AnalyticsHooks, CampaignParserEdgeCases) {
    // A value counts when an '&' closes it, and the campaign parser alone gets one appended to the
    // link. In "app?utm_source=s&utm_campaign=c&utm_medium=m" the source ends at the first '&' and
    // the campaign at the second, while the medium has nothing after it and keeps its "-".
    const CampaignCase cases[] = {
        {"default link", std::string(AnalyticsHooks::kDefaultUrl), "zingaroo_site", "banner",
         "launch"},
        {"source last: not found", "app?id=x&utm_source=s1", "-", "-", "-"},
        {"campaign last: found through the appended &",
         "app?utm_source=s&utm_medium=m&utm_campaign=c", "s", "m", "c"},
        {"medium last: not found", "app?utm_source=s&utm_campaign=c&utm_medium=m", "s", "-", "c"},
        {"key twice: the later wins",
         "a?utm_source=first&utm_source=second&utm_campaign=a&utm_campaign=b", "second", "-", "b"},
        {"not anchored: a longer key ending in the key matches",
         "a?my_utm_source=shadow&utm_medium=m&", "shadow", "m", "-"},
        {"empty value", "a?utm_source=&x=1", "", "-", "-"},
        {"lazy: stops at the first &", "a?utm_medium=m&n&utm_campaign=c&d", "-", "m", "c"},
    };
    for (const CampaignCase& c : cases) {
        const AnalyticsHooks h = parse(c.url);
        EXPECT_EQ(h.utm_source, c.source) << c.what;
        EXPECT_EQ(h.utm_medium, c.medium) << c.what;
        EXPECT_EQ(h.utm_campaign, c.campaign) << c.what;
    }
}

// Read as a pattern, "a.b" would match "axb" too and return 1 as well as 2, and "k(" would be an
// unclosed group, which is no valid expression.
TEST(AnalyticsHooks, KeyIsTakenLiterally) {
    // A key with expression metacharacters must not act as a pattern.
    EXPECT_EQ(AnalyticsHooks::campaignValues("a.b", "axb=1&a.b=2&"), std::vector<std::string>{"2"});
    EXPECT_EQ(AnalyticsHooks::campaignValues("k(", "k(=v&"), std::vector<std::string>{"v"});
}

TEST(AnalyticsHooks, GatedHooksRefuseUntilAcceptedWithAnalyticsOn) {
    test::ScopedDataPath data;
    World world;
    GameObject& gdpr = world.createObject("GDPRManager");
    auto& record = gdpr.addComponent<PersistentData>();
    AnalyticsHooks h;

    // One call per gated hook, since the totals below are compared with the size of this list. A
    // hook that gains a consent check has to be added by hand.
    const std::vector<std::function<void()>> gated = {
        [&] { h.Track_Analytic_Level_Started("1"); },
        [&] { h.Track_Analytic_Level_Completed("1", "2"); },
        [&] { h.Track_Analytic_Level_Faild("1"); },
        [&] { h.TrackIntertistial(); },
        [&] { h.TrackRewardVideoShown("video"); },
        [&] { h.TrackCustomEvent("game_played_with_ball_Red"); },
        [&] { h.Track_Analytic_InApp_Curency_Added("usd", 1.5f, "skin", "3"); },
        [&] { h.Track_Analytic_InApp_Curency_Sinked("usd", 1.5f, "skin", "3"); },
        [&] { h.Track_Analytic_Skin_Bougth("a"); },
        [&] { h.Track_Analytic_Skin_Selected("a"); },
        [&] { h.Track_Analytic_Watched_Advertising("rv"); },
        [&] { h.Track_Analytic__Failed_Watc_Advertising("rv"); },
        [&] { h.Track_Analytic__Enabled_PushNotifications(); },
        [&] { h.Track_Analytic__Declined_PushNotifications(); },
        [&] { h.Track_Analytic__Disabled_Audio(); },
        [&] { h.Track_Analytic__Enabled_Audio(); },
        [&] { h.Track_Analytic__Clicked_Rate(); },
        [&] { h.Track_Analytic__Declined_Rate(); },
    };
    // These hooks have no consent check: they log no refusal even while neither flag is set.
    const std::vector<std::function<void()>> ungated = {
        [&] { h.TrackRVSkinRandomOfferAccepted(); },
        [&] { h.TrackRVSkinRandomOffered(); },
        [&] { h.TrackRVSkinRandomOfferDeclined(); },
        [&] { h.TrackCourtSelected(2); },
        [&] { h.TrackCourtUnlock(2); },
    };
    // Each call opens its own capture, so counts from different consent states do not add up. The
    // inner check also holds when tracking is allowed: no refusals and no other lines, 0 == 0.
    auto refusalsOf = [&](const std::vector<std::function<void()>>& hooks) {
        test::InfoLogCapture log;
        for (const auto& f : hooks) f();
        EXPECT_EQ(log.count(AnalyticsHooks::kRefusal), static_cast<int>(log.lines.size()))
            << "a hook logged something besides the refusal";
        return log.count(AnalyticsHooks::kRefusal);
    };
    // A refusing hook logs one line, so a full refusal equals the number of entries, 18.
    const int n = static_cast<int>(gated.size());

    // Panel never answered.
    EXPECT_EQ(refusalsOf(gated), n);
    EXPECT_EQ(refusalsOf(ungated), 0);
    // Analytics on alone, or accepted alone, is not enough.
    record.analyticsOn = true;
    EXPECT_EQ(refusalsOf(gated), n);
    record.analyticsOn = false;
    record.hasAccepted = true;
    EXPECT_EQ(refusalsOf(gated), n);
    record.analyticsOn = true;
    EXPECT_EQ(refusalsOf(gated), 0);
    // Switching analytics off in memory refuses at once, saved or not.
    record.analyticsOn = false;
    EXPECT_EQ(refusalsOf(gated), n);
}

// With no PersistentData in any scene, a hook must treat the missing record as a refusal rather
// than read through it.
TEST(AnalyticsHooks, NoRecordMeansNoTracking) {
    AnalyticsHooks h;
    test::InfoLogCapture log;
    h.TrackIntertistial();
    EXPECT_EQ(log.count(AnalyticsHooks::kRefusal), 1);
}

TEST(AnalyticsHooks, UserNameIsMadeOnceOnFirstStart) {
    test::ScopedPrefStore store;
    // A set seed repeats the same draws on each run; the checks below are ranges, so they do not
    // depend on this seed.
    Random draws(7);
    AnalyticsHooks h;
    h.CreateUserName(draws);
    const std::string name = prefs::get(prefs::userName);
    EXPECT_EQ(prefs::get(prefs::userIDset), 1);
    EXPECT_EQ(name, h.userName);
    // rfind with position 0 can match at the very start only, which makes it a prefix test. The
    // prefix has six characters, so substr(6) leaves the random part.
    ASSERT_EQ(name.rfind("zguser", 0), 0u);
    const std::string suffix = name.substr(6);
    EXPECT_GE(suffix.size(), 5u);
    EXPECT_LE(suffix.size(), 23u);
    EXPECT_EQ(suffix.find_first_not_of(AnalyticsHooks::glyphs), std::string::npos);

    AnalyticsHooks later;  // a later start of the game
    later.CreateUserName(draws);
    // The flag is already 1, so nothing is drawn and the field holds the bare prefix. The full
    // name has to be read from the preference, which is unchanged.
    EXPECT_EQ(later.userName, "zguser");
    EXPECT_EQ(prefs::get(prefs::userName), name);
}
