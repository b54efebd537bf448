/*
 * Lets callers use current() without a null check: it resolves to the installed service or, when
 * there is none, to a fallback object that turns every request into a harmless no-op.
 */
#include "platform/LeaderboardService.h"

#include "platform/Log.h"
#include "platform/WorldLocal.h"

namespace zg {
namespace {
class NullLeaderboardService final : public LeaderboardService {
public:
    bool authenticate() override {
        Log::info("leaderboard: no game services on this device; not signed in");
        return false;
    }
    // Stays false even after authenticate(), and bestScore() stays empty, so callers see a
    // signed-out player with no known score.
    bool isAuthenticated() const override { return false; }
    void reportScore(long long score, const std::string& id) override {
        Log::info(cat("leaderboard: no game services; score ", score, " for ", id, " dropped"));
    }
    void showLeaderboard() override { Log::info("leaderboard: no game services; nothing to show"); }
    std::optional<long long> bestScore(const std::string&) const override { return std::nullopt; }
};

NullLeaderboardService gNull;
WorldService<LeaderboardService> gInstalled;
}  // namespace

LeaderboardService& LeaderboardService::current() {
    LeaderboardService* s = gInstalled.get();
    return s ? *s : gNull;
}

LeaderboardService* LeaderboardService::install(LeaderboardService* service) {
    return gInstalled.install(service);
}

}  // namespace zg
