#include "platform/LeaderboardService.h"

#include "platform/Log.h"

namespace zg {
namespace {
class NullLeaderboardService final : public LeaderboardService {
public:
    bool authenticate() override {
        Log::info("leaderboard: no game services on this device; not signed in");
        return false;
    }
    bool isAuthenticated() const override { return false; }
    void reportScore(long long score, const std::string& id) override {
        Log::info(cat("leaderboard: no game services; score ", score, " for ", id, " dropped"));
    }
    void showLeaderboard() override { Log::info("leaderboard: no game services; nothing to show"); }
    std::optional<long long> bestScore(const std::string&) const override { return std::nullopt; }
};

NullLeaderboardService gNull;
LeaderboardService* gInstalled = nullptr;
}  // namespace

LeaderboardService& LeaderboardService::current() { return gInstalled ? *gInstalled : gNull; }

LeaderboardService* LeaderboardService::install(LeaderboardService* service) {
    LeaderboardService* old = gInstalled;
    gInstalled = service;
    return old;
}

}  // namespace zg
