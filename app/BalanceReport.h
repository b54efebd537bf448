#pragma once
// The balance report: plays a number of autoplayed points at every difficulty level for a few
// autoplayer skills and tabulates how the opponent fares. Every run plays as
// `--headless --autoplay=S --level L --points N` would, in a world of its own (its own services,
// single instances, store and data folder) on a worker thread of this process, one per core.
// Writes balance.csv and balance.svg into the --out folder and a table to the given stream.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/Options.h"

namespace zg::app {

class BalanceReport {
public:
    static constexpr int kLevels = 6;
    static constexpr float kSkills[] = {0.3f, 0.6f, 0.9f};
    static constexpr int kDefaultPoints = 2000;
    // Each cell is played in runs of at most this many points, so the cores stay busy.
    static constexpr int kPointsPerRun = 250;

    // What one level and skill gave, summed over its runs.
    struct Cell {
        int level = 0;
        float skill = 0;
        int points = 0, playerPoints = 0, opponentPoints = 0, stalls = 0, errors = 0,
            failedRuns = 0;
        double hits = 0, seconds = 0, maxSeconds = 0;  // sums over points, and the longest point
        double opponentShare() const;
        double meanHits() const;
        double meanSeconds() const;
    };

    explicit BalanceReport(const Options& options);
    // Returns 0 when every run finished with no stall and no error logged, else 1.
    int run(std::ostream& out);

    // Folds one run's summary line into `cell`; false when the line is not a summary.
    static bool addSummary(const std::string& line, Cell& cell);
    static void writeCsv(std::ostream& out, const std::vector<Cell>& cells);
    static void writeTable(std::ostream& out, const std::vector<Cell>& cells);

private:
    Options options_;
};

}  // namespace zg::app
