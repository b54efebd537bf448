#pragma once
// A bare world for the match controller's unit tests: an in-memory store, a RoundManager and a
// GameManager with a two-entry roster and no other scene references. Scene 0 rebuilds the same
// thing, so reloads can be counted.
#include <gtest/gtest.h>

#include "match/GameManager.h"
#include "match/RoundManager.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/World.h"
#include "services/ads/AnalyticsManager.h"
#include "tournament/TornamentRoaster.h"

namespace zg::test {

class MatchFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        PlayerPrefs::setStore(&store);
        AnalyticsManager::clearRewardHandlers();
        world.scenes().registerScene(0, "Match", [this](World& w) {
            ++loads;
            build(w);
        });
    }
    void TearDown() override { PlayerPrefs::setStore(nullptr); }

    // Builds the controller (and a round holder) directly, as scene 0 would.
    GameManager& build(World& w) {
        auto& rmObj = w.createObject("RoundManager");
        rmObj.addComponent<RoundManager>();
        auto& obj = w.createObject("GameManager");
        auto& roster = obj.addComponent<TornamentRoaster>();
        for (int i = 0; i < rosterSize; ++i) {
            const std::string name = "Opponent" + std::to_string(i);
            roster.tournamentModels.push_back(
                {[name](World& ww) -> GameObject& { return ww.createObject(name); }, name});
        }
        auto& gm = obj.addComponent<GameManager>();
        configure(gm);
        return gm;
    }
    // Hook for tests that set scene fields before the controller starts.
    virtual void configure(GameManager&) {}

    // Starts a controller and runs its first frame.
    GameManager& start() {
        world.beginBatch();
        GameManager& gm = build(world);
        world.endBatch();
        world.step(kFrame);
        return gm;
    }
    void runFor(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) world.step(kFrame);
    }
    GameManager& live() { return *GameManager::_theGamemanagerInstance; }
    int pref(const char* key) { return store.getInt(key); }

    MemoryPrefStore store;
    World world;
    int loads = 0;
    int rosterSize = 2;
};

}  // namespace zg::test
