/*
 * Drives AnalyticsManager through reward videos, interstitials, the banner flag and the rate
 * prompt against a scripted SDK, and counts which rows of kRewardTable pay out. A request stores
 * its type in the "rewardVideoType" preference, the test then fires the SDK listener, and the
 * bridge runs that callback in the next world step. The payout goes to whatever type is stored at
 * that moment, not to the type the request was made with. Several tests therefore overwrite the
 * stored type between a request and its completion. The preference store, the backend and the
 * handler table are static, so the fixture sets them up and takes them down around each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PlatformClassBridge.h"
#include "platform/PlayerPrefs.h"
#include "platform/World.h"
#include "services/FakeSdkBackend.h"
#include "services/ads/AnalyticsManager.h"

using namespace zg;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A facade on its tagged object, a scripted SDK, and a counter behind every reward row.
class AnalyticsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Store and backend go in before the facade is created, so whatever it reads or calls
        // while starting already meets the fakes.
        PlayerPrefs::setStore(&store);
        PlatformClassBridge::install(sdk);
        AnalyticsManager::clearRewardHandlers();
        GameObject& o = world.createObject("AnalyticsManager");
        o.setTag("_analyticsManager");
        ads = &o.addComponent<AnalyticsManager>();
        owner = &world.createObject("RewardOwner").addComponent<Component>();
        // Row numbers start at 1 and indices at 0, so row 8 is counted in granted[7]. The owner
        // passed here decides whether a handler still runs: once its object is destroyed, the
        // reward is dropped.
        for (const RewardRow& row : kRewardTable)
            AnalyticsManager::registerRewardHandler(row.rewardType, owner,
                                                    [this, n = row.number] { ++granted[n - 1]; });
        world.step(kFrame);
    }
    void TearDown() override {
        // The handlers capture this fixture and the store is one of its members, so both must be
        // unhooked before the fixture is destroyed.
        AnalyticsManager::clearRewardHandlers();
        PlatformClassBridge::install(nullptr);
        PlayerPrefs::setStore(nullptr);
    }
    // The SDK reports request `i` watched to the end; the bridge runs it in the next frame.
    void complete(size_t i) {
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_LT(i, sdk->adsListeners.size());
        sdk->adsListeners[i]->call("onAdsComplete");
        world.step(kFrame);
    }
    int totalGranted() const {
        int n = 0;
        for (int g : granted) n += g;
        return n;
    }

    MemoryPrefStore store;
    std::shared_ptr<test::FakeSdkBackend> sdk = std::make_shared<test::FakeSdkBackend>();
    // Declared after the store and the SDK, so it is destroyed before them. ads and owner point
    // into it.
    World world;
    AnalyticsManager* ads = nullptr;
    Component* owner = nullptr;
    std::array<int, kRewardTable.size()> granted{};
};

TEST_F(AnalyticsManagerTest, EveryRewardTypeReachesItsOneCallback) {
    for (size_t i = 0; i < kRewardTable.size(); ++i) {
        granted = {};
        const std::string type(kRewardTable[i].rewardType);
        ads->ShowRewardVideo(type);
        EXPECT_EQ(PlayerPrefs::GetString("rewardVideoType"), type);
        world.step(kFrame);
        EXPECT_EQ(totalGranted(), 0) << type << " paid before the video completed";
        // Each request adds one listener, so the last entry belongs to the request just made.
        complete(sdk->adsListeners.size() - 1);
        for (size_t j = 0; j < granted.size(); ++j)
            EXPECT_EQ(granted[j], i == j ? 1 : 0) << "request " << type << ", row " << j + 1;
    }
}

TEST_F(AnalyticsManagerTest, StoredTypeMustMatchExactly) {
    // Each string misses a real type by case, a blank, a tab or a shortened name; nothing is
    // trimmed or folded before the comparison.
    for (const char* near : {"unlockvideowatched", "UnlockVideoWatched ", " UnlockCourt", "VIDEO",
                             "ExtraLifeVideoCallback\t", ""}) {
        ads->ShowRewardVideo(near);
        complete(sdk->adsListeners.size() - 1);
        EXPECT_EQ(totalGranted(), 0) << '"' << near << '"';
        EXPECT_EQ(ads->rewardVideoType, near);
    }
}

// The second request overwrites the stored type, so the completion of the first also pays the
// ball: row 5 (granted[4]) reaches 2 and row 3 (granted[2]) stays at 0.
TEST_F(AnalyticsManagerTest, TwoRequestsBeforeACompletionBothPayTheSecond) {
    ads->ShowRewardVideo("UnlockHatVideoWatched");
    ads->ShowRewardVideo("UnlockBallVideoWatched");
    complete(0);
    complete(1);
    EXPECT_EQ(granted[2], 0);
    EXPECT_EQ(granted[4], 2);
    EXPECT_EQ(totalGranted(), 2);
}

TEST_F(AnalyticsManagerTest, InterstitialBetweenRequestAndCompletionPaysRowEight) {
    ads->ShowRewardVideo("UnlockCustomSkinVideoWatched");
    // The interstitial writes "video" into the same preference, so the pending custom skin
    // request, row 2, is paid as row 8.
    ads->ShowIntertiStial();
    EXPECT_EQ(sdk->calls.back(), "ads.interstitialAd");
    EXPECT_EQ(PlayerPrefs::GetString("rewardVideoType"), "video");
    complete(0);
    EXPECT_EQ(granted[1], 0) << "the requested item stays locked";
    EXPECT_EQ(granted[7], 1) << "the won match moves on";
    EXPECT_EQ(totalGranted(), 1);
}

TEST_F(AnalyticsManagerTest, RewardWhoseOwnerIsGoneGrantsNothing) {
    std::vector<std::string> warnings;
    auto old = Log::setSink([&](LogLevel l, std::string_view s) {
        if (l == LogLevel::Warning) warnings.emplace_back(s);
    });
    ads->ShowRewardVideo("ExtraLifeVideoCallback");
    world.destroy(owner->gameObject());  // the match scene went away before the completion
    world.step(kFrame);
    complete(0);
    // The sink refers to the local warnings vector, so the old one is restored before an ASSERT
    // can leave the test.
    Log::setSink(old);
    EXPECT_EQ(totalGranted(), 0);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.front().find("GameManager.ExtraLifeVideoWatched"), std::string::npos);
}

TEST_F(AnalyticsManagerTest, UnknownRowsAreRefusedAtRegistration) {
    EXPECT_FALSE(AnalyticsManager::registerRewardHandler("UnlockHat", owner, [] {}));
    EXPECT_FALSE(AnalyticsManager::registerRewardHandler(10, owner, [] {}));
    // The new handler adds 10 where the fixture's adds 1, so a result of 10 shows that it ran
    // alone; 11 would mean both ran.
    EXPECT_TRUE(AnalyticsManager::registerRewardHandler(9, owner, [this] { granted[8] += 10; }));
    ads->ShowRewardVideo("UnlockCourt");
    complete(0);
    EXPECT_EQ(granted[8], 10) << "registering a row again replaces its handler";
}

TEST_F(AnalyticsManagerTest, SecondFacadeDestroysItsOwnObject) {
    ASSERT_EQ(AnalyticsManager::_theAnalyticsInstance.get(), ads);
    GameObject& second = world.createObject("AnalyticsManager");
    second.setTag("_analyticsManager");
    second.addComponent<AnalyticsManager>();
    Ref<GameObject> secondRef(second);
    world.step(kFrame);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(AnalyticsManager::_theAnalyticsInstance.get(), ads);
    EXPECT_TRUE(ads->gameObject().surviveLoads());
}

TEST_F(AnalyticsManagerTest, BannerFlagFlipsAndInterstitialNeedsNoAdsComponent) {
    ads->StartBanner();
    EXPECT_TRUE(ads->isBannerShowing);
    ads->ToggleBannerVisibility();
    EXPECT_FALSE(ads->isBannerShowing);
    ads->ShowIntertiStial();  // no _lumoroAdsManager wired: the bridge is asked directly
    EXPECT_EQ(sdk->calls.back(), "ads.interstitialAd");
}

TEST_F(AnalyticsManagerTest, RatePromptOpensAfterThreeSeconds) {
    std::vector<std::string> opened;
    Application::setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    ads->RateGame();
    // Three seconds are 180 frames. After 179 (2.98 s) the page must still be closed; two more
    // steps leave a frame to spare for rounding in the summed 1/60 values.
    for (int i = 0; i < 179; ++i) world.step(kFrame);
    EXPECT_TRUE(opened.empty());
    world.step(kFrame);
    world.step(kFrame);
    // The opener refers to the local vector, so it is removed before that goes out of scope.
    Application::setUrlOpener(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{ads->ratePageUrl});
}

}  // namespace
