#pragma once
// The engine's world: every scene object, the frame loop, clocks, input, random source, scenes
// and the systems stepped with the frame. Each thread has a current world (World::current()): the
// one last made on it, or the one stepping or running a handler there, or one a Scope names.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/WorldLocal.h"
#include "platform/WorldSystem.h"

namespace zg {

// Builds an object subtree (a prefab); returns its root.
using ObjectTemplate = std::function<GameObject&(World&)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // This thread's current world. A new world becomes current on the thread that makes it;
    // step(), every handler and a Scope make their world current for their length; the
    // destructor hands back to the world that was current before it, if that one still lives.
    static World& current();
    static World* currentOrNull();
    class Scope {
    public:
        explicit Scope(World& w);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        World* previous_;
    };

    // From now on the services installed while this world is current (preference store, audio,
    // haptics, leaderboard, notifications, HTTP, images, video, platform classes, application
    // settings) are its own, and the process's are no longer seen from it: a world that runs
    // beside others calls this before installing anything. Other worlds share the process's.
    void keepOwnServices() { ownServices_ = true; }
    bool ownsServices() const { return ownServices_; }

    Time& time() { return time_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    // A second stream for draws that only change looks (backdrop colours): they must not shift
    // the draws a rally replays from. Seeded alongside random() by whoever seeds the run.
    Random& cosmeticRandom() { return cosmeticRandom_; }
    SceneManager& scenes() { return scenes_; }

    // Objects.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Builds the template as one batch: the new components' Awake handlers run when it returns.
    GameObject& instantiate(const ObjectTemplate& t, GameObject* parent = nullptr);
    GameObject& instantiate(const ObjectTemplate& t, const glm::vec3& pos, const glm::quat& rot,
                            GameObject* parent = nullptr);
    // Deferred to the end of the frame (or `delay` scaled seconds later).
    void destroy(GameObject& obj, float delay = 0);
    void destroy(Component& c);
    // The object's root survives scene loads.
    void dontDestroyOnLoad(GameObject& obj);

    GameObject* find(std::string_view name) const;  // active only
    GameObject* findIncludingInactive(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;  // active only
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_)
            if (!o->destroyPending_ && (includeInactive || o->activeInHierarchy()))
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Every live Camera component in the order of objects(), then of their components; views
    // are asked for every frame, and a walk of every object found them too slowly.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    std::vector<GameObject*> roots() const;

    // Batches defer Awake of new components until the outermost batch ends, so a builder can
    // wire fields before any handler sees them.
    void beginBatch() { ++batchDepth_; }
    void endBatch();

    // One frame of the loop with `realDelta` seconds of real time.
    void step(double realDelta);

    // Application events, sent to every live component of active objects. Between a pause and
    // its resume step() runs no frame at all, as a phone stops a backgrounded game.
    void sendApplicationPause(bool paused);
    bool applicationPaused() const { return applicationPaused_; }
    void sendApplicationFocus(bool focused);
    void sendApplicationQuit();
    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }

    // Systems.
    template <class S, class... A>
    S& addSystem(A&&... args) {
        auto s = std::make_unique<S>(std::forward<A>(args)...);
        S& ref = *s;
        systemIndex_[typeid(S)] = s.get();
        indexInterface(ref);
        allSystems_.push_back(s.get());
        systems_.push_back(std::move(s));
        return ref;
    }
    // Registers a system the caller keeps alive longer than the world.
    template <class S>
    void attachSystem(S& s) {
        systemIndex_[typeid(S)] = &s;
        indexInterface(s);
        allSystems_.push_back(&s);
    }
    template <class S>
    S* system() const {
        auto it = systemIndex_.find(typeid(S));
        return it == systemIndex_.end() ? nullptr : static_cast<S*>(it->second);
    }

    // A system that names a SystemInterface base (e.g. Physics) is also found as that base.
    template <class S>
    void indexInterface(S& s) {
        if constexpr (requires { typename S::SystemInterface; })
            systemIndex_[typeid(typename S::SystemInterface)] =
                static_cast<typename S::SystemInterface*>(&s);
    }

