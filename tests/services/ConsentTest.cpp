/*
 * Works the consent panel by clicking named controls, then compares the visible windows, the flags
 * in PersistentData and the record on disk. The analytics and ads switches change the record in
 * memory when their animation ends, while the file waits for a save or an acceptance, so the tests
 * often read both. start() rebuilds the world over the same data folder, which plays the part of
 * closing and reopening the game. Pressing Play also reaches AnalyticsManager, seen here through
 * its banner flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Text.h"
#include "platform/UiQuery.h"
#include "platform/World.h"
#include "services/ServicesTestSupport.h"
#include "services/ads/AnalyticsManager.h"
#include "services/consent/Consent.h"
#include "services/consent/ConsentPanelBuilder.h"
#include "services/consent/ConsentRecordFile.h"
#include "services/consent/PersistentData.h"
#include "services/consent/ToggleController.h"
#include "services/consent/ToggleControllerAnalytics.h"
#include "support/ScopedPrefStore.h"

using namespace zg;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class ConsentTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the scoped folder and preferences are in place
    // when the first world reads its record.
    ConsentTest() { start(); }

    // A start of the game: a fresh world whose scene holds the facade and the panel, built in
    // one batch as a scene builder does, so the facade finds "GDPRManager" when it wakes.
    void start() {
        // Assignment alone would build the new World while the old one still lives. The old scene
        // has to be gone first, because the panel and the facade are reached through static
        // instance pointers.
        world.reset();
        world = std::make_unique<World>();
        world->beginBatch();
        GameObject& facade = world->createObject("AnalyticsManager");
        facade.setTag("_analyticsManager");
        facade.addComponent<AnalyticsManager>();
        buildConsentPanel(*world);
        world->endBatch();
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->step(kFrame);
    }
    // A failed click ends this helper only; the test goes on to its next statement.
    void click(const char* name) { ASSERT_TRUE(UiQuery::clickByName(*world, name)) << name; }
    // Taps a switch and lets its animation finish.
    void flip(const char* name) {
        click(name);
        // Ten frames are 0.167 s, enough for the 0.125 s animation. The switch takes its new value
        // at the end, so checking right after the click would see the old one.
        frames(10);
    }
    // find() passes over hidden objects, which makes it a visibility test. It cannot tell a hidden
    // window from one that does not exist.
    bool shown(const char* name) const { return world->find(name) != nullptr; }
    bool usable(const char* name) const {
        return UiQuery::findActiveButton(*world, name) != nullptr;
    }
    // The reference belongs to the current world, so it must not be kept across start().
    PersistentData& record() const { return *PersistentData::Instance; }
    // Reads the file itself rather than the component, so a change that was not saved shows up as
    // a difference from record().
    PlayerData onDisk() const {
        const auto r = ConsentRecordFile::read(ConsentRecordFile::defaultPath());
        EXPECT_EQ(r.status, ConsentRecordFile::Status::Ok);
        return r.data;
    }
    // The tests compare this flag before and after Play, since the flip is what counts and not the
    // starting value.
    bool bannerFlag() const { return AnalyticsManager::_theAnalyticsInstance->isBannerShowing; }

    // The world is declared last and so destroyed first, while the folder and preferences its
    // components use still exist.
    test::ScopedDataPath data;
    test::ScopedPrefStore prefs;
    std::unique_ptr<World> world;
};

}  // namespace

TEST_F(ConsentTest, FreshFolderShowsTheWelcomeWithPlayLockedUntilTheAgeSwitchIsOn) {
    EXPECT_TRUE(shown("firstWindow"));
    EXPECT_FALSE(shown("settings"));
    EXPECT_EQ(onDisk(), PlayerData{});  // created at once from the editor values
    EXPECT_FALSE(usable("ClickedPlay"));

    // 1 / (2 × speed) = 0.125 s: eight frames of 1/60 s.
    auto* age = world->find("toggleAge")->getComponent<ToggleController>();
    click("toggleAge");
    // Seven frames are 0.117 s, just short of the 0.125 s; the eighth makes 0.133 s and completes
    // the switch.
    frames(7);
    EXPECT_FALSE(age->isOn);
    EXPECT_TRUE(age->switching);
    frames(1);
    EXPECT_TRUE(age->isOn);
    // This hasAccepted belongs to the switch and unlocks Play. The record has a field of the same
    // name, which stays false until the player really accepts.
    EXPECT_TRUE(age->hasAccepted);
    // t is shared by the switches, so it must return to zero or the next one to move would start
    // partway.
    EXPECT_EQ(ToggleController::t, 0.0f);
    EXPECT_TRUE(usable("ClickedPlay"));
    // The age switch itself records nothing.
    EXPECT_FALSE(record().hasAccepted);

    flip("toggleAge");
    EXPECT_FALSE(usable("ClickedPlay"));
}

TEST_F(ConsentTest, PlayWithAnalyticsOffAsksFirstThenAcknowledgeAccepts) {
    flip("toggleAge");
    const bool banner = bannerFlag();
    click("ClickedPlay");
    EXPECT_TRUE(shown("fourthWindow"));
    EXPECT_FALSE(record().hasAccepted);
    // The flip comes with the Play press, although the player has not accepted yet at this point.
    EXPECT_NE(bannerFlag(), banner);

    click("ClickIUnderstand");
    EXPECT_FALSE(shown("gdprCanvas"));
    EXPECT_TRUE(shown("ClickOnSettings"));
    EXPECT_EQ(onDisk(), (PlayerData{true, false, false}));  // analytics untouched

    // Accepted: every later start begins with the panel hidden.
    start();
    EXPECT_FALSE(shown("gdprCanvas"));
    EXPECT_FALSE(shown("firstWindow"));
    EXPECT_TRUE(shown("settings"));
    EXPECT_TRUE(record().hasAccepted);
}

TEST_F(ConsentTest, FixSettingsThenSaveThenPlayWithAnalyticsOnAcceptsAtOnce) {
    flip("toggleAge");
    click("ClickedPlay");
    click("FixSettings");
    EXPECT_TRUE(shown("thirdWindow"));
    EXPECT_FALSE(shown("fourthWindow"));

    flip("toggleAnalytics");
    EXPECT_TRUE(record().analyticsOn);   // in memory at once
    EXPECT_FALSE(onDisk().analyticsOn);  // the file waits for a save
    flip("togglePersonalisedAds");
    EXPECT_TRUE(record().personalisedAds);
    EXPECT_EQ(UiQuery::findActiveText(*world, "seePersonalisedAds")->text,
              "See ads tailored by your interests");

    click("ClickOnSave");
    EXPECT_FALSE(shown("thirdWindow"));
    // The fields are accepted, personalised ads and analytics, in that order. Saving writes both
    // switches but is not an acceptance, so the first stays false.
    EXPECT_EQ(onDisk(), (PlayerData{false, true, true}));
    ASSERT_TRUE(shown("firstWindow"));  // not accepted yet: back to the welcome

    const bool banner = bannerFlag();
    // With analytics already on there is nothing left to ask, so Play skips the fourth window and
    // writes the acceptance itself.
    click("ClickedPlay");
    EXPECT_FALSE(shown("gdprCanvas"));
    EXPECT_FALSE(shown("fourthWindow"));
    EXPECT_TRUE(shown("settings"));
    EXPECT_NE(bannerFlag(), banner);
    EXPECT_EQ(onDisk(), (PlayerData{true, true, true}));
    EXPECT_TRUE(record().trackingAllowed());
}

TEST_F(ConsentTest, InformationWindowsLeadToTheSettingsAndBack) {
    std::string opened;
    // The opener refers to a local string and is removed at the end. No check in this test body
    // returns early, so the removal is reached.
    Application::setUrlOpener([&](const std::string& url) { opened = url; });
    click("ClickedMoreInfoFirstWindow");
    EXPECT_FALSE(shown("firstWindow"));
    EXPECT_TRUE(shown("secondWindow"));
    click("ClickedPrivacyPolicy");
    EXPECT_EQ(opened, Consent::kDefaultPrivacyPolicyUrl);
    click("ClickedBackSecondWindow");
    EXPECT_TRUE(shown("firstWindow"));
    EXPECT_FALSE(shown("secondWindow"));
    click("ClickedMoreInfoFirstWindow");
    click("ClickedMoreInfoSecondWindow");
    EXPECT_TRUE(shown("thirdWindow"));
    EXPECT_FALSE(shown("secondWindow"));
    Application::setUrlOpener(nullptr);
}

TEST_F(ConsentTest, ReopenedSettingsShowTheRecordAndAnUnsavedChangeStaysInMemory) {
    record().hasAccepted = true;
    // hasAccepted was set in memory only; this save writes it out together with the analytics
    // flag. Without it the restart would show the welcome again.
    record().SaveAnalyticsOn();
    start();
    ASSERT_FALSE(shown("gdprCanvas"));

    AnalyticsManager::_theAnalyticsInstance->ShowConsentPanel();
    EXPECT_TRUE(shown("gdprCanvas"));
    EXPECT_TRUE(shown("thirdWindow"));
    EXPECT_FALSE(shown("firstWindow"));
    auto* stats = world->find("toggleAnalytics")->getComponent<ToggleControllerAnalytics>();
    EXPECT_TRUE(stats->isOn);

    flip("toggleAnalytics");
    EXPECT_FALSE(record().analyticsOn);
    {
        test::InfoLogCapture log;  // the hooks refuse from this moment
        AnalyticsManager::_theAnalyticsInstance->TrackIntertistial();
        EXPECT_EQ(log.count(AnalyticsHooks::kRefusal), 1);
    }
    EXPECT_TRUE(onDisk().analyticsOn);
    start();  // left without saving
    EXPECT_TRUE(record().analyticsOn);
}

TEST_F(ConsentTest, ReloadedSceneKeepsOnePanel) {
    world->scenes().registerScene(0, "match", [](World& w) { buildConsentPanel(w); });
    // Gives the first panel a state that a newly built one lacks: Play is unlocked. If the reload
    // kept the new panel instead, the last check would fail.
    flip("toggleAge");
    world->scenes().loadScene(0);
    frames(2);
    int panels = 0;
    // A destroyed duplicate may still be in the object list, so dead objects are left out of the
    // count.
    for (const auto& o : world->objects())
        if (!o->dead() && o->name() == "GDPRManager") ++panels;
    EXPECT_EQ(panels, 1);
    // The surviving panel kept its state, and its controls are the only ones answering.
    EXPECT_TRUE(usable("ClickedPlay"));
}
