// The settings panel and the backdrop colour on the real match scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "courtplay/BallConstantForce.h"
#include "match/LerpColor.h"
#include "platform/Camera.h"
#include "scenes/MatchTuning.h"
#include "services/publishersdk/LumoroAdsManager.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

// Follows one visit to the panel. The settings button hides while the panel is open, and each
// switch is a pair of objects of which one is active at a time.
TEST(SettingsPanel, OpensFlipsBothSwitchesAndCloses) {
    GameBoot g;
    EXPECT_FALSE(g.active("settingsPanel"));
    ASSERT_TRUE(g.click("settingsButton"));
    EXPECT_TRUE(g.active("settingsPanel"));
    EXPECT_FALSE(g.active("settingsButton"));
    EXPECT_TRUE(g.active("soundOff"));
    EXPECT_FALSE(g.active("soundOn"));
    EXPECT_TRUE(g.active("hapticOn"));
    EXPECT_FALSE(g.active("hapticOff"));

    ASSERT_TRUE(g.click("SetupSoundEffects"));
    EXPECT_EQ(g.pref("allowSoundEffect"), 1);
    EXPECT_TRUE(g.active("soundOn"));
    EXPECT_FALSE(g.active("soundOff"));
    ASSERT_TRUE(g.click("SetupHeptic"));
    // The two prefs read in opposite senses: allowSoundEffect at 1 shows soundOn, while
    // allowHaptic at 1 shows hapticOff.
    EXPECT_EQ(g.pref("allowHaptic"), 1);
    EXPECT_TRUE(g.active("hapticOff"));
    EXPECT_FALSE(g.active("hapticOn"));

    EXPECT_TRUE(g.active("privacyPolicyButton"));
    EXPECT_TRUE(g.click("privacyPolicyButton"));
    ASSERT_TRUE(g.click("HideSettings"));
    EXPECT_FALSE(g.active("settingsPanel"));
    EXPECT_TRUE(g.active("settingsButton"));
}

// The panel is built at its first opening, in the place the scene always had it, once a scene.
TEST(SettingsPanel, IsBuiltAtItsFirstOpeningOnceEachSceneWithTheContactAnswerItMissed) {
    GameBoot g;
    auto* ads = g.world.findObjectOfType<LumoroAdsManager>(true);
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(g.count("settingsPanel"), 0);
    // The scene's contact request was refused before the panel was first opened.
    ads->contactInformationFailed = true;
    ASSERT_TRUE(g.click("settingsButton"));
    ASSERT_TRUE(g.active("settingsPanel"));
    // The refusal came when there was no contact button to hide, so the panel has to pick up the
    // flag as it is built.
    EXPECT_FALSE(g.active("contactInformationButton"));
    EXPECT_TRUE(g.active("ShowStickerAlbum"));
    Transform& panel = g.gm()->settingsPanel->transform();
    // The panel's place is checked through its next sibling; this assertion first makes sure there
    // is one to ask for.
    ASSERT_LT(static_cast<size_t>(panel.siblingIndex() + 1), panel.parent()->childCount());
    EXPECT_EQ(panel.parent()->child(panel.siblingIndex() + 1).gameObject().name(),
              "InitiateDebugCounter");

    ASSERT_TRUE(g.click("HideSettings"));
    ASSERT_TRUE(g.click("settingsButton"));
    EXPECT_TRUE(g.active("settingsPanel"));
    // Closing and opening again must reuse the panel; a second build would make the count 2.
    EXPECT_EQ(g.count("settingsPanel"), 1);

    // A new scene asks again; its panel waits for its own first opening.
    g.world.scenes().loadScene(0);
    g.frames(2);
    EXPECT_EQ(g.count("settingsPanel"), 0);
    // The pointer was fetched before the reload, so this line relies on the ads manager outliving
    // the scene.
    EXPECT_FALSE(ads->contactInformationFailed);
    ASSERT_TRUE(g.click("settingsButton"));
    EXPECT_TRUE(g.active("contactInformationButton"));
    EXPECT_EQ(g.count("settingsPanel"), 1);
}

// The main camera's object carries the colour component, and the ball's changeBackground must
// refer to that same object.
TEST(SettingsPanel, BackdropColoursEveryViewFromThePaletteAndTheBallAsksIt) {
    GameBoot g;
    GameManager* gm = g.gm();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->_lertpColor);
    EXPECT_EQ(gm->_lertpColor->gameObject().name(), "mainCamera");
    ASSERT_TRUE(gm->ballConstantForce);
    EXPECT_EQ(gm->ballConstantForce->changeBackground.get(), gm->mainCamera.get());

    g.wait(0.6);
    const glm::vec4 shown = gm->mainCamera->getComponent<Camera>()->backgroundColor;
    // The match is exact, so the colour must be sitting on a palette entry by now; a blend between
    // two would fail. The win camera must then show the identical value.
    EXPECT_TRUE(std::find(std::begin(tuning::kBackdropPalette), std::end(tuning::kBackdropPalette),
                          shown) != std::end(tuning::kBackdropPalette));
    EXPECT_EQ(gm->winCamera->getComponent<Camera>()->backgroundColor, shown);
}
