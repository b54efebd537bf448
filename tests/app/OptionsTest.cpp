// The command line of match runs and the balance report.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include <vector>

#include "app/GameSetup.h"
#include "app/Options.h"

namespace zg::app {
namespace {

// Puts the program's name in front, so an empty list becomes an argc of 1. The cast is there
// because parseOptions takes char**; the arguments are string literals, so it must not write to
// them. A refused command line gives an empty optional and a message in `error`.
std::optional<Options> parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "zingaroo");
    return parseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), error);
}

// The skill can be joined to --autoplay with an equals sign or follow --skill as a value of its
// own; 0.6 applies when neither gives a number.
TEST(Options, AutoplaySkillComesFromEitherFormAndDefaultsToSixTenths) {
    std::string error;
    EXPECT_FLOAT_EQ(parse({"--autoplay"}, error)->autoplaySkill, 0.6f);
    EXPECT_FLOAT_EQ(parse({"--autoplay=0.3"}, error)->autoplaySkill, 0.3f);
    const auto o =
        parse({"--autoplay", "--skill", "0.9", "--matches", "3", "--level", "5", "--watch-videos"},
              error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->autoplay);
    EXPECT_FLOAT_EQ(o->autoplaySkill, 0.9f);
    EXPECT_EQ(o->matches, 3);
    EXPECT_EQ(o->level, 5);
    EXPECT_TRUE(o->watchVideos);
    // -1 marks a level that was not given. The next test has `--level -1` refused, so this marker
    // can't be typed in.
    EXPECT_EQ(parse({}, error)->level, -1);  // the saved level stays
}

// Covers values outside the range on either side, text that is no number, an empty value and an
// option that ends the line without one. `error` is new for each case, so a message left from an
// earlier one can't satisfy the check.
TEST(Options, BadSkillsLevelsAndCountsAreRefused) {
    for (std::vector<const char*> args :
         std::vector<std::vector<const char*>>{{"--autoplay=1.5"},
                                               {"--autoplay="},
                                               {"--autoplay=x"},
                                               {"--skill", "-0.1"},
                                               {"--level", "6"},
                                               {"--level", "-1"},
                                               {"--matches", "three"},
                                               {"--matches", "0"},
                                               {"--points", "0"},
                                               {"--points"}}) {
        std::string error;
        EXPECT_FALSE(parse(args, error)) << args.front();
        EXPECT_FALSE(error.empty()) << args.front();
    }
}

// 2147483647 is the largest signed 32-bit number and is accepted; 2147483648, one more, is refused
// rather than wrapped to a negative time.
TEST(Options, TheDeviceClockTakesAnyTimeA32BitCountHolds) {
    std::string error;
    EXPECT_FALSE(parse({}, error)->now);
    EXPECT_EQ(parse({"--now", "1700000000"}, error)->now, 1700000000);
    EXPECT_EQ(parse({"--now", "2147483647"}, error)->now, 2147483647);
    for (const char* bad : {"2147483648", "99999999999999999999", "-1", "soon", ""}) {
        error.clear();
        EXPECT_FALSE(parse({"--now", bad}, error)) << bad;
        EXPECT_NE(error.find("--now"), std::string::npos) << bad;
    }
}

}  // namespace
// Several of these would pass a plain strtol or strtod: the leading space is skipped, "inf" and
// "nan" are valid floating-point input, and "5s" is read as 5. The run of twenty nines is too
// large even for 64 bits. The message has to name the option at fault.
TEST(Options, OutOfRangeNumbersAndBadDesktopSdkValuesAreRefused) {
    const std::vector<std::vector<const char*>> bad = {
        {"--frames", "99999999999999999999"},
        {"--seed", "99999999999999999999"},
        {"--matches", "99999999999999999999"},
        {"--frames", " 5"},
        {"--rewarded-seconds", "inf"},
        {"--rewarded-seconds", "nan"},
        {"--rewarded-seconds", "3e9"},
        {"--rewarded-seconds", "-5"},
        {"--rewarded-seconds", "5s"},
        {"--rewarded-seconds", ""},
        {"--ads-enabled", "abc"},
        {"--ads-enabled", "2"},
        {"--support-exit", "yes"},
        {"--sdk-init-fails", ""},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(parse(args, error)) << args[0] << ' ' << args[1];
        EXPECT_NE(error.find(args[0]), std::string::npos) << error;
    }
    std::string error;
    // 9223372036854775807 is the largest signed 64-bit number, so the upper end of --frames is
    // accepted while the longer number above is not.
    const auto ok = parse(
        {"--rewarded-seconds", "2.5", "--ads-enabled", "0", "--frames", "9223372036854775807"},
        error);
    ASSERT_TRUE(ok) << error;
    // The SDK's options are handed on as text, flag and value in the order given. --frames belongs
    // to the game and is left out.
    EXPECT_EQ(ok->sdkArgs,
              (std::vector<std::string>{"--rewarded-seconds", "2.5", "--ads-enabled", "0"}));
}

