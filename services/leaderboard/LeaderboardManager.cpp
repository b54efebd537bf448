#include "services/leaderboard/LeaderboardManager.h"

#include "platform/LeaderboardService.h"

namespace zg {

WorldLocal<bool> LeaderboardManager::loggedIN;

void LeaderboardManager::AuthenticateToGameCenter() {
    loggedIN = LeaderboardService::current().authenticate();
}

// Scores go out signed in or not: nothing in the game signs in before its first report.
void LeaderboardManager::ReportScore(long score, const std::string& leaderboardID) {
    LeaderboardService::current().reportScore(score, leaderboardID);
}

void LeaderboardManager::ShowLeaderboard() { LeaderboardService::current().showLeaderboard(); }

}  // namespace zg