    // Counts changes of parents, sibling order and names anywhere in the world, so a path
    // looked up once (an animation's targets) is known to hold until the count moves.
    unsigned long long hierarchyRevision() const { return hierarchyRevision_; }
    void noteHierarchyChanged() { ++hierarchyRevision_; }
    // Counts objects made and objects freed, so a list drawn from objects() (the autoplayer's
    // prompts) is known to hold, with hierarchyRevision(), until either moves.
    unsigned long long objectsRevision() const { return objectsRevision_; }

    // Runs one handler (a back end delivering contacts calls its handlers through this); an
    // exception is logged with the component and never escapes the frame.
    template <class F>
    void invoke(Component& c, const char* handler, F&& f) {
        Scope scope(*this);
        try {
            f();
        } catch (const std::exception& e) {
            reportHandlerError(c, handler, e.what());
        }
    }
    void forEachLiveComponent(const std::function<void(Component&)>& f);

private:
    // What scene objects and components tell their world; nothing else may.
    friend class GameObject;
    friend class Component;
    HandleRegistry& handles() { return handles_; }
    void registerComponent(Component& c);
    void onActiveChanged(GameObject& obj, bool nowActive);
    void onComponentEnabledChanged(Component& c);
    CoroutineId startCoroutine(Component& owner, Co routine);
    void stopCoroutine(Component& owner, CoroutineId id);
    void stopCoroutines(const Component* owner, const GameObject* object);

    struct Routine {
        CoroutineId id;
        Ref<Component> owner;
        const GameObject* object;
        Co::Handle handle;
        bool cancelled = false;
        bool running = false;
    };
    struct DelayedDestroy {
        Ref<GameObject> obj;
        double at;
    };

    void awake(Component& c);
    void enable(Component& c);
    void startDue();
    void applySceneLoad(int index);
    void destroyNow(GameObject& obj);
    void runDeferredDestroys();
    void sweep();
    void collectSubtree(GameObject& obj, blockpool::Vector<GameObject*>& out);
    void resumeRoutines();
    bool waitOver(const WaitState& w) const;
    void snapshot(const std::vector<Component*>& list);
    void reportHandlerError(Component& c, const char* handler, const char* what);
    friend void* worldlocal::slot(World&, int, const void*, void* (*)(const void*),
                                  void (*)(void*));
    friend void* worldlocal::spare(int, const void*, void* (*)(const void*), void (*)(void*));

    // First member: handles stay resolvable (to nothing) until every object is gone.
    HandleRegistry handles_{*this};
    struct LocalBox {
        void* value = nullptr;
        void (*destroy)(void*) = nullptr;
    };
    std::vector<LocalBox> locals_;  // by WorldLocal key; freed last
    Time time_;
    Input input_;
    Random random_;
    Random cosmeticRandom_{0x5eed};
    SceneManager scenes_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // sorted by execution order, then creation
    // Subsets of components_ in the same order, so each pass visits only what it may call:
    // those enabled and not yet started, and those whose type has the frame handler.
    std::vector<Component*> unstarted_;
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Camera*> cameras_;
    // The list a pass walks, copied so handlers may add components. Plain pointers: components
    // are freed only by sweep(), which waits while a pass runs.
    std::vector<Component*> snapshot_;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayed_;
    std::vector<Routine> routines_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::vector<WorldSystem*> allSystems_;
    std::unordered_map<std::type_index, void*> systemIndex_;
    int batchDepth_ = 0;
    int passDepth_ = 0;
    unsigned long long sequence_ = 0;
    unsigned long long objectSequence_ = 0;
    unsigned long long hierarchyRevision_ = 0;
    unsigned long long objectsRevision_ = 0;
    unsigned long long activityRevision_ = 1;  // active flags and parents (GameObject.h)
    CoroutineId nextRoutine_ = 1;
    bool needsSweep_ = false;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    bool applicationPaused_ = false;
    bool ownServices_ = false;
    uint32_t previousKey_ = 0;  // the world current before this one was made
};

}  // namespace zg
