// The match scene's services against the desktop SDK: the consent panel before the first match,
// the publisher SDK's ads component made once and handed to the ads facade, the won match's
// interstitial and the extra life's rewarded video with its countdown.
#include <gtest/gtest.h>

#include <memory>

#include "match/RoundManager.h"
#include "platform/PlatformClassBridge.h"
#include "platform/desktopsdk/DesktopRewardedVideo.h"
#include "platform/desktopsdk/DesktopSdkBackend.h"
#include "services/ads/AnalyticsManager.h"
#include "services/consent/PersistentData.h"
#include "services/publishersdk/LumoroAdsManager.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

// Short enough to keep the test quick, yet long enough to look at the game 0.2 s before the video
// ends.
constexpr double kRewardedSeconds = 0.5;

// The SDK's countdowns run on the world's virtual real-time clock, as in headless runs.
class VirtualSdkClock : public WorldSystem {
public:
    // The clock is handed the absolute time, not a step, so waiting in a test moves the countdown
    // by the same amount.
    void beginFrame(World& w) override {
        DesktopRewardedVideo::advanceVirtualClock(w.time().realtimeSinceStartup());
    }
};

// The reward handlers and the video clock are static and outlive a test, so both are reset before
// the backend is installed. The clock goes back to 0 because the next world counts its real time
// from its own start.
std::shared_ptr<DesktopSdkBackend> installSdk() {
    AnalyticsManager::clearRewardHandlers();
    DesktopRewardedVideo::useVirtualClock(true);
    DesktopRewardedVideo::advanceVirtualClock(0);
    DesktopSdkSettings s;
    s.rewardedSeconds = kRewardedSeconds;
    return installDesktopSdk(s);
}

class MatchSceneServices : public ::testing::Test {
protected:
    // Members are built in declaration order, so the SDK is installed and the game booted before
    // this body runs. The clock system therefore joins a world that is already up.
    MatchSceneServices() { g.world.addSystem<VirtualSdkClock>(); }
    ~MatchSceneServices() override {
        DesktopRewardedVideo::useVirtualClock(false);
        AnalyticsManager::clearRewardHandlers();
    }
    // Runs before the fixture's destructor, so the bridge lets go of the backend while the game
    // and the clock are still there.
    void TearDown() override { PlatformClassBridge::install(nullptr); }

    int count(std::string_view name) {
        int n = 0;
        // An object already marked for destruction is still in the world's list, so a duplicate on
        // its way out must be skipped or the count would be one too high.
        for (const auto& o : g.world.objects())
            if (!o->destroyPending() && o->name() == name) ++n;
        return n;
    }
    void pointAndReload(int side) {
        g.gm()->IncreaseScore(side);
        g.wait(2.1);
    }

    std::shared_ptr<DesktopSdkBackend> sdk = installSdk();  // before the scene starts the SDK
    GameBoot g;
};

}  // namespace

TEST_F(MatchSceneServices, ConsentPanelShowsOnAFreshFolderAndLivesOnce) {
    ASSERT_TRUE(g.active("GDPRManager"));
    EXPECT_TRUE(g.active("firstWindow")) << "nothing accepted yet";
    ASSERT_TRUE(PersistentData::Instance);
    EXPECT_FALSE(PersistentData::Instance->hasAccepted);
    // Accept: confirm the age, play, and take analytics off as they are.
    ASSERT_TRUE(g.click("toggleAge"));
    g.wait(0.5);
    ASSERT_TRUE(g.click("ClickedPlay"));
    ASSERT_TRUE(g.click("ClickIUnderstand"));
    EXPECT_TRUE(PersistentData::Instance->hasAccepted);

    ASSERT_TRUE(g.click("StartGame"));
    pointAndReload(1);
    EXPECT_EQ(count("GDPRManager"), 1) << "the record survives and the new copy leaves";
    EXPECT_FALSE(g.active("firstWindow"));
    // The facade must hold the record that survived the reload, with its acceptance, and not the
    // copy that left.
    EXPECT_EQ(AnalyticsManager::_theAnalyticsInstance->persistentData.get(),
              PersistentData::Instance.get());
}

TEST_F(MatchSceneServices, AdsComponentIsMadeOnceAndServesTheFacade) {
    ASSERT_TRUE(g.click("StartGame"));
    // The reload is the point of the test: a second load of the scene must reuse the ads
    // component, not add another.
    pointAndReload(0);
    EXPECT_EQ(count("LumoroAdsManager"), 1);
    LumoroAdsManager* ads = g.world.findObjectOfType<LumoroAdsManager>();
    ASSERT_TRUE(ads);
    EXPECT_TRUE(ads->initialized);
    EXPECT_TRUE(ads->adsEnabled);
    EXPECT_TRUE(g.active("AdBanner"));
    EXPECT_EQ(AnalyticsManager::_theAnalyticsInstance->_lumoroAdsManager.get(), ads);
}

TEST_F(MatchSceneServices, WonMatchNextShowsTheInterstitialThenMovesOn) {
    ASSERT_TRUE(g.click("StartGame"));
    pointAndReload(1);
    pointAndReload(1);
    ASSERT_TRUE(g.click("StartRoundCanvas"));
    g.gm()->IncreaseScore(1);
    ASSERT_TRUE(g.until("winMatchPanel", 2.5));
    ASSERT_TRUE(g.click("ShowIntertistialAndMoveOn"));
    EXPECT_TRUE(g.active("AdClose")) << "the interstitial is up";
    // Longer than the second or so between a press that moves on and the ladder scene, so a move
    // started behind the advert would show up here.
    g.wait(1.5);
    EXPECT_EQ(g.scene(), 0) << "nothing moves on behind the advert";
    ASSERT_TRUE(g.click("AdClose"));
    g.frames(1);
    EXPECT_FALSE(g.active("AdClose"));
    // Closing the advert does not move on by itself; it takes this second press.
    ASSERT_TRUE(g.click("ShowIntertistialAndMoveOn"));
    g.wait(1.1);
    EXPECT_EQ(g.scene(), 1);
}

// The score stands at 1:3 when the video starts. With a 0.5 s video, the first look comes at about
// 0.3 s, where the store still holds 3, and the second at about 0.7 s, where the reward has put it
// back to 2 and reloaded the match at 1:2.
TEST_F(MatchSceneServices, ExtraLifePlaysTheVideoAndGrantsWhenItEnds) {
    ASSERT_TRUE(g.click("StartGame"));
    pointAndReload(1);
    for (int i = 0; i < 2; ++i) pointAndReload(0);
    g.gm()->IncreaseScore(0);
    // Waits past the moment restarts are allowed; before that the reward would change the store
    // but hold the reload back, and the checks on the new load would come too early.
    g.wait(2.6);
    ASSERT_TRUE(g.click("extraLifeButoon"));
    EXPECT_TRUE(g.active("AdCountdown")) << "the rewarded video runs";
    g.wait(kRewardedSeconds - 0.2);
    EXPECT_EQ(g.pref("enemyWins"), 3) << "nothing is granted before the video ends";
    EXPECT_TRUE(g.active("lostScreen"));
    g.wait(0.4);
    EXPECT_FALSE(g.active("AdCountdown"));
    EXPECT_EQ(g.pref("enemyWins"), 2);
    EXPECT_EQ(g.gm()->playerWins, 1);
    EXPECT_EQ(RoundManager::_roundManager->isRoundActive, 1);
    EXPECT_TRUE(g.active("extraRoundCanvas"));
    EXPECT_TRUE(g.click("StartRoundCanvas"));
}
