/*
 * Builds the manager through buildLocalizationManager and ensureLocalizationManager and checks the
 * content of the loaded tables rather than the parsing. The tests compare keys across languages,
 * look up texts that the shop, the platform screens, the leaderboard and the ads dialog ask for by
 * key, and keep the two Chinese tables apart by character. The table files are found through
 * AssetPaths, so the results depend on where its root points; one test moves that root through an
 * environment variable and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string_view>
#include <vector>

#include "LocalizationFixture.h"
#include "localization/AssetPaths.h"
#include "localization/LocalizationBuilder.h"
#include "platform/GameObject.h"
#include "platform/PlatformTexts.h"
#include "services/leaderboard/LeaderboardManager.h"
#include "services/publishersdk/LumoroAdsManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace zg;

namespace {

// A set drops order and repeats, so comparing two of these shows that the languages know the same
// keys, whatever their order in the files.
std::set<std::string> keysOf(const Language& l) {
    std::set<std::string> keys;
    for (const TextKeyValue& kv : l.textKeyValueList) keys.insert(kv.key);
    return keys;
}

}  // namespace

TEST(LocalizationBuilder, EveryLanguageLoadsWithItsIdAndTheSameKeys) {
    test::LocalizationFixture f;
    // Set before the build because the manager picks its starting language as it awakes. With zh
    // and no stored choice it starts on ID 0, which the Chinese lookups further down rely on.
    Application::setSystemLanguage("zh");
    test::LogCapture log;
    GameObject& obj = buildLocalizationManager(f.world);
    EXPECT_EQ(obj.name(), "LocalizationManager");
    auto* m = obj.getComponent<LocalizationManager>();
    ASSERT_EQ(m->languages.size(), localization::languageTablePaths().size()) << AssetPaths::root();
    // The streamed part is evaluated only when the check fails, so front() is reached only when
    // there is a line to show.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    for (size_t i = 0; i < m->languages.size(); ++i) {
        // A table's position has to equal its declared ID. The tests below count from 0 to the
        // number of tables and use the counter as a language ID.
        EXPECT_EQ(m->languages[i].languageID, static_cast<int>(i));
        EXPECT_EQ(keysOf(m->languages[i]), keysOf(m->languages[0]))
            << m->languages[i].languageString;
        for (const TextKeyValue& kv : m->languages[i].textKeyValueList)
            EXPECT_FALSE(kv.value.empty()) << kv.key;
    }
    EXPECT_EQ(m->languages[0].languageString, "简体中文");
    EXPECT_EQ(m->GetText("LOCKED"), "未解锁");
    EXPECT_EQ(m->GetText("Play"), "开始");
    m->SetNewLanguageID(1);
    EXPECT_EQ(m->GetText("Settings"), "設定");
}

TEST(LocalizationBuilder, EnsureReusesTheLiveManager) {
    test::LocalizationFixture f;
    LocalizationManager& a = ensureLocalizationManager(f.world);
    EXPECT_EQ(&ensureLocalizationManager(f.world), &a);
    // The Ref can be asked whether its target still exists, which the plain reference cannot. The
    // step lets the destruction take effect, and after it the reference a must no longer be used.
    Ref<LocalizationManager> old(a);
    f.world.destroy(a.gameObject());
    f.world.step(1.0 / 60);
    ASSERT_FALSE(old);
    LocalizationManager& b = ensureLocalizationManager(f.world);
    EXPECT_EQ(LocalizationManager::Instance(), &b);
    EXPECT_EQ(f.world.find("LocalizationManager"), &b.gameObject());
}

TEST(AssetPaths, EnvironmentVariableNamesTheRoot) {
    test::TempDir dir;
    std::ofstream(dir / "hello.txt") << "hi";
    const char* old = std::getenv("ZINGAROO_ASSETS");
    // getenv returns a pointer into the environment that setenv may invalidate, so the text is
    // copied first. From then on old only tells whether the variable was set, which decides
    // between restoring it and unsetting it.
    const std::string saved = old ? old : "";
    setenv("ZINGAROO_ASSETS", dir.path().c_str(), 1);
    EXPECT_EQ(AssetPaths::readText("hello.txt"), "hi");
    {
        test::LogCapture log;
        EXPECT_FALSE(AssetPaths::readText("absent.txt"));
        EXPECT_TRUE(log.contains("asset missing: " + (dir / "absent.txt").string()));
    }
    if (old)
        setenv("ZINGAROO_ASSETS", saved.c_str(), 1);
    else
        unsetenv("ZINGAROO_ASSETS");
}

TEST(LocalizationBuilder, EachChineseTableKeepsToItsOwnScript) {
    // Characters of everyday game texts that exist in one script only.
    const std::string simplifiedOnly =
        "点跃网杀击开设难赢额场随双简试对锦标赛欢们数广进请确认岁隐择观视频锁败购买肤镜选语关钱"
        "没络连戏联复说势挡继续级战胜";
    const std::string traditionalOnly =
        "點躍網殺擊開設難贏額場隨雙簡試對錦標賽歡們數廣進請確認歲隱擇觀視頻鎖敗購買膚鏡選語關錢"
        "沒絡連戲聯復說勢擋繼續級戰勝螢遊資後這";
    // The listed characters take three bytes each in UTF-8, so cutting at multiples of three gives
    // whole characters. Adding an ASCII character or one of four bytes would shift the cuts after
    // it.
    auto characters = [](const std::string& utf8) {
        std::vector<std::string> out;
        for (size_t i = 0; i < utf8.size(); i += 3) out.push_back(utf8.substr(i, 3));
        return out;
    };
    const auto text = [](const char* path) { return TextAsset::load(path).text; };
    const std::string hans = text("localization/Language0_zh-Hans.xml");
    const std::string hant = text("localization/Language1_zh-Hant.xml");
    // An empty text contains none of the characters, so without these two checks a table that
    // failed to load would pass the searches below.
    ASSERT_FALSE(hans.empty());
    ASSERT_FALSE(hant.empty());
    for (const std::string& c : characters(simplifiedOnly))
        EXPECT_EQ(hant.find(c), std::string::npos)
            << "simplified " << c << " in the traditional table";
    for (const std::string& c : characters(traditionalOnly))
        EXPECT_EQ(hans.find(c), std::string::npos)
            << "traditional " << c << " in the simplified table";
}

TEST(LocalizationBuilder, ShopKeysHaveATextInEveryLanguage) {
    // The locked mark and the skin unlock rules under the names the shop stores them by.
    const char* keys[] = {"LOCKED",
                          "Owned",
                          "UnlockRV",
                          "Day1",
                          "Day7",
                          "Day14",
                          "Win10matches",
                          "Win20matches",
                          "Win50matches",
                          "Win100matches",
                          "UseSuperSmash50times",
                          "UseSuperSmash100times",
                          "UseSuperSmash200times",
                          "DefeatSmash",
                          "DefeatThunder",
                          "DefeatZanthemia",
                          "DefeatAllOpponents",
                          "Jump500times",
                          "Jump2000times",
                          "CurrencyUnlock"};
    test::LocalizationFixture f;
    LocalizationManager& m = ensureLocalizationManager(f.world);
    for (int id = 0; id < static_cast<int>(localization::languageTablePaths().size()); ++id) {
        // Writing the field switches the lookups without recording a player's choice in the store,
        // as SetNewLanguageID would.
        m.currentLanguageID = id;
        for (const char* key : keys)
            EXPECT_NE(m.GetText(key), LocalizationManager::kUndefined) << key << " in " << id;
    }
    // ID 2 is the English table. One exact text is compared here, since the loop above only shows
    // that a lookup gave something other than the undefined marker.
    m.currentLanguageID = 2;
    EXPECT_EQ(m.GetText("Day7"), "Play for 7 days to unlock");
}

TEST(LocalizationBuilder, PlatformScreenTextsHaveATextInEveryLanguage) {
    // The keys are gathered from the classes that use them, so a key added to kKeys is covered
    // here without a change to this test.
    std::vector<std::string_view> keys(platformtexts::kKeys.begin(), platformtexts::kKeys.end());
    keys.push_back(LeaderboardManager::kTotalMatchesWon);  // the desktop panel's board name
    keys.push_back(LumoroAdsManager::kContactTitle);       // the SDK dialog's title
    test::LocalizationFixture f;
    LocalizationManager& m = ensureLocalizationManager(f.world);
    for (int id = 0; id < static_cast<int>(localization::languageTablePaths().size()); ++id) {
        m.currentLanguageID = id;
        for (std::string_view key : keys)
            EXPECT_NE(m.GetText(key), LocalizationManager::kUndefined) << key << " in " << id;
        // What the back ends get through the hook the manager installs.
        EXPECT_EQ(platformtexts::text(platformtexts::kClose), m.GetText("Close"));
    }
    EXPECT_EQ(platformtexts::text("no such text"), "no such text");  // shows as given
}
