/*
 * Checks how labels take their text from the manager and how the language dropdown refreshes them.
 * localizeLabel gives a Text a key and fills it at once; after that a label changes through its
 * own refresh methods or when the player picks a language in the wired dropdown. The fixture makes
 * its manager before any label, because a label without a manager keeps the text it had.
 */
#include <gtest/gtest.h>

#include "LocalizationFixture.h"
#include "localization/LocalizationBuilder.h"
#include "localization/LocalizationUIText.h"
#include "match/store/PrefKeys.h"
#include "platform/Dropdown.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "support/LogCapture.h"

using namespace zg;
using zg::test::LocalizationFixture;

namespace {

constexpr double kFrame = 1.0 / 60;

struct LocalizationUITextTest : ::testing::Test, LocalizationFixture {
    void SetUp() override {
        // Has to come before make, so that the manager starts on ID 0 and the first expected texts
        // are the simplified Chinese ones.
        Application::setSystemLanguage("zh");
        make({table(0, "简体中文",
                    "<Text key=\"Play\">开始</Text><Text key=\"LOCKED\">未解锁</Text>"),
              table(1, "繁體中文", "<Text key=\"Play\">開始</Text>"),
              table(2, "English",
                    "<Text key=\"Play\">Play</Text><Text key=\"LOCKED\">LOCKED</Text>")});
    }
    Text& label(const std::string& name, const std::string& key) {
        Text& t = world.createObject(name).addComponent<Text>();
        // Stands for the text a label has before it is localized, so a test can tell that
        // localizeLabel replaced it.
        t.setText("editor text");
        localizeLabel(t, key);
        return t;
    }
};

}  // namespace

TEST_F(LocalizationUITextTest, LabelTakesTextBeforeFirstFrameAndOnlyOnRefresh) {
    Text& play = label("playLabel", "Play");
    Text& missing = label("missingLabel", "NoSuchKey");
    // In place as the label is made: a panel first shown mid-frame never draws the editor text.
    EXPECT_EQ(play.text, "开始");
    EXPECT_EQ(missing.text, "Undefined");
    world.step(kFrame);
    EXPECT_EQ(play.text, "开始");

    LocalizationManager::Instance()->SetNewLanguageID(2);
    world.step(kFrame);
    EXPECT_EQ(play.text, "开始");  // a language change alone leaves shown labels alone
    play.getComponent<LocalizationUIText>()->SetNewText();
    EXPECT_EQ(play.text, "Play");

    // The shop's way: a new key, then a refresh; the message argument does not matter.
    auto* l = play.getComponent<LocalizationUIText>();
    l->key = "LOCKED";
    l->UpdateTextBasedOnMessage("ignored");
    EXPECT_EQ(play.text, "LOCKED");
}

TEST_F(LocalizationUITextTest, DropdownChangeStoresChoiceAndRefreshesEveryLabel) {
    Text& play = label("playLabel", "Play");
    Text& hidden = label("hiddenLabel", "Play");
    world.step(kFrame);
    hidden.gameObject().setActive(false);

    auto& dropdown = world.createObject("dropDownLanguage").addComponent<Dropdown>();
    // Wiring fills the options with the language names in table order and selects the current
    // language. That selection must not count as a player's choice, so the stored flag stays 0.
    wireLanguageDropdown(dropdown);
    EXPECT_EQ(dropdown.options(), (std::vector<std::string>{"简体中文", "繁體中文", "English"}));
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(prefs::get(prefs::userSetsLanguage), 0);

    // Option 1 leads to language ID 1 because the tables were given in the order of their IDs.
    ASSERT_TRUE(dropdown.select(1));
    EXPECT_EQ(LocalizationManager::Instance()->currentLanguageID, 1);
    EXPECT_EQ(prefs::get(prefs::userSetsLanguage), 1);
    EXPECT_EQ(prefs::get(prefs::currentLanguageID), 1);
    EXPECT_EQ(play.text, "開始");
    EXPECT_EQ(hidden.text, "開始");  // shown again later, it must not show the old language
}

// Uses its own World instead of the fixture, whose SetUp would make a manager. The orphan object
// has a label but finds no manager, and the bare one has a key but no Text to write to.
TEST(LocalizationUIText, WithoutManagerOrLabelKeepsTextAndLogs) {
    World world;
    test::LogCapture log;
    Text& t = world.createObject("orphan").addComponent<Text>();
    t.setText("kept");
    localizeLabel(t, "Play");
    world.createObject("bare").addComponent<LocalizationUIText>().key = "Play";
    world.step(kFrame);
    EXPECT_EQ(t.text, "kept");
    EXPECT_TRUE(log.contains("no LocalizationManager for \"orphan\""));
    EXPECT_TRUE(log.contains("\"bare\" has no text label"));
}
