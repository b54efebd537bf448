// The debug panel on the real match scene: built at its first opening, as debug mode set it up.
#include <gtest/gtest.h>

#include "platform/Slider.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

// Opens the panel with the debug button and checks what a tester sees on it.
void openAndCheck(GameBoot& g) {
    ASSERT_TRUE(g.click("debugButton"));
    ASSERT_TRUE(g.active("debugPanel"));
    EXPECT_EQ(g.count("debugPanel"), 1);
    // Set-up captions, not the toggles' ("Hide Smiles On" would be a toggle's).
    EXPECT_EQ(g.text("EnableCantWinLabel"), "Cant Win ON");
    EXPECT_EQ(g.text("HideShowSmileysLabel"), "Hiding Smiley");
    EXPECT_EQ(g.text("HideShowCrowdLabel"), "Showing Crowd");
    EXPECT_EQ(g.text("changedValuesAreCamra"), "Field of view = 40 enemy 70");
    GameManager* gm = g.gm();
    ASSERT_TRUE(gm->cameraFieldOfViewNumber && gm->cameraFieldOfViewNumberEnemy);
    EXPECT_FLOAT_EQ(gm->cameraFieldOfViewNumber->value(), 40);
    EXPECT_FLOAT_EQ(gm->cameraFieldOfViewNumberEnemy->value(), 70);
    // In the play screen's draw and tap order where the scene always had it.
    Transform& panel = gm->debugPanel->transform();
    ASSERT_TRUE(gm->debugCameraControll);
    EXPECT_EQ(panel.parent(), gm->debugCameraControll->transform().parent());
    EXPECT_EQ(panel.siblingIndex(), gm->debugCameraControll->transform().siblingIndex() + 1);
}

}  // namespace

TEST(DebugPanelScene, IsBuiltAtItsFirstOpeningOnceAndAgainAfterAReload) {
    GameBoot g;
    g.prefs.store.setInt("isDebug", 1);
    g.prefs.store.setInt("cantWin", 1);
    g.prefs.store.setInt("showSmile", 1);
    g.prefs.store.setInt("hideCrowd", 0);
    g.prefs.store.setFloat("cameraF", 40);
    g.prefs.store.setFloat("cameraFEnemy", 70);
    g.world.scenes().loadScene(0);
    g.frames(2);
    ASSERT_TRUE(g.active("debugButton"));
    EXPECT_EQ(g.count("debugPanel"), 0);

    openAndCheck(g);
    // Closed and opened again in the same scene: the same panel, not a second one.
    g.gm()->debugPanel->setActive(false);
    g.gm()->ShowDebugPanel();
    EXPECT_TRUE(g.active("debugPanel"));
    EXPECT_EQ(g.count("debugPanel"), 1);

    // Its toggles work on the lazily built captions.
    ASSERT_TRUE(g.click("HideShowSmileys"));
    EXPECT_EQ(g.text("HideShowSmileysLabel"), "Hide Smiles OFF");
    EXPECT_EQ(g.pref("showSmile"), 0);
    g.prefs.store.setInt("showSmile", 1);

    // The next load of the scene builds its own panel at its first opening.
    ASSERT_TRUE(g.click("HideDebugPanel"));
    EXPECT_FALSE(g.active("debugPanel"));
    g.world.scenes().loadScene(0);
    g.frames(2);
    ASSERT_TRUE(g.active("debugButton"));
    EXPECT_EQ(g.count("debugPanel"), 0);
    openAndCheck(g);
}
