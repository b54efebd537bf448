// The language the real binary starts in: the locale environment, --lang over it, and --lang
// over a stored choice without storing one of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace {

using zg::test::slurp;

}  // namespace

TEST(Options, LangAndTheLocaleChooseTheStartingLanguage) {
    zg::test::TempDir dir;
    std::ofstream(dir / "script.txt") << "dump\npref userSetsLanguage\n";
    auto run = [&](const std::string& env, const std::string& args, const std::string& data,
                   const char* script = "script.txt") {
        const std::string cmd = "env -u LC_ALL -u LC_MESSAGES -u LANG " + env + " " +
                                ZG_TEST_BINARY_DIR + "/zingaroo --headless --data-dir " +
                                (dir / data).string() + " " + args + " --script " +
                                (dir / script).string() + " > " + (dir / "out").string() + " 2> " +
                                (dir / "err").string();
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd << slurp(dir / "err");
        return slurp(dir / "out");
    };
    const struct {
        const char* env;
        const char* args;
        const char* caption;
    } cases[] = {
        {"LANG=zh_TW.UTF-8", "", "開始"},
        {"LC_ALL=zh_CN.UTF-8 LANG=zh_TW.UTF-8", "", "开始"},
        {"LANG=zh_TW.UTF-8", "--lang en", "Play"},
        {"LANG=C.UTF-8", "--lang zh-Hant", "開始"},
        {"LANG=en_US.UTF-8", "--lang 0", "开始"},
    };
    for (const auto& c : cases) {
        const std::string out = run(c.env, c.args, "fresh" + std::to_string(&c - cases));
        EXPECT_NE(out.find(std::string("StartGameLabel \"") + c.caption + "\""), std::string::npos)
            << c.env << " " << c.args << "\n"
            << out;
        EXPECT_NE(out.find("pref userSetsLanguage <absent>"), std::string::npos) << out;
    }

    // A choice made in the settings wins over the locale on the next start; --lang wins over
    // the choice for one run and leaves it stored as it was.
    std::ofstream(dir / "pick.txt") << "click settingsButton\nframes 1\nclick SetNewLanguageID_1\n"
                                       "frames 2\npref currentLanguageID\n";
    EXPECT_NE(run("LANG=zh_CN.UTF-8", "", "picked", "pick.txt").find("pref currentLanguageID 1"),
              std::string::npos);
    EXPECT_NE(run("LANG=zh_CN.UTF-8", "", "picked").find("StartGameLabel \"開始\""),
              std::string::npos);
    std::ofstream(dir / "check.txt") << "dump\npref currentLanguageID\n";
    const std::string forced = run("LANG=zh_CN.UTF-8", "--lang en", "picked", "check.txt");
    EXPECT_NE(forced.find("StartGameLabel \"Play\""), std::string::npos) << forced;
    EXPECT_NE(forced.find("pref currentLanguageID 1"), std::string::npos) << forced;
}
