/*
 * Splits the points wanted for each skill and level into short seeded runs, plays them on a pool
 * of threads and adds the results up per cell. Each run is a complete headless game in its own
 * data folder, and it hands back its result as a line of text that addSummary() parses. Workers
 * take job numbers from one atomic counter and share the cells under a mutex. After all of them
 * have joined, the CSV, plot and table are written from the totals.
 */
#include "app/BalanceReport.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/Autoplayer.h"
#include "app/BalancePlot.h"
#include "app/GameSetup.h"
#include "app/MatchRunner.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/World.h"

namespace zg::app {
namespace {

namespace fs = std::filesystem;

// The cell is held as an index because the vector of cells is still growing, and may move, while
// jobs are being added.
struct Job {
    size_t cell;
    int points;
    uint32_t seed;
};

std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

struct RunOutcome {
    std::string summary;  // the run's summary line, empty when it did not finish
    int errors = 0;       // error lines it logged
};

// Plays one run as `zingaroo --headless --autoplay=S --level L --points N --seed X --data-dir D`
// would, in a world of its own on this thread; its log goes to `log`.
RunOutcome playRun(const std::vector<std::string>& args, const fs::path& log) {
    RunOutcome outcome;
    std::ofstream logFile(log);
    // The sink refers to logFile and outcome, which are declared before the setup and so are still
    // there while it is torn down.
    auto sink = [&](LogLevel level, std::string_view line) {
        logFile << Log::prefix(level) << line << '\n';
        if (level == LogLevel::Error) ++outcome.errors;
    };
    // parseOptions() takes char pointers, so the arguments are copied into writable strings.
    // argStore must not change once its pointers have been collected.
    std::vector<std::string> argStore = args;
    std::vector<char*> argv;
    for (std::string& a : argStore) argv.push_back(a.data());
    std::string error;
    const auto options = parseOptions(static_cast<int>(argv.size()), argv.data(), error);
    if (!options) {
        sink(LogLevel::Error, error);
        return outcome;
    }
    try {
        GameSetup setup(*options, true, true, sink);
        // An outcome without a summary makes addSummary() return false, so run() counts this as a
        // failed run.
        if (setup.folderInUse() || !setup.ready()) return outcome;
        World& world = setup.world();
        setup.registerGameScenes();
        // The level is stored before the first scene loads, so that it is already in the
        // preferences when the scene is built.
        if (options->level >= 0) PlayerPrefs::SetInt("hardnessLevel", options->level);
        world.scenes().loadScene(0);
        world.addSystem<Autoplayer>(options->autoplaySkill, options->seed, options->watchVideos);
        // The setup logs at Info level; from here on only warnings and errors reach the run's log.
        Log::setMinLevel(LogLevel::Warning);
        std::ostringstream out;
        MatchRunner::runHeadless(world, *options, setup.frameSeconds(), out);
        setup.shutdown();
        // If there are several summary lines, the last one counts.
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("summary ", 0) == 0) outcome.summary = line;
    } catch (const std::exception& e) {
        sink(LogLevel::Error, std::string("run failed: ") + e.what());
        outcome.summary.clear();
    }
    return outcome;
}

}  // namespace

// Only points won by one side or the other count: 40 for the player and 60 for the opponent give
// 0.6. With none decided the share is 0, which avoids a division by zero.
double BalanceReport::Cell::opponentShare() const {
    const int decided = playerPoints + opponentPoints;
    return decided ? static_cast<double>(opponentPoints) / decided : 0.0;
}
double BalanceReport::Cell::meanHits() const { return points ? hits / points : 0.0; }
double BalanceReport::Cell::meanSeconds() const { return points ? seconds / points : 0.0; }

BalanceReport::BalanceReport(const Options& options) : options_(options) {}

// After the word "summary" the line is read as pairs of a key and a number, in any order. Unknown
// keys are ignored as long as their values are numbers. The cell is first touched when all
// required keys have been found, so a false return leaves it unchanged.
bool BalanceReport::addSummary(const std::string& line, Cell& cell) {
    std::istringstream in(line);
    std::string word;
    if (!(in >> word) || word != "summary") return false;
    std::map<std::string, double> v;
    for (std::string key, value; in >> key >> value;) {
        try {
            v[key] = std::stod(value);
        } catch (const std::exception&) {
            return false;
        }
    }
    for (const char* key : {"points", "player-points", "opponent-points", "mean-hits",
                            "mean-seconds", "max-seconds", "stalls"})
        if (!v.count(key)) return false;
    const int points = static_cast<int>(v["points"]);
    cell.points += points;
    cell.playerPoints += static_cast<int>(v["player-points"]);
    cell.opponentPoints += static_cast<int>(v["opponent-points"]);
    cell.stalls += static_cast<int>(v["stalls"]);
    // Means are turned back into sums so that runs of different length weigh correctly: 250 points
    // at 4 hits and 100 at 6 give 1600 / 350, about 4.57, not 5.
    cell.hits += v["mean-hits"] * points;
    cell.seconds += v["mean-seconds"] * points;
    cell.maxSeconds = std::max(cell.maxSeconds, v["max-seconds"]);
    return true;
}

