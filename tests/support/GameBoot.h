#pragma once
// Boots the game headless for end-to-end tests: a fresh in-memory store, a fresh data folder (the
// consent record lives there), the scene register, optionally a physics back end, and scene 0
// loaded and started. Drives it like a player on the
// virtual clock (1/60 s frames): waits, taps, clicks controls by object name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ScopedPrefStore.h"
#include "TempDir.h"
#include "match/GameManager.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/PrefCommitSystem.h"
#include "platform/Text.h"
#include "platform/UiQuery.h"
#include "platform/World.h"
#include "scenes/SceneRegistry.h"

namespace zg::test {

class GameBoot {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    using Installer = std::function<void(World&)>;

    // `installPhysics` adds a physics system (e.g. BulletPhysics); `seed` seeds the random source.
    explicit GameBoot(const Installer& installPhysics = {}, unsigned seed = 1)
        : previousDataPath_(Application::dataPath()) {
        Application::setDataPath(dataDir_.path().string());
        world.random().seed(seed);
        if (installPhysics) installPhysics(world);
        world.addSystem<PrefCommitSystem>();
        registerScenes(world.scenes());
        world.scenes().loadScene(0);
        frames(2);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    void wait(double seconds) { frames(static_cast<int>(seconds / kFrame + 0.5)); }
    // Runs frames until an object named `name` is active; false after `maxSeconds`.
    bool until(std::string_view name, double maxSeconds = 60) {
        for (double t = 0; t < maxSeconds; t += kFrame) {
            if (active(name)) return true;
            world.step(kFrame);
        }
        return active(name);
    }
    bool active(std::string_view name) const { return world.find(name) != nullptr; }
    // Live objects named `name`, inactive ones included.
    int count(std::string_view name) const {
        int n = 0;
        std::vector<const Transform*> stack;
        for (GameObject* r : world.roots()) stack.push_back(&r->transform());
        while (!stack.empty()) {
            const Transform* t = stack.back();
            stack.pop_back();
            n += t->gameObject().name() == name && !t->gameObject().dead();
            for (const Transform* c : t->children()) stack.push_back(c);
        }
        return n;
    }
    // Presses the active, interactable control named `name`; false when there is none.
    bool click(std::string_view name) { return UiQuery::clickByName(world, name); }
    // A first start's consent, as a player gives it: age switch, Play, "I understand".
    bool acceptConsent() {
        if (!click("toggleAge")) return false;
        wait(0.5);
        return click("ClickedPlay") && click("ClickIUnderstand");
    }
    // Pointer down this frame, up the next, at the screen centre.
    void tap() {
        const glm::vec2 c = world.input().screenSize() * 0.5f;
        world.input().queuePointerDown(c);
        world.step(kFrame);
        world.input().queuePointerUp(c);
        world.step(kFrame);
    }
    std::string text(std::string_view name) {
        Text* t = UiQuery::findActiveText(world, name);
        return t ? t->plainText() : std::string("<none>");
    }
    int pref(const char* key) { return prefs.store.getInt(key); }
    GameManager* gm() const { return GameManager::_theGamemanagerInstance.get(); }
    int scene() { return world.scenes().activeSceneIndex(); }

    ~GameBoot() { Application::setDataPath(previousDataPath_); }

private:
    std::string previousDataPath_;
    TempDir dataDir_;

public:
    ScopedPrefStore prefs;
    World world;
};

}  // namespace zg::test
