#pragma once
// A world that opens one of the scenes between matches straight from saved keys, as the game
// builds it: the scene register, the language manager, the store and Bullet for the mounts.
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "localization/LocalizationBuilder.h"
#include "match/store/PrefKeys.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/PrefCommitSystem.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "platform/UiQuery.h"
#include "platform/World.h"
#include "platform/bullet/BulletPhysics.h"
#include "scenes/SceneRegistry.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefStore.h"
#include "support/TempDir.h"

namespace zg::test {

// The world box around what is drawn of an object and everything under it.
struct Box {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{-std::numeric_limits<float>::max()};
    bool empty() const { return min.x > max.x; }
};
inline void addMesh(Box& b, const MeshRenderer& m) {
    const glm::mat4 toWorld = m.meshToWorld();
    for (int c = 0; c < 8; ++c) {
        const glm::vec4 corner{c & 1 ? 0.5f : -0.5f, c & 2 ? 0.5f : -0.5f, c & 4 ? 0.5f : -0.5f,
                               1.0f};
        const glm::vec3 p{toWorld * corner};
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
}
inline Box drawnBox(GameObject& root) {
    Box b;
    for (MeshRenderer* m : root.getComponentsInChildren<MeshRenderer>())
        if (m->isDrawn()) addMesh(b, *m);
    return b;
}
inline bool overlap(const Box& a, const Box& b) {
    return !a.empty() && !b.empty() && glm::all(glm::lessThan(a.min, b.max)) &&
           glm::all(glm::lessThan(b.min, a.max));
}

class TournamentWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    TournamentWorld() : previousDataPath_(Application::dataPath()) {
        Application::setDataPath(dataDir_.path().string());
        world.addSystem<BulletPhysics>();
        world.addSystem<PrefCommitSystem>();
        ensureLocalizationManager(world);
        registerScenes(world.scenes());
    }
    ~TournamentWorld() { Application::setDataPath(previousDataPath_); }

    // The ladder keys as the match writes them, then the scene, built and started.
    void ladder(int position, int wins, int enemiesLeft = -1) {
        prefs::set(prefs::playerTournamentPosition, position);
        prefs::set(prefs::totalEnemiesToDefeat, enemiesLeft < 0 ? position - 1 : enemiesLeft);
        prefs::set(prefs::totalWins, wins);
        open(1);
    }
    void open(int scene) {
        world.scenes().loadScene(scene);
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    void wait(double seconds) { frames(static_cast<int>(seconds / kFrame + 0.5)); }
    int scene() { return world.scenes().activeSceneIndex(); }
    bool active(std::string_view name) const { return world.find(name) != nullptr; }
    bool click(std::string_view name) { return UiQuery::clickByName(world, name); }
    std::string text(std::string_view name) const {
        GameObject* o = world.findIncludingInactive(name);
        Text* t = o ? o->getComponent<Text>() : nullptr;
        return t ? t->plainText() : "<none>";
    }

    LogCapture log;  // before the world: the scenes' warnings are read by the tests
    ScopedPrefStore store;

private:
    std::string previousDataPath_;
    TempDir dataDir_;

public:
    World world;
};

}  // namespace zg::test
