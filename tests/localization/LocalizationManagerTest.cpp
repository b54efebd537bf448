/*
 * Drives LocalizationManager with small inline tables and checks the loaded languages, the chosen
 * ID, the stored choice and the log. The fixture's make creates the manager inside a world batch,
 * so that its tables and scene default are in place when it awakes. Managers made within one test
 * share the preference store and the system language, so an earlier choice affects a later manager
 * unless the store is cleared. A test may make several managers, and Instance then returns the
 * latest.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LocalizationFixture.h"
#include "match/store/PrefKeys.h"
#include "platform/Dropdown.h"
#include "platform/GameObject.h"
#include "support/LogCapture.h"

using namespace zg;
using zg::test::LocalizationFixture;

namespace {

// Play occurs twice to show which entry a lookup takes, and Only0 is absent from the English
// tables to show that no other language fills in for them.
const std::string kZh = LocalizationFixture::table(
    0, "简体中文",
    "<Text key=\"Play\">开始</Text><Text key=\"Play\">第二个</Text><Text key=\"Only0\">零</Text>");
const std::string kEn = LocalizationFixture::table(2, "English", "<Text key=\"Play\">Play</Text>");
// Same ID again: lookups continue into it when the first table of that ID lacks the key.
const std::string kEnMore =
    LocalizationFixture::table(2, "English", "<Text key=\"Shop\">Shop</Text>");

// The LocalizationFixture constructor notes the system language before SetUp changes it to en, and
// its destructor puts it back, so a test can set another language without affecting later tests.
struct LocalizationManagerTest : ::testing::Test, LocalizationFixture {
    void SetUp() override { Application::setSystemLanguage("en"); }
};

}  // namespace

TEST_F(LocalizationManagerTest, LookupTakesFirstEntryAndNeverFallsBack) {
    LocalizationManager& m = make({kZh, kEn, kEnMore}, 0);
    ASSERT_EQ(m.languages.size(), 3u);
    EXPECT_EQ(m.GetText("Play"), "开始");       // the first of two equal keys
    EXPECT_EQ(m.GetText("Shop"), "Undefined");  // defined only in another language
    EXPECT_EQ(m.GetText("play"), "Undefined");  // case-sensitive
    // The argument is a declared ID, not a position. The table at position 2 holds only Shop, so
    // finding Play shows that the lookup goes by ID.
    m.SetNewLanguageID(2);
    EXPECT_EQ(m.GetText("Play"), "Play");
    EXPECT_EQ(m.GetText("Shop"), "Shop");  // from the second table with ID 2
    EXPECT_EQ(m.GetText("Only0"), "Undefined");
    m.SetNewLanguageID(7);  // no table declares it
    EXPECT_EQ(m.GetText("Play"), "Undefined");
}

// "Undefined" everywhere is never silent: a repeated ID and a language no table declares are
// logged.
TEST_F(LocalizationManagerTest, RepeatedAndMissingLanguageIdsAreWarnedAbout) {
    {
        test::LogCapture log;
        make({kZh, kEn, kEnMore}, 0);
        // The message counts tables from 0: kEn is table 1 and kEnMore table 2, and both declare
        // ID 2. The starting language 0 is declared by kZh, so the other warning stays away.
        EXPECT_TRUE(log.contains("language tables 1 and 2 both declare ID 2"));
        EXPECT_FALSE(log.contains("no loaded language table"));
    }
    // A new capture starts empty, so the lines logged by the first manager cannot satisfy or break
    // the checks below.
    test::LogCapture log;
    LocalizationManager& m = make({kZh}, 0);
    EXPECT_FALSE(log.contains("both declare"));
    m.SetNewLanguageID(2);
    EXPECT_TRUE(log.contains("no loaded language table declares ID 2"));
}

TEST_F(LocalizationManagerTest, StartingLanguageFromSystemOrStoredChoice) {
    struct Case {
        const char* system;
        int storedChoice;  // -1: the player never chose
        int expected;
    };
    // Without a stored choice the system language decides, and with one the stored ID wins: zh-TW
    // with 0 stored starts on 0. The result does not depend on the loaded tables either, as zh-TW
    // gives 1 although the two tables used here declare 0 and 2.
    const Case cases[] = {
        {"zh", -1, 0},      {"zh-CN", -1, 0}, {"zh_Hans_SG", -1, 0}, {"zh-TW", -1, 1},
        {"zh-Hant", -1, 1}, {"zh-HK", -1, 1}, {"en", -1, 2},         {"fr", -1, 2},
        {"zh", 2, 2},       {"zh-TW", 0, 0},  {"en", 1, 1},
    };
    for (const Case& c : cases) {
        // The managers of this loop share one store, so a choice left by one case would override
        // the system language in the next.
        prefs.store.deleteAll();
        // Both keys are needed: the flag marks the ID as the player's own choice. For -1 both stay
        // absent, as for a player who has not chosen yet.
        if (c.storedChoice >= 0) {
            prefs::set(prefs::userSetsLanguage, 1);
            prefs::set(prefs::currentLanguageID, c.storedChoice);
        }
        Application::setSystemLanguage(c.system);
        EXPECT_EQ(make({kZh, kEn}, 2).currentLanguageID, c.expected)
            << c.system << " stored " << c.storedChoice;
    }
}

TEST_F(LocalizationManagerTest, SimplifiedChineseSystemIsLogged) {
    Application::setSystemLanguage("zh");
    std::vector<std::string> lines;
    // The sink writes into the local lines by reference, so the previous sink has to be back
    // before this function ends. The message is compared whole, including the blank at its end.
    auto previous = Log::setSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    Log::setMinLevel(LogLevel::Info);
    make({kZh});
    Log::setMinLevel(LogLevel::Warning);  // the test program's level
    Log::setSink(previous);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "This system is in ChineseSimplified. "),
              lines.end());
}

TEST_F(LocalizationManagerTest, ChoiceSurvivesRestartAndSetsFlags) {
    Application::setSystemLanguage("zh");
    make({kZh, kEn}).SetNewLanguageID(2);
    EXPECT_EQ(prefs::get(prefs::userSetsLanguage), 1);
    EXPECT_EQ(prefs::get(prefs::currentLanguageID), 2);
    // A second manager on the same store plays the part of a restart. The zh system language and
    // the scene default 0 both point to ID 0, so 2 can only come from the stored choice.
    LocalizationManager& restarted = make({kZh, kEn}, 0);
    EXPECT_EQ(restarted.currentLanguageID, 2);
    EXPECT_EQ(restarted.GetText("Play"), "Play");
}

TEST_F(LocalizationManagerTest, LaterManagerReplacesInstanceAndEarlierStaysAlive) {
    LocalizationManager& first = make({kZh});
    EXPECT_EQ(LocalizationManager::Instance(), &first);
    EXPECT_TRUE(first.gameObject().surviveLoads());
    Ref<LocalizationManager> firstRef(first);
    LocalizationManager& second = make({kZh});
    // The step gives a pending destruction time to take effect, so a Ref that still holds
    // afterwards shows that the first manager was really kept.
    world.step(1.0 / 60);
    EXPECT_EQ(LocalizationManager::Instance(), &second);
    EXPECT_TRUE(firstRef);
}

TEST_F(LocalizationManagerTest, DamagedOrMissingTableStopsLoadingThere) {
    // Each reason must directly follow the fixed start of the log message. Entries count from 0,
    // so Other, the second child, is entry 1, and its missing key rejects the whole table although
    // entry 0 is fine.
    const std::pair<std::string, std::string> damaged[] = {
        {"<Language ID=\"1\" LANG=\"x\"><Text key=\"a\">unclosed</Language>", "not well-formed"},
        {"<Language LANG=\"x\"/>", "root has no ID attribute"},
        {"<Language ID=\"1\"/>", "root has no LANG attribute"},
        {"<Language ID=\"one\" LANG=\"x\"/>", "ID \"one\" is not an integer"},
        {"<Language ID=\"1.0\" LANG=\"x\"/>", "ID \"1.0\" is not an integer"},
        {"<Language ID=\"1\" LANG=\"x\"><Text key=\"k\"/><Other>no key</Other></Language>",
         "entry 1 <Other> has no key attribute"},
        {"<Table ID=\"1\" LANG=\"x\"/>", "root element is <Table>"},
        {"", "not well-formed"},
    };
    for (const auto& [bad, reason] : damaged) {
        test::LogCapture log;
        // The damaged table stands between two good ones, at position 1, which is where the 1 and
        // the name doc1 in the message come from.
        LocalizationManager& m = make({kZh, bad, kEn}, 0);
        ASSERT_EQ(m.languages.size(), 1u) << bad;  // the table before stays, the ones after do not
        EXPECT_EQ(m.languages[0].languageID, 0);
        EXPECT_TRUE(log.contains("language table 1 (doc1) is damaged: " + reason))
            << bad << "\n"
            << (log.lines.empty() ? "" : log.lines.back());
        m.SetNewLanguageID(2);
        EXPECT_EQ(m.GetText("Play"), "Undefined");
    }
    test::LogCapture log;
    // Built by hand because make turns strings into assets with fromString. An empty string passed
    // that way is reported as damaged, as the last row above shows, while this asset with its last
    // field false is reported as missing.
    world.beginBatch();
    auto& m = world.createObject("LocalizationManager").addComponent<LocalizationManager>();
    m.languageFiles = {TextAsset::fromString("zh", kZh), TextAsset{"gone.xml", "", false}};
    world.endBatch();
    EXPECT_EQ(m.languages.size(), 1u);
    EXPECT_TRUE(log.contains("language table 1 (gone.xml) is missing"));
}

TEST_F(LocalizationManagerTest, SetupLanguageAgainAppendsAndKeepsResults) {
    world.beginBatch();
    auto& dropdown = world.createObject("dropDownLanguage").addComponent<Dropdown>();
    dropdown.setOptions({"简体中文", "繁體中文", "English"});
    world.endBatch();
    int notified = 0;
    dropdown.onValueChanged.addListener([&](int) { ++notified; });

    world.beginBatch();
    auto& m = world.createObject("LocalizationManager").addComponent<LocalizationManager>();
    m.currentLanguageID = 2;
    // Assigned inside the batch, so the dropdown is already known when the manager awakes and can
    // be set to the current language.
    m.dropDownLanguage = &dropdown;
    m.languageFiles = {TextAsset::fromString("zh", kZh), TextAsset::fromString("en", kEn)};
    world.endBatch();
    EXPECT_EQ(dropdown.value(), 2);

    const std::string before[] = {m.GetText("Play"), m.GetText("Only0"), m.GetText("Shop")};
    // Puts the dropdown out of step with the manager without calling listeners, so that the return
    // to 2 below can only come from SetupLanguageAgain.
    dropdown.setValueWithoutNotify(0);
    m.SetupLanguageAgain();
    // The two tables are loaded a second time behind the first two, giving 4. Lookups take the
    // first match, so the repeats do not change a result.
    EXPECT_EQ(m.languages.size(), 4u);
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(notified, 0);  // selecting the current language records no choice
    EXPECT_EQ(prefs::get(prefs::userSetsLanguage), 0);
    const std::string after[] = {m.GetText("Play"), m.GetText("Only0"), m.GetText("Shop")};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(before[i], after[i]);
}
