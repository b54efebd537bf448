// The language chooser on the real match scene's settings panel.
#include <gtest/gtest.h>

#include "localization/LanguageChooser.h"
#include "localization/LocalizationManager.h"
#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

// Looked up afresh on each call, because picking a language reloads the scene and a pointer from
// before would no longer be valid. Null when the object or its dropdown is not found.
Dropdown* chooser(GameBoot& g) {
    GameObject* o = g.world.find("dropDownLanguage");
    return o ? o->getComponent<Dropdown>() : nullptr;
}

// A missing option gives -1 in every channel, which matches no real colour, so the comparison
// fails instead of crashing. An option that exists must have an Image, as that is not checked.
glm::vec4 tint(GameBoot& g, const char* option) {
    GameObject* o = g.world.find(option);
    return o ? o->getComponent<Image>()->color : glm::vec4(-1);
}

}  // namespace

// The language IDs follow the order of the options: 0 is simplified Chinese, 1 traditional Chinese
// and 2 English. The button names, the stored preference and the dropdown value all use this
// number.
TEST(LanguageChooser, PickingALanguageStoresItAndReloadsTheLabelsInIt) {
    // Set before the boot, because the first labels are made from the system language while no
    // choice is stored.
    Application::setSystemLanguage("zh");
    GameBoot g;
    EXPECT_EQ(g.text("StartGameLabel"), "开始");
    ASSERT_TRUE(g.click("settingsButton"));
    g.frames(1);
    Dropdown* d = chooser(g);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->options(), (std::vector<std::string>{"简体中文", "繁體中文", "English"}));
    EXPECT_EQ(d->value(), 0);
    EXPECT_EQ(LocalizationManager::Instance()->dropDownLanguage.get(), d);
    EXPECT_EQ(g.text("SetNewLanguageID_2Label"), "English");
    EXPECT_EQ(g.text("languageTitle"), "语言");
    EXPECT_EQ(tint(g, "SetNewLanguageID_0"), LanguageChooser::kChosen);
    EXPECT_EQ(tint(g, "SetNewLanguageID_2"), LanguageChooser::kOther);
    EXPECT_EQ(g.pref("userSetsLanguage"), 0);  // showing the choice records none

    ASSERT_TRUE(g.click("SetNewLanguageID_2"));
    // The choice is stored by the click itself, while the labels change only after the reload,
    // which is why the frames below come before the text checks.
    EXPECT_EQ(g.pref("userSetsLanguage"), 1);
    EXPECT_EQ(g.pref("currentLanguageID"), 2);
    g.frames(2);
    EXPECT_EQ(g.text("StartGameLabel"), "Play");
    EXPECT_EQ(g.text("AgeLabel"), "I am 16 years or older");  // the surviving consent panel
    EXPECT_EQ(g.text("settingsButtonLabel"), "Settings");
    EXPECT_FALSE(g.active("settingsPanel"));  // a fresh load of the match scene

    // The manager has survived with its tables, so the new chooser works at once.
    ASSERT_TRUE(g.click("settingsButton"));
    EXPECT_EQ(g.text("languageTitle"), "Language");
    EXPECT_EQ(chooser(g)->value(), 2);
    EXPECT_EQ(g.text("SetNewLanguageID_1Label"), "繁體中文");
    EXPECT_EQ(tint(g, "SetNewLanguageID_2"), LanguageChooser::kChosen);
    // A second pick shows that the reloaded chooser is connected to the surviving manager and not
    // just displaying the right value.
    ASSERT_TRUE(g.click("SetNewLanguageID_1"));
    g.frames(2);
    EXPECT_EQ(g.text("StartGameLabel"), "開始");
    EXPECT_EQ(LocalizationManager::Instance()->currentLanguageID, 1);
}

// The caption is checked before any flip, after one and after a second, because each flip writes
// the text anew and could fall back to another language.
TEST(LanguageChooser, ConsentSwitchCaptionStaysInTheRunsLanguageAfterAFlip) {
    const struct {
        const char* system;
        const char* on;
        const char* off;
    } languages[] = {{"zh", "接收个性化广告", "不接收个性化广告"},
                     {"zh-TW", "接收個人化廣告", "不接收個人化廣告"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.system);
        Application::setSystemLanguage(l.system);
        GameBoot g;
        // The consent settings are reached by one button or through two windows in turn. The
        // second route is tried only if the first click fails, and then both of its clicks must
        // succeed.
        ASSERT_TRUE(g.click("FixSettings") || (g.click("ClickedMoreInfoFirstWindow") &&
                                               g.click("ClickedMoreInfoSecondWindow")));
        g.frames(1);
        EXPECT_EQ(g.text("seePersonalisedAds"), l.off);
        ASSERT_TRUE(g.click("togglePersonalisedAds"));
        g.wait(0.5);
        EXPECT_EQ(g.text("seePersonalisedAds"), l.on);
        ASSERT_TRUE(g.click("togglePersonalisedAds"));
        g.wait(0.5);
        EXPECT_EQ(g.text("seePersonalisedAds"), l.off);
    }
}
