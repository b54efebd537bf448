/*
 * Runs the game's advert, analytics, exit and contact-text components against the desktop SDK,
 * whose rewarded countdown can run on a real worker thread. A test installs the SDK with its
 * settings, adds components to a World, and steps frames until the SDK's answers have come back
 * and changed the game. Screens are then found by object name, and buttons are pressed through
 * UiQuery. The installed SDK, the preference store and the reward handlers are process-wide, so
 * install() comes before the components start and TearDown() clears them all.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "localization/LocalizationBuilder.h"
#include "localization/LocalizationManager.h"
#include "platform/Button.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PlatformClassBridge.h"
#include "platform/PlayerPrefs.h"
#include "platform/Text.h"
#include "platform/UiQuery.h"
#include "platform/World.h"
#include "platform/desktopsdk/DesktopAdvertCanvas.h"
#include "platform/desktopsdk/DesktopRewardedVideo.h"
#include "platform/desktopsdk/DesktopSdkBackend.h"
#include "platform/headless/DesktopLeaderboardService.h"
#include "services/ads/AnalyticsManager.h"
#include "services/publishersdk/LumoraSDK.h"
#include "services/publishersdk/LumoroAdsManager.h"
#include "services/publishersdk/LumoroLogics.h"
#include "support/TempDir.h"

using namespace zg;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The game's SDK pieces against the desktop SDK, with its worker threads.
class DesktopSdkBackendTest : public ::testing::Test {
protected:
    // The test body's locals are gone by now, while the fixture's members still exist. Reward
    // handlers capture such locals by reference, and PlayerPrefs is given a plain pointer to
    // store, so both must be let go here, before the members are destroyed.
    void TearDown() override {
        AnalyticsManager::clearRewardHandlers();
        PlatformClassBridge::install(nullptr);
        PlayerPrefs::setStore(nullptr);
    }
    // Must run before a component that talks to the SDK is started. Calling it again within a test
    // replaces backend, as the tests that loop over settings do.
    void install(DesktopSdkSettings s = {}) {
        PlayerPrefs::setStore(&store);
        backend = installDesktopSdk(s);
    }
    // Steps frames until `done` holds; false after two seconds of real time.
    bool stepUntil(const std::function<bool()>& done) {
        // The limit is wall-clock time because the countdown runs in real seconds, while each step
        // advances the game by a fixed 1/60 s. The condition is tested before the first step, so
        // one that already holds costs no frame.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world.step(kFrame);
            std::this_thread::yield();
        }
        return true;
    }
    AnalyticsManager& facade() {
        GameObject& o = world.createObject("AnalyticsManager");
        o.setTag("_analyticsManager");
        auto& a = o.addComponent<AnalyticsManager>();
        world.step(kFrame);
        return a;
    }

    MemoryPrefStore store;
    World world;
    std::shared_ptr<DesktopSdkBackend> backend;
};

TEST_F(DesktopSdkBackendTest, RewardedVideoPaysWhenItsCountdownEnds) {
    DesktopSdkSettings s;
    // Long enough for the screen to be seen after one frame, short enough to end well within the
    // two seconds stepUntil() allows.
    s.rewardedSeconds = 0.03;
    install(s);
    AnalyticsManager& ads = facade();
    int lives = 0;
    Component& owner = world.createObject("GameManager").addComponent<Component>();
    // The handler is looked up by name, so this string must equal the one given to
    // ShowRewardVideo().
    AnalyticsManager::registerRewardHandler("ExtraLifeVideoCallback", &owner, [&] { ++lives; });

    ads.ShowRewardVideo("ExtraLifeVideoCallback");
    world.step(kFrame);
    EXPECT_TRUE(world.find("AdScreen"));
    EXPECT_TRUE(world.find("AdCountdown"));
    EXPECT_TRUE(UiQuery::findActiveButton(world, "AdClose"));
    ASSERT_TRUE(stepUntil([&] { return lives > 0; }));
    // One more frame gives a second payment the chance to show up before the count is checked.
    world.step(kFrame);
    EXPECT_EQ(lives, 1);
    EXPECT_FALSE(world.find("AdScreen")) << "a watched video leaves the screen";
}

TEST_F(DesktopSdkBackendTest, ClosingTheRewardedVideoEarlyGrantsNothing) {
    DesktopSdkSettings s;
    // Far beyond the two seconds of stepUntil(): if the close did not end the wait, the worker
    // would still be running at the limit and the test would fail.
    s.rewardedSeconds = 60;
    install(s);
    AnalyticsManager& ads = facade();
    int unlocked = 0;
    Component& owner = world.createObject("ShopManager").addComponent<Component>();
    AnalyticsManager::registerRewardHandler("UnlockBallVideoWatched", &owner, [&] { ++unlocked; });

    ads.ShowRewardVideo("UnlockBallVideoWatched");
    world.step(kFrame);
    ASSERT_TRUE(UiQuery::clickByName(world, "AdClose"));
    // The close wakes the countdown at once; its thread ends without calling back.
    ASSERT_TRUE(stepUntil([&] { return backend->runningWorkers() == 0; }));
    world.step(kFrame);
    EXPECT_EQ(backend->lastRewardedVideo()->state(), DesktopRewardedVideo::State::Closed);
    EXPECT_EQ(unlocked, 0);
    EXPECT_FALSE(world.find("AdScreen"));
}

// Without worker threads (the browser build) the countdown ends on the main thread, polled
// once a frame, and a close before the end still pays nothing.
TEST_F(DesktopSdkBackendTest, ThreadlessRewardedVideoEndsOnTheFramePollOrNotAtAllWhenClosed) {
    for (bool closeEarly : {false, true}) {
        SCOPED_TRACE(closeEarly ? "closed early" : "watched");
        DesktopSdkSettings s;
        s.workerThreads = false;
        s.rewardedSeconds = 0.05;
        install(s);
        World w;
        GameObject& o = w.createObject("AnalyticsManager");
        o.setTag("_analyticsManager");
        auto& ads = o.addComponent<AnalyticsManager>();
        int lives = 0;
        Component& owner = w.createObject("GameManager").addComponent<Component>();
        AnalyticsManager::registerRewardHandler("ExtraLifeVideoCallback", &owner, [&] { ++lives; });
        w.step(kFrame);

        ads.ShowRewardVideo("ExtraLifeVideoCallback");
        w.step(kFrame);
        EXPECT_EQ(backend->runningWorkers(), 0) << "no thread may start";
        if (closeEarly) {
            ASSERT_TRUE(UiQuery::clickByName(w, "AdClose"));
        }
        // 80 ms is past the 50 ms countdown, yet the frame after it must pay nothing. The
        // countdown ends only in completeDuePolled(), and the frames that follow let the reward
        // reach the handler; after an early close the same call finds nothing to pay.
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        w.step(kFrame);
        EXPECT_EQ(lives, 0) << "nothing completes before the frame's poll";
        DesktopRewardedVideo::completeDuePolled();
        w.step(kFrame);
        w.step(kFrame);
        EXPECT_EQ(lives, closeEarly ? 0 : 1);
        EXPECT_EQ(backend->lastRewardedVideo()->state(),
                  closeEarly ? DesktopRewardedVideo::State::Closed
                             : DesktopRewardedVideo::State::Completed);
        EXPECT_FALSE(w.find("AdScreen"));
        // The handler refers to lives and to an owner inside w, both of which end with this pass.
        AnalyticsManager::clearRewardHandlers();
    }
}

TEST_F(DesktopSdkBackendTest, InterstitialShowsACloseControlAndReportsNothing) {
    install();
    LumoraSDK::GetInstance().InterstitialAd();
    world.step(kFrame);
    EXPECT_EQ(LumoraSDK::GetInstance().queue->size(), 0u);
    ASSERT_TRUE(UiQuery::clickByName(world, "AdClose"));
    world.step(kFrame);
    EXPECT_FALSE(world.find("AdScreen"));
}

TEST_F(DesktopSdkBackendTest, AdsManagerPutsUpTheBannerOnlyWithAdsEnabled) {
    // Starting up and the user id do not depend on the advert setting; only the banner does. With
    // adsEnabled false the manager is still initialised, but no AdBanner exists.
    for (bool enabled : {true, false}) {
        DesktopSdkSettings s;
        s.adsEnabled = enabled;
        install(s);
        World w;  // fresh world: the advert canvas survives loads, not worlds
        auto& m = w.createObject("LumoroAdsManager").addComponent<LumoroAdsManager>();
        w.step(kFrame);
        EXPECT_TRUE(m.initialized);
        EXPECT_EQ(m.userInfo.userId, s.userId);
        EXPECT_EQ(m.adsEnabled, enabled);
        EXPECT_EQ(w.find("AdBanner") != nullptr, enabled);
        EXPECT_TRUE(m.gameObject().surviveLoads());
    }
}

TEST_F(DesktopSdkBackendTest, FailedStartLeavesAdsManagerUninitialised) {
    DesktopSdkSettings s;
    s.initFails = true;
    install(s);
    auto& m = world.createObject("LumoroAdsManager").addComponent<LumoroAdsManager>();
    world.step(kFrame);
    EXPECT_FALSE(m.initialized);
    EXPECT_FALSE(world.find("AdBanner"));
}

TEST_F(DesktopSdkBackendTest, WithoutTheSdksExitFlowTheBackKeyAndExitControlLeaveTheGameRunning) {
    install();
    auto& m = world.createObject("LumoroAdsManager").addComponent<LumoroAdsManager>();
    world.step(kFrame);
    // The key press is only queued here; the next step is what delivers it to the game.
    world.input().queueKeyDown(static_cast<int>(Key::Escape));
    world.step(kFrame);
    m.ExitButton();
    world.step(kFrame);
    EXPECT_FALSE(world.quitRequested());
    EXPECT_FALSE(world.find("ExitDialog"));
    EXPECT_FALSE(world.time().paused());
}

TEST_F(DesktopSdkBackendTest, TheSdksExitFlowAsksFirstAndQuitsOnlyWhenConfirmed) {
    DesktopSdkSettings s;
    s.supportsExit = true;
    install(s);
    auto& m = world.createObject("LumoroAdsManager").addComponent<LumoroAdsManager>();
    world.step(kFrame);
    auto escape = [&] {
        world.input().queueKeyDown(static_cast<int>(Key::Escape));
        world.step(kFrame);
    };

    // The back key asks, and play stands still while it asks; the back key again dismisses.
    escape();
    ASSERT_TRUE(world.find("ExitDialog"));
    EXPECT_TRUE(world.time().paused());
    world.time().setPaused(false);  // what a scene load behind it does
    // The open dialog puts the pause back at the next step, so a change made behind it does not
    // let play run on.
    world.step(kFrame);
    EXPECT_TRUE(world.time().paused());
    // Dismissing brings back the pause state from before the question: false here, and true in the
    // case below, where the player had paused first.
    escape();
    EXPECT_FALSE(world.find("ExitDialog"));
    EXPECT_FALSE(world.time().paused());

    // A pause the player had chosen is kept through a cancelled question.
    world.time().setPaused(true);
    m.ExitButton();
    ASSERT_TRUE(UiQuery::clickByName(world, "ExitDialogCancel"));
    world.step(kFrame);
    EXPECT_FALSE(world.find("ExitDialog"));
    EXPECT_TRUE(world.time().paused());
    EXPECT_FALSE(world.quitRequested());

    m.ExitButton();
    EXPECT_EQ(UiQuery::findActiveText(world, "ExitDialogTitle")->text, "Quit the game?");
    ASSERT_TRUE(UiQuery::clickByName(world, "ExitDialogQuit"));
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(DesktopSdkBackendTest, ContactTextFillsStoredTextAndLabelAndOpensTheDialog) {
    install();
    GameObject& button = world.createObject("contactInformationButton");
    Text& label = world.createObject("text").addComponent<Text>();
    auto& logics = world.createObject("LumoroLogics").addComponent<LumoroLogics>();
    // Set before the first step, because the answers arrive in later frames and are written
    // through these two references.
    logics.contactInformationButton = button;
    logics.text = label;
    const std::string expected = backend->settings().contactText;
    ASSERT_TRUE(
        stepUntil([&] { return !logics.contactInformation.empty() && !label.text.empty(); }));
    EXPECT_EQ(logics.contactInformation, expected);
    EXPECT_EQ(label.text, expected);

    logics.CSContactInformationButton();
    EXPECT_EQ(UiQuery::findActiveText(world, "CSDialogTitle")->text, "客服信息");
    EXPECT_EQ(UiQuery::findActiveText(world, "CSDialogMessage")->text, expected);
    ASSERT_TRUE(UiQuery::clickByName(world, "CSDialogClose"));
    world.step(kFrame);
    EXPECT_FALSE(world.find("CSDialog"));
}

TEST_F(DesktopSdkBackendTest, MissingContactTextHidesTheControlAndTheLabel) {
    DesktopSdkSettings s;
    s.contactText.clear();
    install(s);
    GameObject& button = world.createObject("contactInformationButton");
    Text& label = world.createObject("text").addComponent<Text>();
    auto& logics = world.createObject("LumoroLogics").addComponent<LumoroLogics>();
    logics.contactInformationButton = button;
    logics.text = label;
    // Hiding is the signal waited for, not empty text: contactInformation is empty from the
    // beginning and would prove nothing.
    ASSERT_TRUE(
        stepUntil([&] { return !button.activeSelf() && !label.gameObject().activeSelf(); }));
    EXPECT_TRUE(logics.contactInformation.empty());
}

}  // namespace

// The banner stays up across scene loads: a language picked in the settings reaches it too.
TEST_F(DesktopSdkBackendTest, TheBannerTakesTheLanguagePickedWhileItShows) {
    install();
    LocalizationManager& language = ensureLocalizationManager(world);
    language.SetNewLanguageID(0);
    DesktopAdvertCanvas::ensure(world).showBanner();
    auto caption = [&] {
        GameObject* o = world.find("AdBanner");
        Text* t = o ? o->getComponentInChildren<Text>() : nullptr;
        return t ? t->text : std::string("<none>");
    };
    EXPECT_EQ(caption(), "广告");
    // Neither pass calls showBanner() again: the caption of the banner already up has to change by
    // itself within one frame. The order 0, 2, 1 makes every pass a real change of text.
    for (const auto& [id, word] : {std::pair{2, "Ad"}, std::pair{1, "廣告"}}) {
        language.SetNewLanguageID(id);
        world.step(kFrame);
        EXPECT_EQ(caption(), word);
    }
}

TEST_F(DesktopSdkBackendTest, ItsScreensAndTheLeaderboardPanelSpeakTheRunsLanguage) {
    install();
    LocalizationManager& language = ensureLocalizationManager(world);
    auto caption = [&](const char* button) {
        GameObject* o = world.find(button);
        Text* t = o ? o->getComponentInChildren<Text>() : nullptr;
        return t ? t->text : std::string("<none>");
    };
    auto text = [&](const char* name) {
        Text* t = UiQuery::findActiveText(world, name);
        return t ? t->text : std::string("<none>");
    };
    // One row per language id: 0 Simplified Chinese, 1 Traditional Chinese, 2 English. The close
    // word is checked both on the advert screen and on the leaderboard panel, and the scores
    // column expects the 4 wins reported further down.
    const struct {
        int id;
        const char* advert;
        const char* interstitial;
        const char* close;
        const char* dialogTitle;
        const char* ok;
        const char* boardTitle;
        const char* empty;
        const char* scores;
        const char* quitQuestion;
        const char* quit;
        const char* cancel;
    } runs[] = {
        {0, "广告", "插屏广告", "关闭", "客服信息", "确定", "排行榜", "暂无成绩", "胜利场数: 4",
         "确定要退出游戏吗？", "退出", "取消"},
        {1, "廣告", "插頁廣告", "關閉", "客服資訊", "確定", "排行榜", "尚無成績", "勝利場數: 4",
         "確定要離開遊戲嗎？", "離開", "取消"},
        {2, "Ad", "Interstitial ad", "Close", "Customer service", "OK", "Leaderboard",
         "No scores yet", "Matches won: 4", "Quit the game?", "Quit", "Cancel"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.id);
        // Assigned directly, before this run's screens are built, so they take their language as
        // they are made.
        language.currentLanguageID = run.id;
        DesktopAdvertCanvas& canvas = DesktopAdvertCanvas::ensure(world);
        canvas.showBanner();
        canvas.showInterstitial();
        canvas.showDialog(LumoroAdsManager::kContactTitle, "support@zingaroo.example");
        EXPECT_EQ(caption("AdBanner"), run.advert);
        EXPECT_EQ(text("AdTitle"), run.interstitial);
        EXPECT_EQ(caption("AdClose"), run.close);
        EXPECT_EQ(text("CSDialogTitle"), run.dialogTitle);
        EXPECT_EQ(text("CSDialogMessage"), "support@zingaroo.example");  // the SDK's own answer
        EXPECT_EQ(caption("CSDialogClose"), run.ok);
        canvas.showExitDialog({});
        EXPECT_EQ(text("ExitDialogTitle"), run.quitQuestion);
        EXPECT_EQ(caption("ExitDialogQuit"), run.quit);
        EXPECT_EQ(caption("ExitDialogCancel"), run.cancel);
        canvas.closeExitDialog();
        canvas.closeFullScreen();
        canvas.closeDialog();
        // The three close calls leave the banner up, so it is taken out by hand; the next run then
        // builds its own banner in its own language. The step lets the destruction finish.
        GameObject* banner = world.find("AdBanner");
        ASSERT_NE(banner, nullptr);
        banner->setActive(false);
        world.destroy(*banner);
        world.step(kFrame);

        // A new folder for each run starts the board without scores, which the empty text needs.
        // dir is declared before board and so outlives it.
        test::TempDir dir;
        DesktopLeaderboardService board(dir.path().string());
        board.showLeaderboard();
        EXPECT_EQ(text("LeaderboardTitle"), run.boardTitle);
        EXPECT_EQ(text("LeaderboardScores"), run.empty);
        EXPECT_EQ(caption("CloseLeaderboard"), run.close);
        board.reportScore(4, "total_matches_won");
        // Shown again after the report, so that the scores line goes from the empty text to the
        // reported count, as in "Matches won: 4".
        board.showLeaderboard();
        EXPECT_EQ(text("LeaderboardScores"), run.scores);
        ASSERT_TRUE(UiQuery::clickByName(world, "CloseLeaderboard"));
        world.step(kFrame);
    }
}
