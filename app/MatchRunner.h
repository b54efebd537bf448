#pragma once
// Watches a running game and reports it, point by point: who won each point, the score after it,
// the hits in its rally and its length in game seconds; then one line per decided match and a
// summary. It only watches (the Autoplayer or a person plays); the one thing it does to the
// game is end a point that stalls: it logs an error and loads the match scene again.
// A system of the world it is added to; it lives as long as that world. Lines go to `out` as
// they happen, so a reader can follow a long run.
//
// Lines (fields separated by single spaces; scores are player-opponent):
//   point <n> match <m> won-by player|opponent score <p>-<o> hits <h> seconds <s.ss>
//   point <n> match <m> stalled score <p>-<o> hits <h> seconds <s.ss>
//   match <m> won-by player|opponent score <p>-<o> points <k> seconds <s.ss>
//   summary matches <m> player <w> opponent <l> points <n> player-points <a> opponent-points <b>
//           opponent-share <x.xxx> mean-hits <h.hh> mean-seconds <s.ss> max-seconds <s.ss>
//           stalls <k>                                          (one line)
#include <iosfwd>
#include <vector>

#include "platform/Handle.h"
#include "platform/WorldSystem.h"

namespace zg {
class GameManager;
}

namespace zg::app {

struct Options;

class MatchRunner : public WorldSystem {
public:
    struct Limits {
        int matches = 0;  // stop when this many matches are decided (0: no limit)
        int points = 0;   // stop when this many points are played (0: no limit)
        // A rally longer than this (game seconds), or a point that gets nowhere for this many
        // frames (a pause, a prompt nobody presses), counts as stalled.
        double stallSeconds = 120.0;
        long long stallFrames = 60LL * 600;
    };
    struct Point {
        bool playerWon = false;
        bool stalled = false;
        int hits = 0;
        double seconds = 0;  // game time from the rally's start to the point
    };
    struct Totals {
        int points = 0, playerPoints = 0, opponentPoints = 0, stalls = 0;
        int matches = 0, playerMatches = 0, opponentMatches = 0;
        long long hits = 0;
        double seconds = 0, maxSeconds = 0;
        double opponentShare() const;
        double meanHits() const;
        double meanSeconds() const;
    };

    // `out` may be null: nothing is printed, the totals are still kept.
    MatchRunner(Limits limits, std::ostream* out);
    void endFrame(World& world) override;

    bool done() const { return done_; }
    const Totals& totals() const { return totals_; }
    const std::vector<Point>& points() const { return points_; }
    void printSummary() const;

    // Adds a runner with the limits of `options` (--matches, --points, --frames) to `world`, steps
    // the world until they are met, prints the summary. Returns 0, or 1 when a point stalled.
    static int runHeadless(World& world, const Options& options, double frameSeconds,
                           std::ostream& out);

private:
    void startWatching(World& world, GameManager& gm);
    void finishPoint(World& world, bool playerWon, bool stalled, int playerWins, int enemyWins);

    Limits limits_;
    std::ostream* out_;
    Ref<GameManager> watched_;
    bool rallyRunning_ = false;
    bool pointOver_ = false;
    double rallyStart_ = 0;
    long long loadFrame_ = 0;
    int winsAtLoad_[2] = {0, 0};  // player, opponent
    int matchPoints_ = 0;
    double matchSeconds_ = 0;
    Totals totals_;
    std::vector<Point> points_;
    bool done_ = false;
};

}  // namespace zg::app
