/*
 * Calls the static LeaderboardManager functions against a DesktopLeaderboardService that keeps
 * scores in a text file in a temporary folder. The installed service is global, so tests that
 * replace it put the previous one back. A restart is played by opening a second service on the
 * same folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Text.h"
#include "platform/UiQuery.h"
#include "platform/World.h"
#include "platform/headless/DesktopLeaderboardService.h"
#include "services/leaderboard/LeaderboardManager.h"
#include "support/TempDir.h"

using namespace zg;

namespace {
// Member order matters: service must be constructed before previous, whose initializer installs
// its address. The destructor body runs before the members go, so the global pointer is switched
// back while service still exists.
struct InstalledLeaderboard {
    explicit InstalledLeaderboard(const test::TempDir& dir)
        : service(dir.path().string()), previous(LeaderboardService::install(&service)) {}
    ~InstalledLeaderboard() { LeaderboardService::install(previous); }
    DesktopLeaderboardService service;
    LeaderboardService* previous;
};
}  // namespace

TEST(LeaderboardManager, BestScorePerBoardSurvivesARestart) {
    test::TempDir dir;
    const std::string board(LeaderboardManager::kTotalMatchesWon);
    {
        InstalledLeaderboard lb(dir);
        // The flag is static and may be left over from another test; clearing it shows that the
        // next call sets it.
        LeaderboardManager::loggedIN = false;
        LeaderboardManager::AuthenticateToGameCenter();
        EXPECT_TRUE(LeaderboardManager::loggedIN);
        LeaderboardManager::ReportScore(7, board);
        LeaderboardManager::ReportScore(3, board);  // lower: the best stays
        LeaderboardManager::ReportScore(1, "other");
        EXPECT_EQ(lb.service.bestScore(board), 7);
    }
    // Scores come back from the file, but the sign-in does not: a new session starts signed out.
    DesktopLeaderboardService later(dir.path().string());
    EXPECT_FALSE(later.isAuthenticated());
    EXPECT_EQ(later.bestScore(board), 7);
    EXPECT_EQ(later.bestScore("other"), 1);
    EXPECT_EQ(later.bestScore("missing"), std::nullopt);
}

TEST(LeaderboardManager, DamagedScoreFileKeepsGoodLines) {
    test::TempDir dir;
    {
        std::ofstream out(dir / "leaderboard.txt");
        // Of the three lines after the header, one is good, one has no tab, and one has a number
        // followed by letters. "12abc" is refused as a whole and not read as 12.
        out << "zgleaderboard 1\ntotal_matches_won\t12\nbroken line\nx\t12abc\n";
    }
    DesktopLeaderboardService s(dir.path().string());
    EXPECT_EQ(s.bestScore("total_matches_won"), 12);
    EXPECT_EQ(s.bestScore("x"), std::nullopt);
}

TEST(LeaderboardManager, ShowOpensAPanelThatCloses) {
    test::TempDir dir;
    InstalledLeaderboard lb(dir);
    World world;
    LeaderboardManager::ReportScore(4, std::string(LeaderboardManager::kTotalMatchesWon));
    LeaderboardManager::ShowLeaderboard();
    LeaderboardManager::ShowLeaderboard();  // a second show replaces the first panel
    Text* scores = UiQuery::findActiveText(world, "LeaderboardScores");
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->text, "total_matches_won: 4");
    ASSERT_TRUE(UiQuery::clickByName(world, "CloseLeaderboard"));
    // The closed panel is looked up after a step, so that its removal has taken effect.
    world.step(1.0 / 60);
    EXPECT_EQ(world.find("LeaderboardPanel"), nullptr);
    EXPECT_EQ(UiQuery::findActiveButton(world, "CloseLeaderboard"), nullptr);
}

TEST(LeaderboardManager, WithoutAServiceNothingIsKeptAndNobodySignsIn) {
    LeaderboardService* previous = LeaderboardService::install(nullptr);
    LeaderboardManager::AuthenticateToGameCenter();
    EXPECT_FALSE(LeaderboardManager::loggedIN);
    LeaderboardManager::ReportScore(5, "total_matches_won");
    // current() can still be called with nothing installed; it then yields a service that keeps no
    // scores.
    EXPECT_EQ(LeaderboardService::current().bestScore("total_matches_won"), std::nullopt);
    LeaderboardService::install(previous);
}
