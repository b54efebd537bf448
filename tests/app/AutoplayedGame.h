#pragma once
// The real game set up in-process as the executable sets it up headless (store, services, the
// desktop SDK, every scene) in a fresh data folder, for runs the autoplayer plays. Collects the
// error lines logged while it lives. One at a time, unless each keeps its own services (then any
// number side by side, each stepped on one thread at a time).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "match/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Rigidbody.h"
#include "platform/World.h"
#include "support/TempDir.h"

namespace zg::test {

class AutoplayedGame {
public:
    explicit AutoplayedGame(uint32_t seed, int level = -1, bool ownServices = false) {
        auto sink = [this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        };
        if (!ownServices) previousSink_ = Log::setSink(sink);
        app::Options o;
        o.headless = true;
        o.seed = seed;
        o.dataDir = (dir_ / "data").string();
        setup_ = std::make_unique<app::GameSetup>(o, true, ownServices);
        World::Scope scope(world());
        if (ownServices) Log::setSink(sink);  // the world's own log
        ownServices_ = ownServices;
        setup_->registerGameScenes();
        if (level >= 0) PlayerPrefs::SetInt("hardnessLevel", level);
        world().scenes().loadScene(0);
    }
    ~AutoplayedGame() {
        {
            World::Scope scope(world());
            setup_->shutdown();
        }
        setup_.reset();
        if (!ownServices_) Log::setSink(std::move(previousSink_));
    }
    AutoplayedGame(const AutoplayedGame&) = delete;
    AutoplayedGame& operator=(const AutoplayedGame&) = delete;

    World& world() const { return setup_->world(); }
    void step() { world().step(1.0 / 60.0); }

    // A digest of where the ball and both characters are, bit for bit; 0 without a live match.
    uint64_t stateHash() const {
        World::Scope scope(world());
        GameManager* gm = GameManager::_theGamemanagerInstance.get();
        if (!gm) return 0;
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](const float* f, int n) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(f);
            for (size_t i = 0; i < n * sizeof(float); ++i) h = (h ^ bytes[i]) * 1099511628211ull;
        };
        auto object = [&](const GameObject* o) {
            if (!o) return;
            const glm::vec3 p = o->transform().position();
            const glm::quat q = o->transform().rotation();
            const float f[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
            mix(f, 7);
        };
        object(gm->ballObject.get());
        object(gm->playerParentObject.get());
        object(gm->enemyObject.get());
        if (const Rigidbody* ball = gm->ballRB.get()) {
            const glm::vec3 v = ball->velocity();
            const float f[3] = {v.x, v.y, v.z};
            mix(f, 3);
        }
        return h;
    }

    std::vector<std::string> errors;

private:
    TempDir dir_;
    Log::Sink previousSink_;
    bool ownServices_ = false;
    std::unique_ptr<app::GameSetup> setup_;
};

}  // namespace zg::test
