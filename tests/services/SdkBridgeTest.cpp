/*
 * Tests the bridge between the game and the SDK with a fake back end that records what it is asked
 * and lets the test answer by hand. Game calls go through LumoraSDK into the fake; answers come
 * back when a test calls a recorded listener, possibly from another thread, and wait in the
 * bridge's queue until World::step() runs them on the stepping thread. So a test acts, steps a
 * frame, and only then looks at the result. The fake is installed before each test and removed
 * after it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/PlatformClassBridge.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "services/FakeSdkBackend.h"
#include "services/publishersdk/LumoraSDK.h"
#include "services/publishersdk/LumoroLogics.h"

using namespace zg;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class LumoraSDKTest : public ::testing::Test {
protected:
    // Installed before the test body, since GetInstance() fetches the platform objects from
    // whatever back end is in place at that time.
    void SetUp() override { PlatformClassBridge::install(sdk); }
    void TearDown() override { PlatformClassBridge::install(nullptr); }

    std::shared_ptr<test::FakeSdkBackend> sdk = std::make_shared<test::FakeSdkBackend>();
    World world;
};

TEST_F(LumoraSDKTest, GetInstanceMakesOneSurvivingBridgeAndFetchesItsObjects) {
    LumoraSDK& a = LumoraSDK::GetInstance();
    LumoraSDK& b = LumoraSDK::GetInstance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.gameObject().name(), "LumoraSDK");
    EXPECT_TRUE(a.gameObject().surviveLoads());
    const auto& objs = LumoraSDK::platformObjects();
    EXPECT_TRUE(objs.sdk && objs.ads && objs.notification && objs.csPhone);
}

TEST_F(LumoraSDKTest, OperationsBecomePlatformCalls) {
    LumoraSDK& bridge = LumoraSDK::GetInstance();
    sdk->supportsExit = true;
    sdk->adsEnabled = false;
    EXPECT_TRUE(bridge.ShouldUseSDKExit());
    EXPECT_FALSE(bridge.IsAdsEnabled());
    bridge.BannerAd();
    bridge.InterstitialAd();
    bridge.PrivacyPolicy();
    bridge.Exit();
    bridge.CSContactInformationDialog("客服信息", "text");
    // The two yes-or-no questions at the top leave no entry here, and the dialog is recorded
    // apart, as title|text.
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"ads.bannerAd", "ads.interstitialAd",
                                                    "sdk.PrivacyPolicy", "sdk.exit"}));
    EXPECT_EQ(sdk->dialogs, std::vector<std::string>{"客服信息|text"});
}

TEST_F(LumoraSDKTest, MissingBackEndLogsAndAnswersSafely) {
    // Takes away the fake that SetUp() put in, before the bridge exists. Questions are then
    // answered with false, and a request with a listener must pass without a crash.
    PlatformClassBridge::install(nullptr);
    LumoraSDK& bridge = LumoraSDK::GetInstance();
    EXPECT_FALSE(bridge.IsAdsEnabled());
    EXPECT_FALSE(bridge.ShouldUseSDKExit());
    bridge.RewardedVideoAd(std::make_shared<IAdsListener>());
    world.step(kFrame);
}

TEST_F(LumoraSDKTest, InitListenerGoesToTheSdkUnchanged) {
    auto listener = std::make_shared<IInitListener>();
    LumoraSDK::GetInstance().Init(listener);
    ASSERT_EQ(sdk->initListeners.size(), 1u);
    EXPECT_EQ(sdk->initListeners[0].get(), listener.get());
    EXPECT_EQ(sdk->initListeners[0]->interfaceName(), "com.lumora.sdk.IInitListener");
}

TEST_F(LumoraSDKTest, RewardedCallbacksWaitForTheFrameStepAlsoWhilePaused) {
    LumoraSDK& bridge = LumoraSDK::GetInstance();
    std::vector<std::string> got;
    bridge.RewardedVideoAd(std::make_shared<IAdsListener>([&] { got.push_back("loaded"); },
                                                          [&] { got.push_back("complete"); }));
    ASSERT_EQ(sdk->adsListeners.size(), 1u);
    EXPECT_EQ(sdk->adsListeners[0]->interfaceName(), "com.lumora.sdk.IAdsListener");
    // A time scale of 0 pauses the game, yet the step must still run waiting callbacks, or a
    // reward earned while paused would be held back.
    world.time().setTimeScale(0);
    sdk->adsListeners[0]->call("onAdsLoaded");
    sdk->adsListeners[0]->call("onAdsComplete");
    EXPECT_TRUE(got.empty()) << "SDK calls must not run game code on the caller's thread";
    world.step(kFrame);
    EXPECT_EQ(got, (std::vector<std::string>{"loaded", "complete"}));
}

TEST_F(LumoraSDKTest, CallbacksFromOtherThreadsRunOnTheMainLoopInOrderNoneLost) {
    constexpr int kProducers = 6;
    constexpr int kEach = 3000;
    LumoraSDK& bridge = LumoraSDK::GetInstance();
    const std::thread::id mainThread = std::this_thread::get_id();
    // Neither seen nor the two counters has a lock. That holds only because the callbacks all run
    // on the stepping thread, which offMainThread checks.
    std::vector<std::vector<int>> seen(kProducers);
    int offMainThread = 0;
    int failures = 0;
    for (int p = 0; p < kProducers; ++p)
        bridge.CSContactInformationAPI(std::make_shared<ICSPhoneUiListener>(
            [&, p](std::string s) {
                if (std::this_thread::get_id() != mainThread) ++offMainThread;
                seen[p].push_back(std::stoi(s));
            },
            [&] { ++failures; }));
    ASSERT_EQ(sdk->contactListeners.size(), static_cast<size_t>(kProducers));

    std::atomic<int> done{0};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p)
        producers.emplace_back([&, p] {
            PlatformProxyRef l = sdk->contactListeners[p];
            for (int i = 0; i < kEach; ++i) {
                l->call("onSucceed", std::to_string(i));
                if (i % 500 == 0) l->call("onFailed");
            }
            done.fetch_add(1);
        });
    // Frames run, paused and not, while the producers append.
    long long frames = 0;
    while (done.load() < kProducers) {
        world.time().setTimeScale(frames++ % 3 == 0 ? 0.0f : 1.0f);
        world.step(kFrame);
    }
    for (auto& t : producers) t.join();
    // A producer raises done after its last call, and answers may arrive after the loop's last
    // step, so one more step after the joins empties the queue.
    world.step(kFrame);

    EXPECT_EQ(offMainThread, 0);
    // Each producer reports a failure at i = 0, 500, 1000, 1500, 2000 and 2500. The rounding-up
    // division gives the same: (3000 + 499) / 500 = 6, so 6 producers make 36.
    EXPECT_EQ(failures, kProducers * ((kEach + 499) / 500));
    // Order is promised within one producer, not between producers, so each list is checked by
    // itself.
    for (int p = 0; p < kProducers; ++p) {
        ASSERT_EQ(seen[p].size(), static_cast<size_t>(kEach)) << "producer " << p;
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[p][i], i) << "producer " << p;
    }
    EXPECT_EQ(bridge.queue->size(), 0u);
}

class LumoroLogicsTest : public LumoraSDKTest {};

// The SDK answers the two contact-text requests separately: each fills only its own target.
TEST_F(LumoroLogicsTest, TwoContactAnswersFillStoredTextAndLabelIndependently) {
    struct Case {
        const char* what;
        bool firstOk, secondOk;
    } cases[] = {{"both", true, true}, {"stored only", true, false}, {"label only", false, true}};
    for (const Case& c : cases) {
        // Drops the listeners of the previous case, so that index 0 is again the stored-text
        // request and index 1 the label request.
        sdk->contactListeners.clear();
        GameObject& button = world.createObject("contactInformationButton");
        Text& label = world.createObject("text").addComponent<Text>();
        auto& logics = world.createObject("LumoroLogics").addComponent<LumoroLogics>();
        logics.contactInformationButton = button;
        logics.text = label;
        world.step(kFrame);
        ASSERT_EQ(sdk->contactListeners.size(), 2u) << c.what;
        // Answered in reverse order: the requests are told apart by listener, not by timing.
        if (c.secondOk)
            sdk->contactListeners[1]->call("onSucceed", "label text");
        else
            sdk->contactListeners[1]->call("onFailed");
        if (c.firstOk)
            sdk->contactListeners[0]->call("onSucceed", "stored text");
        else
            sdk->contactListeners[0]->call("onFailed");
        world.step(kFrame);
        EXPECT_EQ(logics.contactInformation, c.firstOk ? "stored text" : "") << c.what;
        EXPECT_EQ(button.activeSelf(), c.firstOk) << c.what;
        EXPECT_EQ(label.text, c.secondOk ? "label text" : "") << c.what;
        EXPECT_EQ(label.gameObject().activeSelf(), c.secondOk) << c.what;
        // Removes this case's objects and lets a frame finish it before the next case creates
        // others with the same names.
        for (GameObject* o : {&button, &label.gameObject(), &logics.gameObject()})
            world.destroy(*o);
        world.step(kFrame);
    }
}

}  // namespace