int BalanceReport::run(std::ostream& out) {
    const int pointsPerCell = options_.points > 0 ? options_.points : kDefaultPoints;
    std::vector<Cell> cells;
    std::vector<Job> jobs;
    for (float skill : kSkills)
        for (int level = 0; level < kLevels; ++level) {
            Cell c;
            c.level = level;
            c.skill = skill;
            cells.push_back(c);
            // The last run takes the remainder: 600 points become runs of 250, 250 and 100. The
            // default of 2000 gives 8 runs per cell.
            for (int done = 0, run = 0; done < pointsPerCell; done += kPointsPerRun, ++run) {
                const int n = std::min(kPointsPerRun, pointsPerCell - done);
                // Each run's seed follows from the base seed, the cell and the run number, not
                // from the thread that plays it. The cell has already been added, so the first one
                // counts as 1: base seed 1 starts at 7919 + 101 = 8020.
                const uint32_t seed = options_.seed * 7919u +
                                      static_cast<uint32_t>(cells.size()) * 101u +
                                      static_cast<uint32_t>(run);
                jobs.push_back({cells.size() - 1, n, seed});
            }
        }

    std::error_code ec;
    // The process id keeps reports running at the same time out of each other's folders.
    const fs::path scratch =
        fs::temp_directory_path() / ("zingaroo-balance-" + std::to_string(getpid()));
    fs::create_directories(scratch, ec);

    // hardware_concurrency() may return 0 when the number is unknown.
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    std::cerr << "balance: " << jobs.size() << " runs of up to " << kPointsPerRun << " points on "
              << workers << " cores\n";
    std::atomic<size_t> next{0};
    std::mutex lock;
    auto work = [&] {
        // The atomic increment hands each index to exactly one worker; a worker ends when its
        // index is past the last job.
        for (size_t i; (i = next++) < jobs.size();) {
            const Job& job = jobs[i];
            // Read without the lock, so only level and skill may be used here: no worker changes
            // them, while the counters beside them are being updated.
            const Cell& c = cells[job.cell];
            const fs::path dir = scratch / ("run" + std::to_string(i));
            const RunOutcome run =
                playRun({"zingaroo", "--headless", "--autoplay=" + fixed(c.skill, 2), "--level",
                         std::to_string(c.level), "--points", std::to_string(job.points), "--seed",
                         std::to_string(job.seed), "--data-dir", dir.string()},
                        dir.string() + ".log");
            const int errors = run.errors;
            // Taken after the run has been played, so games run in parallel and only the tally and
            // clean-up take turns. The lock also covers the shared ec.
            std::lock_guard guard(lock);
            Cell& cell = cells[job.cell];
            cell.errors += errors;
            // A failed run adds no points, so the cell's means cover only the runs that finished.
            // Its log and data folder stay for inspection.
            if (!addSummary(run.summary, cell)) {
                ++cell.failedRuns;
                std::cerr << "balance: run " << i << " (level " << cell.level << ", skill "
                          << fixed(cell.skill, 1) << ") failed; see " << dir.string() << ".log\n";
                continue;
            }
            // A run that finished but logged errors keeps its log and loses only its data folder.
            if (errors == 0) fs::remove(dir.string() + ".log", ec);
            fs::remove_all(dir, ec);
        }
    };
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w) pool.emplace_back(work);
    // Past this point no worker is left, so the cells can be read without the lock.
    for (auto& t : pool) t.join();

    fs::create_directories(options_.outDir, ec);
    std::ofstream csv(fs::path(options_.outDir) / "balance.csv");
    writeCsv(csv, cells);
    std::ofstream svg(fs::path(options_.outDir) / "balance.svg");
    BalancePlot::write(svg, cells);
    out << "balance: " << pointsPerCell << " points per level and skill, seed " << options_.seed
        << '\n';
    writeTable(out, cells);

    bool clean = csv.good() && svg.good();
    for (const Cell& c : cells) clean = clean && !c.failedRuns && !c.stalls && !c.errors;
    // The scratch folder holds the logs that were kept, so it goes only when there is nothing to
    // look into.
    if (clean) fs::remove_all(scratch, ec);
    return clean ? 0 : 1;
}

// The share is a fraction from 0 to 1 here but a percentage in the table. Failed runs have their
// own column here, while the table adds them to the errors.
void BalanceReport::writeCsv(std::ostream& out, const std::vector<Cell>& cells) {
    out << "level,skill,points,player_points,opponent_points,opponent_share,mean_hits,"
           "mean_seconds,max_seconds,stalls,errors,failed_runs\n";
    for (const Cell& c : cells)
        out << c.level << ',' << fixed(c.skill, 2) << ',' << c.points << ',' << c.playerPoints
            << ',' << c.opponentPoints << ',' << fixed(c.opponentShare(), 4) << ','
            << fixed(c.meanHits(), 3) << ',' << fixed(c.meanSeconds(), 3) << ','
            << fixed(c.maxSeconds, 2) << ',' << c.stalls << ',' << c.errors << ',' << c.failedRuns
            << '\n';
}

void BalanceReport::writeTable(std::ostream& out, const std::vector<Cell>& cells) {
    out << "| skill | level | points | opponent share | mean hits | mean s | longest s | stalls | "
           "errors |\n"
           "|---|---|---|---|---|---|---|---|---|\n";
    for (const Cell& c : cells)
        out << "| " << fixed(c.skill, 1) << " | " << c.level << " | " << c.points << " | "
            << fixed(100 * c.opponentShare(), 1) << "% | " << fixed(c.meanHits(), 2) << " | "
            << fixed(c.meanSeconds(), 1) << " | " << fixed(c.maxSeconds, 1) << " | " << c.stalls
            << " | " << c.errors + c.failedRuns << " |\n";
}

}  // namespace zg::app
