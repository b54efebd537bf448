// The time scale on the paths a player can take out of a slowed or paused moment: a reload from
// it, the pause panel over the slow-motion finish and the court drop, and the application going
// to the background.
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "services/ads/AnalyticsManager.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

void secondSmash(GameBoot& g) {
    g.gm()->fireballHitCounter = 1;
    g.gm()->SmatchHitEffect();
}

void pressKey(GameBoot& g, int key) {
    g.world.input().setDevKeys(true);
    g.world.input().queueKeyDown(key);
    g.frames(1);
}

}  // namespace

TEST(TimeScalePaths, AReloadStartsAtNormalSpeedWhateverItCutShort) {
    struct Case {
        const char* name;
        std::function<void(GameBoot&)> leave;
    };
    const Case cases[] = {
        {"difficulty chosen during the slow-motion finish",
         [](GameBoot& g) {
             secondSmash(g);
             g.frames(3);
             ASSERT_TRUE(g.click("difficultyButton"));
             g.frames(1);
             ASSERT_TRUE(g.click("SetDificulty_2"));
         }},
        {"difficulty chosen while paused",
         [](GameBoot& g) {
             ASSERT_TRUE(g.click("pauseButton"));
             ASSERT_TRUE(g.click("difficultyButton"));
             ASSERT_TRUE(g.click("SetDificulty_2"));
         }},
        {"court drop in the last moment of a point's wait",
         [](GameBoot& g) {
             g.gm()->IncreaseScore(1);
             g.wait(1.7);
             pressKey(g, 'X');
             ASSERT_FLOAT_EQ(g.world.time().timeScale(), 0.3f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameBoot g;
        ASSERT_TRUE(g.click("StartGame"));
        const int loads = g.pref("totalGames");
        c.leave(g);
        for (int i = 0; i < 120 && g.pref("totalGames") == loads; ++i) g.frames(1);
        ASSERT_EQ(g.pref("totalGames"), loads + 1) << "the scene reloaded";
        g.frames(1);
        EXPECT_FALSE(g.world.time().paused());
        EXPECT_FLOAT_EQ(g.world.time().timeScale(), 1.0f);
    }
}

TEST(TimeScalePaths, NothingButTheUnpauseControlResumesPlay) {
    struct Case {
        const char* name;
        std::function<void(GameBoot&)> slow;
        float resumedScale;  // right after the unpause
    };
    const Case cases[] = {
        {"slow-motion finish", secondSmash, 1.0f},
        {"court drop", [](GameBoot& g) { pressKey(g, 'X'); }, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameBoot g;
        ASSERT_TRUE(g.click("StartGame"));
        c.slow(g);
        g.frames(2);
        ASSERT_TRUE(g.click("pauseButton"));
        g.wait(4);
        EXPECT_FLOAT_EQ(g.world.time().timeScale(), 0.0f) << "still paused";
        EXPECT_EQ(g.gm()->playerWins, 0) << "no point behind the pause panel";
        EXPECT_TRUE(g.active("PausePanel"));
        ASSERT_TRUE(g.click("GameUnPaused"));
        g.frames(2);
        EXPECT_FLOAT_EQ(g.world.time().timeScale(), c.resumedScale);
    }
}

TEST(TimeScalePaths, TheFinishPausedResumesSlowedAndAwardsThePointAfterTheUnpause) {
    GameBoot g;
    ASSERT_TRUE(g.click("StartGame"));
    secondSmash(g);
    g.wait(0.5);
    ASSERT_TRUE(g.click("pauseButton"));
    g.wait(0.2);
    ASSERT_TRUE(g.click("GameUnPaused"));
    g.frames(1);
    EXPECT_FLOAT_EQ(g.world.time().timeScale(), GameManager::kSmashTimeScale)
        << "the pause keeps the scale it interrupted";
    g.wait(1.5);
    EXPECT_EQ(g.gm()->playerWins, 1);
    EXPECT_FLOAT_EQ(g.world.time().timeScale(), 1.0f);
}

TEST(TimeScalePaths, FramesStopWhileTheApplicationIsInTheBackground) {
    GameBoot g;
    ASSERT_TRUE(g.click("StartGame"));
    GameManager* gm = g.gm();
    gm->playerTouched = true;
    gm->BallTouched();  // two seconds of holding the ball lose the point
    const long long frame = g.world.time().frameCount();
    const double real = g.world.time().realtimeSinceStartup();
    g.world.sendApplicationPause(true);
    g.wait(10);
    EXPECT_EQ(g.world.time().frameCount(), frame);
    EXPECT_EQ(g.world.time().realtimeSinceStartup(), real);
    EXPECT_EQ(g.pref("playerWins") + g.pref("enemyWins"), 0) << "no point in the background";
    g.world.sendApplicationPause(false);
    g.wait(2.1);
    EXPECT_EQ(g.pref("enemyWins"), 1);
}

// The difficulty control and the privacy corner stay on screen in play, and their screens' dim
// takes every tap: the point must wait while the player reads them, and go on when they close.
TEST(TimeScalePaths, ScreensOpenedMidPointHoldTheRallyWhileTheyShow) {
    const struct {
        const char* open;
        const char* close;
    } screens[] = {{"difficultyButton", "closeDificultyPanel"}, {"ClickOnSettings", "ClickOnSave"}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.open);
        GameBoot g;
        ASSERT_TRUE(g.acceptConsent());
        ASSERT_TRUE(g.click("StartGame"));
        GameManager* gm = g.gm();
        gm->playerTouched = true;
        gm->BallTouched();  // two seconds of holding the ball lose the point
        ASSERT_TRUE(g.click(s.open));
        g.wait(4);
        EXPECT_EQ(g.pref("playerWins") + g.pref("enemyWins"), 0) << "no point behind the screen";
        ASSERT_TRUE(g.click(s.close));
        g.wait(2.1);
        EXPECT_EQ(g.pref("enemyWins"), 1) << "the point plays on once the screen closes";

        // A pause the player chose before stays when the screen closes.
        GameBoot p;
        ASSERT_TRUE(p.acceptConsent());
        ASSERT_TRUE(p.click("StartGame"));
        ASSERT_TRUE(p.click("pauseButton"));
        ASSERT_TRUE(p.click(s.open));
        ASSERT_TRUE(p.click(s.close));
        p.frames(1);
        EXPECT_TRUE(p.world.time().paused());
    }
}

// A finger on Resume while a won or lost screen stands under the pause panel must reach Resume,
// not the Next or Extra life control in the same place.
TEST(TimeScalePaths, ThePausePanelTakesTapsOverTheOutcomeScreens) {
    struct Case {
        const char* under;
        std::function<void(GameBoot&)> decide;
    };
    const Case cases[] = {
        {"ShowIntertistialAndMoveOn", [](GameBoot& g) { pressKey(g, 'W'); }},
        {"extraLifeButoon", [](GameBoot& g) { g.gm()->LostMatchRetryScreen(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.under);
        GameBoot g;
        ASSERT_TRUE(g.acceptConsent());
        ASSERT_TRUE(g.click("StartGame"));
        c.decide(g);
        g.wait(3);
        GameObject* control = g.world.find(c.under);
        ASSERT_NE(control, nullptr) << "the outcome screen shows";
        ASSERT_TRUE(g.click("pauseButton"));
        g.frames(1);
        GameObject* panel = g.world.find("PausePanel");
        ASSERT_NE(panel, nullptr);
        RectTransform& rt = RectTransform::of(*control);
        const glm::vec2 at = rt.rootCanvas()->canvasToScreen(rt.canvasPivot());
        const Graphic* hit = EventSystem::raycast(g.world, at);
        bool onPanel = false;
        for (const Transform* t = hit ? &hit->gameObject().transform() : nullptr; t;
             t = t->parent())
            onPanel |= &t->gameObject() == panel;
        EXPECT_TRUE(onPanel) << "the tap reached " << (hit ? hit->gameObject().name() : "nothing");
    }
}
