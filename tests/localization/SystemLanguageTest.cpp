/*
 * Checks how locale variables and a language argument lead to the script or language ID the game
 * starts with. fromEnvironment reads variables through a function it is given, so a map can
 * replace the process environment, and the tag it returns is passed on to chineseScriptOf.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"

using namespace zg;

TEST(SystemLanguage, LocaleEnvironmentGivesTagAndStartingScript) {
    using Env = std::map<std::string, std::string>;
    struct Case {
        Env env;
        const char* tag;
        int script;  // chineseScriptOf(tag): 0 simplified, 1 traditional, -1 neither
    };
    // The encoding after the dot is dropped and the underscore becomes a hyphen. A script after
    // the @ sign goes between language and region, so zh_HK.UTF-8@hans becomes zh-Hans-HK and
    // counts as simplified despite its region.
    const Case cases[] = {
        {{{"LANG", "zh_CN.UTF-8"}}, "zh-CN", 0},
        {{{"LANG", "zh_SG.UTF-8"}}, "zh-SG", 0},
        {{{"LANG", "zh_TW.UTF-8"}}, "zh-TW", 1},
        {{{"LANG", "zh_HK.Big5HKSCS"}}, "zh-HK", 1},
        {{{"LANG", "zh_MO"}}, "zh-MO", 1},
        {{{"LANG", "zh_Hant_CN"}}, "zh-Hant-CN", 1},  // the script wins over the region
        {{{"LANG", "zh_HK.UTF-8@hans"}}, "zh-Hans-HK", 0},
        {{{"LANG", "zh.UTF-8@Hant"}}, "zh-Hant", 1},
        {{{"LANG", "en_US.UTF-8"}}, "en-US", -1},
        {{{"LANG", "ja_JP.eucJP"}}, "ja-JP", -1},
        // The first set, non-empty one decides, even when it is C.
        {{{"LC_ALL", "zh_TW.UTF-8"}, {"LC_MESSAGES", "en_GB"}, {"LANG", "zh_CN"}}, "zh-TW", 1},
        {{{"LC_MESSAGES", "zh_CN.UTF-8"}, {"LANG", "zh_TW"}}, "zh-CN", 0},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "zh_TW"}}, "zh-TW", 1},
        {{{"LC_ALL", "C"}, {"LANG", "zh_CN.UTF-8"}}, "", -1},
        {{{"LC_MESSAGES", "POSIX"}, {"LANG", "zh_CN.UTF-8"}}, "", -1},
        {{{"LANG", "C.UTF-8"}}, "", -1},
        {{{"LC_CTYPE", "zh_CN.UTF-8"}}, "", -1},  // not a category for texts
        {{}, "", -1},
    };
    for (const Case& c : cases) {
        // Answers like getenv, with null for a variable that is not set. The pointer refers to a
        // string inside c.env, which outlives the call.
        const std::string tag = SystemLanguage::fromEnvironment([&](const char* name) {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        std::string shown;
        for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
        EXPECT_EQ(tag, c.tag) << shown;
        EXPECT_EQ(LocalizationManager::chineseScriptOf(tag), c.script) << shown;
    }
}

TEST(SystemLanguage, LangArgumentNamesATable) {
    // With three tables the numbers 0 to 2 are accepted and 3 is refused. Tags may differ in case
    // and separator, but the language part must match whole, so zhuang and eng fail.
    const std::pair<const char*, int> good[] = {
        {"0", 0},     {"1", 1},     {"2", 2},       {"zh-Hans", 0}, {"zh_CN", 0},
        {"zh", 0},    {"zh-SG", 0}, {"ZH-HANT", 1}, {"zh-TW", 1},   {"zh_HK", 1},
        {"zh-MO", 1}, {"en", 2},    {"en-GB", 2},   {"EN_us", 2},
    };
    for (const auto& [arg, id] : good) EXPECT_EQ(SystemLanguage::idFromArgument(arg, 3), id) << arg;
    for (const char* bad : {"3", "-1", "", "fr", "english", "2x", " 1", "zhuang", "eng"})
        EXPECT_FALSE(SystemLanguage::idFromArgument(bad, 3)) << bad;
    EXPECT_FALSE(SystemLanguage::idFromArgument("en", 2));  // no table for it
}
