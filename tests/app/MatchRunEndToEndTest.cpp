// End-to-end: the real executable plays autoplayed matches headless and prints a line per point
// and match and a summary on standard output, and nothing else there.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

// A file that can't be opened gives an empty vector rather than an error, which is why the tests
// assert that it is not empty before they use front() or back().
std::vector<std::string> lines(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

TEST(MatchRunEndToEnd, PrintsAPointLinePerPointAMatchLinePerMatchAndASummary) {
    zg::test::TempDir dir;
    const std::string cmd = std::string(ZG_TEST_BINARY_DIR) +
                            "/zingaroo --headless --autoplay --matches 2 --seed 4 --data-dir " +
                            (dir / "data").string() + " > " + (dir / "out").string() + " 2> " +
                            (dir / "err").string();
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);

    // Groups 1 to 5 are the point's number, the match's number, the winner, the player's score and
    // the opponent's. regex_match has to cover the whole line, so extra text on it counts as a
    // mismatch.
    const std::regex point(
        R"(point (\d+) match (\d+) won-by (player|opponent) score (\d)-(\d) hits \d+ seconds \d+\.\d\d)");
    const std::regex match(
        R"(match (\d+) won-by (player|opponent) score (\d)-(\d) points (\d) seconds \d+\.\d\d)");
    // The match count and `stalls 0` are literal here, so a run with a stall fails the pattern
    // itself.
    const std::regex summary(
        R"(summary matches 2 player (\d) opponent (\d) points (\d+) player-points (\d+) opponent-points (\d+) )"
        R"(opponent-share \d\.\d{3} mean-hits \d+\.\d\d mean-seconds \d+\.\d\d max-seconds \d+\.\d\d stalls 0)");
    const auto out = lines(dir / "out");
    ASSERT_FALSE(out.empty());
    int points = 0, matches = 0, player = 0, opponent = 0, playerMatches = 0;
    // The match results point into the matched string instead of copying it, so `out` must stay
    // unchanged while `m` is read.
    std::smatch m;
    // Stops one short of the end, because the last line is the summary and is matched separately
    // below.
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        if (std::regex_match(out[i], m, point)) {
            ++points;
            // Point numbers run on through both matches, while the scores start again. If the
            // first match ends after point 4, the next line is point 5 of match 2 with a score of
            // 1-0 or 0-1.
            EXPECT_EQ(std::stoi(m[1]), points) << out[i];
            EXPECT_EQ(std::stoi(m[2]), matches + 1) << out[i];
            (m[3] == "player" ? player : opponent) += 1;
            // The score is the match's own, one point more than before on the winner's side.
            EXPECT_EQ(std::stoi(m[4]), player) << out[i];
            EXPECT_EQ(std::stoi(m[5]), opponent) << out[i];
        } else if (std::regex_match(out[i], m, match)) {
            ++matches;
            EXPECT_EQ(std::stoi(m[1]), matches);
            // The side with three points has won. A score of 3-1 needs won-by player and 1-3 needs
            // won-by opponent; any other pairing makes the two sides of this comparison differ.
            EXPECT_EQ(std::stoi(m[3]) == 3, m[2] == "player") << out[i];
            // The tallies of the point lines must add up to the match's own count, so 3-1 goes
            // with points 4. They are cleared afterwards for the next match.
            EXPECT_EQ(std::stoi(m[5]), player + opponent) << out[i];
            playerMatches += m[2] == "player";
            player = opponent = 0;
        } else {
            ADD_FAILURE() << "unexpected line on standard output: " << out[i];
        }
    }
    EXPECT_EQ(matches, 2);
    ASSERT_TRUE(std::regex_match(out.back(), m, summary)) << out.back();
    // The summary is checked against totals counted from the lines above it, not against fixed
    // results, so a change in how seed 4 plays out doesn't break the test.
    EXPECT_EQ(std::stoi(m[1]), playerMatches);
    EXPECT_EQ(std::stoi(m[3]), points);
    for (const auto& l : lines(dir / "err"))
        EXPECT_EQ(l.rfind("error:", 0), std::string::npos) << l;
}

// 1.5 lies just outside the range of 0 to 1. The refusal is exit code 2, with the reason on the
// first line of standard error.
TEST(MatchRunEndToEnd, ABadSkillIsRefusedWithUsage) {
    zg::test::TempDir dir;
    const std::string cmd = std::string(ZG_TEST_BINARY_DIR) +
                            "/zingaroo --headless --autoplay=1.5 --matches 1 --data-dir " +
                            (dir / "data").string() + " > /dev/null 2> " + (dir / "err").string();
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    const auto err = lines(dir / "err");
    ASSERT_FALSE(err.empty());
    EXPECT_NE(err.front().find("skill needs a number from 0 to 1"), std::string::npos)
        << err.front();
}

}  // namespace
