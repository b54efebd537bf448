#pragma once
// The game's entry point to the platform's game-services leaderboard: sign-in, score report
// and showing the board, all static and forwarded to the installed LeaderboardService. The
// match controller's leaderboard control reports the total match wins to "total_matches_won".
#include <string>
#include <string_view>
#include "platform/WorldLocal.h"

namespace zg {

class LeaderboardManager {
public:
    static constexpr std::string_view kTotalMatchesWon = "total_matches_won";

    // Set by a successful sign-in.
    static WorldLocal<bool> loggedIN;

    static void AuthenticateToGameCenter();
    static void ReportScore(long score, const std::string& leaderboardID);
    static void ShowLeaderboard();
};

}  // namespace zg
