// Saved-progress store costs: the 13 writes of one awarded point ending a frame (made durable
// by the frame's commit), against per-write autocommit and the two sync levels, plus one read.
// Runs in a folder on the working disk (ZG_BENCH_DIR overrides), not in memory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "match/store/PrefKeys.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/sqlite/SqlitePrefStore.h"

using namespace zg;
namespace fs = std::filesystem;

namespace {

fs::path benchFolder() {
    const char* env = std::getenv("ZG_BENCH_DIR");
    std::string pattern =
        ((env ? fs::path(env) : fs::current_path()) / "store-bench-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) return made;
    return fs::current_path() / "store-bench";
}

// A store in a fresh folder, installed for PlayerPrefs, removed with its folder afterwards.
struct BenchStore {
    fs::path dir = benchFolder();
    std::unique_ptr<SqlitePrefStore> store;
    PrefStore* previous;
    explicit BenchStore(SqlitePrefStore::Options o)
        : store(std::make_unique<SqlitePrefStore>(dir, o)),
          previous(PlayerPrefs::setStore(store.get())) {}
    ~BenchStore() {
        PlayerPrefs::setStore(previous);
        store.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// What awarding a point saves, as the match controller writes it.
void writePoint(int n) {
    prefs::set(prefs::matchNumber, n);
    prefs::set(prefs::playerWins, n % 3);
    prefs::set(prefs::enemyWins, n % 2);
    prefs::set(prefs::playerTournamentPosition, 6 - n % 6);
    prefs::set(prefs::totalEnemiesToDefeat, 5 - n % 6);
    prefs::set(prefs::totalTournamentsWon, n / 30);
    prefs::set(prefs::hardnessLevel, n % 6);
    prefs::set(prefs::lossess, n / 4);
    prefs::set(prefs::totalWins, n % 200);
    prefs::set(prefs::totalWins1000, n);
    prefs::set(prefs::currencyDollars, n * 10);
    prefs::set(prefs::dollarsInThisGame, n % 50);
    prefs::set(prefs::absoluteWins, static_cast<float>(n));
}

// range(0): 1 = one transaction per frame, 0 = every write commits on its own.
// range(1): 1 = synchronous=FULL, 0 = NORMAL.
void BM_PointWritesEndingAFrame(benchmark::State& state) {
    BenchStore b({.transactionPerFrame = state.range(0) == 1, .syncFull = state.range(1) == 1});
    int n = 0;
    for (auto _ : state) {
        writePoint(++n);
        PlayerPrefs::Save();  // the end-of-frame commit
    }
    state.SetLabel(cat(state.range(0) ? "frame transaction" : "autocommit per write", ", ",
                       state.range(1) ? "FULL" : "NORMAL"));
}
BENCHMARK(BM_PointWritesEndingAFrame)
    ->ArgsProduct({{1, 0}, {1, 0}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void BM_ReadOneKey(benchmark::State& state) {
    BenchStore b({});
    for (int i = 0; i < 300; ++i) prefs::set(prefs::unlockRuleText, i, "Win 5 matches");
    writePoint(1);
    PlayerPrefs::Save();
    for (auto _ : state) benchmark::DoNotOptimize(prefs::get(prefs::totalWins));
    state.SetLabel("within a frame, 300 other keys stored");
}
BENCHMARK(BM_ReadOneKey);

// The first read of a frame also takes the file's read lock; the frame then ends.
void BM_OneReadFrame(benchmark::State& state) {
    BenchStore b({});
    writePoint(1);
    PlayerPrefs::Save();
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefs::get(prefs::totalWins));
        PlayerPrefs::Save();
    }
}
BENCHMARK(BM_OneReadFrame);

void BM_ReadAbsentKey(benchmark::State& state) {
    BenchStore b({});
    writePoint(1);
    PlayerPrefs::Save();
    for (auto _ : state) benchmark::DoNotOptimize(prefs::get(prefs::needToUnlock, 99));
}
BENCHMARK(BM_ReadAbsentKey);

// A frame that wrote nothing must cost next to nothing at its end.
void BM_CommitWithNothingWritten(benchmark::State& state) {
    BenchStore b({});
    for (auto _ : state) PlayerPrefs::Save();
}
BENCHMARK(BM_CommitWithNothingWritten);

// Start-up: opening a store of 400 keys, integrity check included.
void BM_OpenStore(benchmark::State& state) {
    const fs::path dir = benchFolder();
    {
        SqlitePrefStore fill(dir);
        for (int i = 0; i < 400; ++i) fill.setString(prefs::unlockRuleText.key(i), "Win 5 matches");
    }
    for (auto _ : state) {
        SqlitePrefStore store(dir);
        benchmark::DoNotOptimize(store.durable());
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
