#pragma once
// The desktop game-services leaderboard: signing in always succeeds locally, and each board
// keeps the best score reported to it in "<folder>/leaderboard.txt" (one "board<TAB>score" line
// per board, rewritten atomically on every new best). showLeaderboard() opens a small panel in
// the current world, "LeaderboardPanel", with one line per board and a close control
// "CloseLeaderboard"; the panel is a plain scene object and goes with the next scene load.
// Owned by app/ (or a test), installed as the LeaderboardService.
#include <map>
#include <string>

#include "platform/LeaderboardService.h"

namespace zg {

class DesktopLeaderboardService final : public LeaderboardService {
public:
    explicit DesktopLeaderboardService(std::string folder);

    bool authenticate() override;
    bool isAuthenticated() const override { return signedIn_; }
    void reportScore(long long score, const std::string& leaderboardID) override;
    void showLeaderboard() override;
    std::optional<long long> bestScore(const std::string& leaderboardID) const override;

    std::string filePath() const { return folder_ + "/leaderboard.txt"; }
    // The panel's text: one "board: best" line per board, or a note that there is none yet;
    // `translated` puts the board names and the note in the run's language.
    std::string panelText(bool translated = false) const;

private:
    void load();
    void store() const;

    std::string folder_;
    std::map<std::string, long long> best_;
    bool signedIn_ = false;
};

}  // namespace zg
