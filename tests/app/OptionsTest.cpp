// The command line of match runs and the balance report.
#include <gtest/gtest.h>

#include <vector>

#include "app/Options.h"

namespace zg::app {
namespace {

std::optional<Options> parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "zingaroo");
    return parseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), error);
}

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
    EXPECT_EQ(parse({}, error)->level, -1);  // the saved level stays
}

TEST(Options, BadSkillsLevelsAndCountsAreRefused) {
    for (std::vector<const char*> args :
         std::vector<std::vector<const char*>>{{"--autoplay=1.5"},
                                               {"--autoplay="},
                                               {"--autoplay=x"},
                                               {"--skill", "-0.1"},
                                               {"--level", "6"},
                                               {"--level", "-1"},
                                               {"--matches", "three"},
                                               {"--points"}}) {
        std::string error;
        EXPECT_FALSE(parse(args, error)) << args.front();
        EXPECT_FALSE(error.empty()) << args.front();
    }
}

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
}  // namespace zg::app