// Without the flag, exit support needs both a window and a platform that allows it, so being
// headless or in a browser turns it off. With the flag, its value decides: 1 turns it on even
// headless, and 0 turns it off in a window.
TEST(Options, TheSdksExitFlowIsOnInAWindowAndOffHeadlessUnlessTheFlagSays) {
    struct Case {
        std::vector<const char*> args;
        bool headless, inBrowser, supportsExit;
    };
    const std::vector<Case> cases = {
        {{}, false, false, true},
        {{}, true, false, false},  // offscreen runs are headless here too
        {{}, false, true, false},  // a page cannot close its tab
        {{"--support-exit", "0"}, false, false, false},
        {{"--support-exit", "1"}, true, false, true},
    };
    for (const Case& c : cases) {
        std::string error;
        auto o = parse(c.args, error);
        ASSERT_TRUE(o) << error;
        // This setting doesn't come from the command line here, so it is filled in after parsing
        // and before sdkSettings reads it.
        o->windowSdkExit = !c.inBrowser;
        EXPECT_EQ(GameSetup::sdkSettings(*o, c.headless).supportsExit, c.supportsExit)
            << c.args.size() << " args, headless " << c.headless << ", browser " << c.inBrowser;
    }
}

TEST(Options, EmptyPathsAreRefusedRatherThanMeaningTheDefault) {
    // `--data-dir "$DIR"` with DIR unset must not play on the home folder's progress.
    for (const char* opt : {"--data-dir", "--script", "--out", "--screenshot"}) {
        std::string error;
        EXPECT_FALSE(parse({opt, ""}, error)) << opt;
        EXPECT_NE(error.find(opt), std::string::npos) << error;
    }
    std::string error;
    // A lone "-" is a value and not an empty path, so it is accepted and kept as it is.
    const auto ok = parse({"--data-dir", "/tmp/d", "--script", "-"}, error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->dataDir, "/tmp/d");
    EXPECT_EQ(ok->script, "-");
}

// Parsing --version just sets a flag, so the printed text is checked on the real executable. It
// must equal versionLine() exactly, which also rules out further output such as start-up lines.
TEST(Options, VersionNamesTheBuildAndItsCommit) {
    std::string error;
    ASSERT_TRUE(parse({"--version"}, error)->version);
    const std::string cmd = std::string(ZG_TEST_BINARY_DIR) + "/zingaroo --version";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    char buf[256] = {};
    // fread gathers the pipe's pieces until the output ends or 255 bytes are in; a longer output
    // would be cut and fail the comparison.
    const size_t n = fread(buf, 1, sizeof buf - 1, p);
    // pclose waits for the program to end and returns a wait status, which is unpacked at the end
    // of the test. It comes after the reading because it also closes the pipe.
    const int status = pclose(p);
    const std::string out(buf, n);
    EXPECT_EQ(out, zg::app::versionLine());
    EXPECT_EQ(out.rfind("zingaroo ", 0), 0u) << out;
    EXPECT_NE(out.find("(commit "), std::string::npos) << out;
    EXPECT_EQ(out.find("(commit unknown)"), std::string::npos) << "built from a git checkout";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace zg::app
