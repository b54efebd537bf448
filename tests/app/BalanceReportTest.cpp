// The balance report folds each run's summary line into its cell, and refuses what is not one.
#include <gtest/gtest.h>

#include <sstream>

#include "app/BalanceReport.h"

namespace zg::app {
namespace {

TEST(BalanceReport, SummariesOfSeveralRunsAddUpToOneCell) {
    BalanceReport::Cell cell;
    ASSERT_TRUE(BalanceReport::addSummary(
        "summary matches 2 player 1 opponent 1 points 10 player-points 6 opponent-points 4 "
        "opponent-share 0.400 mean-hits 3.00 mean-seconds 4.00 max-seconds 9.50 stalls 0\n",
        cell));
    ASSERT_TRUE(BalanceReport::addSummary(
        "summary matches 1 player 0 opponent 1 points 30 player-points 9 opponent-points 20 "
        "opponent-share 0.690 mean-hits 5.00 mean-seconds 6.00 max-seconds 7.25 stalls 1\n",
        cell));
    EXPECT_EQ(cell.points, 40);
    EXPECT_EQ(cell.stalls, 1);
    // Shares and means weigh each run by its points, not by runs; a stalled point counts for
    // neither side.
    EXPECT_DOUBLE_EQ(cell.opponentShare(), 24.0 / 39.0);
    EXPECT_DOUBLE_EQ(cell.meanHits(), (3.0 * 10 + 5.0 * 30) / 40);
    EXPECT_DOUBLE_EQ(cell.meanSeconds(), (4.0 * 10 + 6.0 * 30) / 40);
    EXPECT_DOUBLE_EQ(cell.maxSeconds, 9.5);

    std::ostringstream csv;
    BalanceReport::writeCsv(csv, {cell});
    EXPECT_NE(csv.str().find("\n0,0.00,40,15,24,0.6154,4.500,5.500,9.50,1,0,0\n"),
              std::string::npos)
        << csv.str();
}

TEST(BalanceReport, LinesThatAreNotACompleteSummaryAreRefused) {
    for (const char* line : {"", "point 1 match 1 won-by player score 1-0 hits 2 seconds 3.00",
                             "summary matches 1 points 3",  // fields missing
                             "summary matches 1 player 1 opponent 0 points x player-points 1 "
                             "opponent-points 0 opponent-share 0 mean-hits 1 mean-seconds 1 "
                             "max-seconds 1 stalls 0"}) {
        BalanceReport::Cell cell;
        EXPECT_FALSE(BalanceReport::addSummary(line, cell)) << line;
        EXPECT_EQ(cell.points, 0) << line;
    }
}

}  // namespace
}  // namespace zg::app
