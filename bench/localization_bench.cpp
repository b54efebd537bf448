// Cost of loading the shipped language tables, of one lookup (a linear scan, made only when a
// label is set), of relabelling the match scene after a language pick, and of one made-up name.
#include <benchmark/benchmark.h>

#include <memory>

#include "localization/LocalizationBuilder.h"
#include "localization/LocalizationManager.h"
#include "names/fantasy/FantasyNameGenerator.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/World.h"
#include "scenes/SceneRegistry.h"

using namespace zg;

namespace {

struct Store {
    Store() { PlayerPrefs::setStore(&store); }
    ~Store() { PlayerPrefs::setStore(nullptr); }
    MemoryPrefStore store;
};

void BM_LoadShippedTables(benchmark::State& state) {
    Store s;
    for (auto _ : state) {
        World world;
        benchmark::DoNotOptimize(&ensureLocalizationManager(world));
    }
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMicrosecond);

// Arg 0: the first key of the table; 1: the last; 2: a key it lacks.
void BM_GetText(benchmark::State& state) {
    Store s;
    World world;
    LocalizationManager& m = ensureLocalizationManager(world);
    m.SetNewLanguageID(2);
    const auto& entries = m.languages.back().textKeyValueList;
    const std::string key = state.range(0) == 0   ? entries.front().key
                            : state.range(0) == 1 ? entries.back().key
                                                  : std::string("No such key");
    for (auto _ : state) benchmark::DoNotOptimize(m.GetText(key));
}
BENCHMARK(BM_GetText)->Arg(0)->Arg(1)->Arg(2);

void BM_RelabelMatchScene(benchmark::State& state) {
    Store s;
    World world;
    ensureLocalizationManager(world);
    registerScenes(world.scenes());
    world.scenes().loadScene(0);
    world.step(1.0 / 60);
    for (auto _ : state) refreshLocalizedLabels(world);
}
BENCHMARK(BM_RelabelMatchScene)->Unit(benchmark::kMicrosecond);

void BM_FantasyName(benchmark::State& state) {
    const RandomGenerator::Sample::Scripts::FantasyNameGenerator races;
    const char* race[] = {"Dwarf (Korrath)", "Elf", "Human", "Orc"};
    const auto& definition = races.m_definitions.at(race[state.range(0)]);
    auto random = std::make_shared<Random>(1u);
    benchmark::DoNotOptimize(definition.Generate(random));  // builds the cached generators
    for (auto _ : state) benchmark::DoNotOptimize(definition.Generate(random));
}
BENCHMARK(BM_FantasyName)->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
