#pragma once
// The platform's game-services leaderboard: sign-in, score reports to a board named by id, and
// the board's own view. One service is installed per process (install()); without one a null
// service logs each call and keeps nothing. The desktop back end is
// platform/headless/DesktopLeaderboardService.h.
#include <optional>
#include <string>

namespace zg {

class LeaderboardService {
public:
    virtual ~LeaderboardService() = default;

    // Signs the player in; true on success.
    virtual bool authenticate() = 0;
    virtual bool isAuthenticated() const = 0;
    // Reports a score to a board; a board keeps the player's best.
    virtual void reportScore(long long score, const std::string& leaderboardID) = 0;
    // Opens the service's leaderboard view.
    virtual void showLeaderboard() = 0;
    // The player's best reported score on a board, when the service knows it.
    virtual std::optional<long long> bestScore(const std::string& leaderboardID) const = 0;

    // The installed service, or the null one. Not owned; must outlive its use.
    static LeaderboardService& current();
    // nullptr goes back to the null service. Returns the previous installed one (or nullptr).
    static LeaderboardService* install(LeaderboardService* service);
};

}  // namespace zg
