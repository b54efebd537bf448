/*
 * Runs a world of objects and components: it creates them, calls their handlers in a fixed frame
 * order, resumes their coroutines and frees what was destroyed. One step applies a due scene load,
 * then runs the fixed steps, Start and Update, coroutines, LateUpdate, rendering and the deferred
 * destroys. Destruction has two stages: handlers run and things are marked dead first, and sweep
 * frees the memory later, when no pass is walking component pointers. Creation can be batched,
 * which holds Awake back until the outermost batch ends. A thread-local pointer names the current
 * world, and step and the application events set it for their duration.
 */
#include "platform/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "platform/Camera.h"
#include "platform/Log.h"

namespace zg {
namespace {
thread_local World* tCurrent = nullptr;
constinit std::atomic<int> gNextLocalKey{0};

// The log of a world that keeps its own services.
WorldLocal<Log::Target> gLogTargets;
// Gives the log target of the thread's current world, or null when there is no such world or it
// does not keep its own services.
Log::Target* worldLogTarget() {
    World* w = tCurrent;
    return w && w->ownsServices() ? &gLogTargets.in(*w) : nullptr;
}
// The variable exists only for its initialiser: the comma expression installs the hook during
// static initialisation and then yields true.
[[maybe_unused]] const bool gLogHooked = (Log::setWorldTargetHook(&worldLogTarget), true);

// Marks a pass over a snapshot of components, which sweep() must not free under it.
struct PassScope {
    // A count rather than a flag, because passes nest: an application event sent from inside a
    // handler opens a second pass, and leaving it must not end the outer one.
    int& depth;
    explicit PassScope(int& d) : depth(d) { ++depth; }
    ~PassScope() { --depth; }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;
};

// Equal orders keep creation order: a new component goes after every one of its order. A scene
// build adds hundreds in a row, mostly behind a short tail of later orders: that tail is searched
// first, on the order each component recorded, without touching the rest of the list.
void insertInOrder(std::vector<Component*>& list, Component& c, int order) {
    // Steps back from the end by 1, 2, 4 and so on until the element before `from` is not later,
    // then searches only that tail. With orders 0 0 0 5 5 and a new 0, `from` moves back one, then
    // two places, finds a 0 before it and stops; the new component lands before the first 5.
    const auto later = [](int o, Component* x) { return o < x->engineState().order; };
    auto from = list.end();
    for (std::ptrdiff_t step = 1; from != list.begin() && later(order, *(from - 1)); step *= 2)
        from = list.end() - std::min(step, list.end() - list.begin());
    list.insert(std::upper_bound(from, list.end(), order, later), &c);
}

// The start list is refilled out of creation order, so it orders by creation as well.
std::pair<int, unsigned long long> startKey(const Component* c) {
    return {c->engineState().order, c->engineState().sequence};
}
std::vector<Component*>::iterator after(std::vector<Component*>& list,
                                        std::pair<int, unsigned long long> key) {
    return std::upper_bound(list.begin(), list.end(), key,
                            [](const auto& k, Component* x) { return k < startKey(x); });
}

std::string typeName(const Component& c) {
    int status = 0;
    char* n = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && n ? n : typeid(c).name();
    std::free(n);
    return out;
}
}  // namespace

World::World() {
    // The enclosing world is remembered by key, not by pointer, and looked up again in the
    // destructor, since it may have gone by then.
    if (tCurrent) previousKey_ = tCurrent->handles_.key();
    tCurrent = this;
}

World::Scope::Scope(World& w) : previous_(tCurrent) { tCurrent = &w; }
World::Scope::~Scope() { tCurrent = previous_; }

namespace worldlocal {
// Relaxed order is enough: callers need only distinct numbers, and no other data is published
// through the counter.
int newKey() { return gNextLocalKey.fetch_add(1, std::memory_order_relaxed); }
World* current() { return tCurrent; }
bool ownServices(const World& w) { return w.ownsServices(); }
// Makes this world's value for the key on first request and stores its destroyer beside it, which
// ~World calls. The vector is indexed by key, so key 5 in an empty one grows it to six boxes, and
// the five below stay empty until asked for.
void* slot(World& w, int key, const void* self, void* (*make)(const void*),
           void (*destroy)(void*)) {
    if (static_cast<size_t>(key) >= w.locals_.size()) w.locals_.resize(key + 1);
    World::LocalBox& b = w.locals_[key];
    if (!b.value) b = {make(self), destroy};
    return b.value;
}
// The counterpart of slot() that needs no world: one set of values per thread, made on demand and
// destroyed when the thread ends.
void* spare(int key, const void* self, void* (*make)(const void*), void (*destroy)(void*)) {
    struct Spares {
        std::vector<World::LocalBox> boxes;
        ~Spares() {
            for (auto& b : boxes)
                if (b.value) b.destroy(b.value);
        }
    };
    thread_local Spares spares;
    if (static_cast<size_t>(key) >= spares.boxes.size()) spares.boxes.resize(key + 1);
    World::LocalBox& b = spares.boxes[key];
    if (!b.value) b = {make(self), destroy};
    return b.value;
}
}  // namespace worldlocal

World::~World() {
    World* const wasCurrent = tCurrent;
    // Handlers run during teardown look up the current world, so it has to be this one even if
    // another was current.
    tCurrent = this;
    // Objects go first so their destroy handlers still find the systems.
    for (GameObject* r : roots()) destroyNow(*r);
    sweep();
    // Destroying a coroutine's frame runs the destructors of its locals, so this is done while the
    // objects and systems still stand. Handles already destroyed by a cancel were set to null and
    // are skipped.
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    objects_.clear();
    systems_.clear();
    // Per-world values go last: the destroy handlers above still read them.
    for (size_t i = locals_.size(); i-- > 0;)
        if (locals_[i].value) locals_[i].destroy(locals_[i].value);
    locals_.clear();
    // If this world was the current one, the world that was current at its construction takes over
    // again; otherwise the caller's current world is put back untouched.
    tCurrent = wasCurrent == this ? HandleRegistry::worldOf(previousKey_) : wasCurrent;
}

World& World::current() {
    if (!tCurrent) {
        Log::error("no world is running");
        std::abort();
    }
    return *tCurrent;
}

World* World::currentOrNull() { return tCurrent; }

// The list owns objects through pointers, so the returned reference stays valid when the list
// grows. The revision is raised so that anything caching the list can tell it has changed; sweep
// raises it on removal.
GameObject& World::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& obj = *objects_.back();
    obj.sequence_ = ++objectSequence_;
    ++objectsRevision_;
    if (parent) obj.transform().attachNew(parent->transform(), EngineKey{});
    return obj;
}

GameObject& World::instantiate(const ObjectTemplate& t, GameObject* parent) {
    // Batching holds back Awake until the parent is attached, so handlers see the final hierarchy.
    // The catch must also end the batch, or the depth would stay raised and no later Awake would
    // run.
    beginBatch();
    GameObject* root = nullptr;
    try {
        root = &t(*this);
        if (parent) root->transform().setParent(&parent->transform(), false);
    } catch (...) {
        endBatch();
        throw;
    }
    endBatch();
    return *root;
}

GameObject& World::instantiate(const ObjectTemplate& t, const glm::vec3& pos, const glm::quat& rot,
                               GameObject* parent) {
    beginBatch();
    GameObject* root = nullptr;
    try {
        root = &t(*this);
        if (parent) root->transform().setParent(&parent->transform(), false);
        // The pose is set after parenting and before the batch ends, so Awake already finds the
        // object in place.
        root->transform().setPosition(pos);
        root->transform().setRotation(rot);
    } catch (...) {
        endBatch();
        throw;
    }
    endBatch();
    return *root;
}

// Only queues the object; its handlers run at the end of the step. A delay counts in game time,
// and a delayed request does not set the pending flag, so an immediate destroy can still overtake
// it. The weak reference then comes up empty when the delay runs out.
void World::destroy(GameObject& obj, float delay) {
    if (obj.dead_) return;
    if (delay > 0) {
        delayed_.push_back({Ref<GameObject>(obj), time_.time() + delay});
        return;
    }
    if (obj.destroyPending_) return;
    obj.destroyPending_ = true;
    destroyQueue_.emplace_back(obj);
}

// There is no pending flag here, so one component may be queued twice; runDeferredDestroys skips
// the second entry because the first marked it destroyed.
void World::destroy(Component& c) {
    if (c.engineState(EngineKey{}).destroyed) return;
    componentDestroyQueue_.emplace_back(c);
}

void World::dontDestroyOnLoad(GameObject& obj) {
    // The mark goes on the root because applySceneLoad looks at roots only; the whole tree around
    // `obj` therefore survives.
    obj.transform().root().gameObject().surviveLoads_ = true;
}

GameObject* World::find(std::string_view name) const {
    // Dead objects stay in the list until the next sweep, so every lookup has to test for them.
    // The first match in creation order wins.
    for (auto& o : objects_)
        if (!o->dead_ && o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* World::findIncludingInactive(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->dead_ && o->name() == name) return o.get();
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->dead_ && o->tag() == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->dead_ && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

// Returns a separate list, so callers can destroy the roots while walking it.
std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->dead_ && !o->transform().parent()) out.push_back(o.get());
    return out;
}

void World::endBatch() {
    // Only the outermost batch wakes anything; inner ones just lower the depth.
    if (--batchDepth_ > 0) return;
    batchDepth_ = 0;
    // Awake handlers may create more components; those run in this same pass.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i].get();
        if (c && !c->engineState(EngineKey{}).destroyed && c->gameObject().activeInHierarchy())
            awake(*c);
    }
    pendingAwake_.clear();
}

void World::registerComponent(Component& c) {
    c.engineState(EngineKey{}).sequence = ++sequence_;
    // The order is asked for once and recorded; the lists are sorted by the recorded value, so a
    // component whose answer changes later does not move.
    const int order = c.executionOrder();
    c.engineState(EngineKey{}).order = order;
    insertInOrder(components_, c, order);
    const unsigned handlers = c.engineState(EngineKey{}).frameHandlers;
    if (handlers & kFixedUpdateHandler) insertInOrder(fixedUpdaters_, c, order);
    if (handlers & kUpdateHandler) insertInOrder(updaters_, c, order);
    if (handlers & kLateUpdateHandler) insertInOrder(lateUpdaters_, c, order);
    if (c.engineState(EngineKey{}).camera) {
        // Objects' order first: a camera added later to an older object goes before newer ones.
        auto* cam = static_cast<Camera*>(&c);
        // Keys compare as pairs of object and component sequence: component 9 on object 2 goes
        // before component 5 on object 3, because (2, 9) is less than (3, 5).
        auto pos =
            std::upper_bound(cameras_.begin(), cameras_.end(), cam, [](Camera* a, Camera* b) {
                const auto ka =
                    std::pair(a->gameObject().sequence_, a->engineState(EngineKey{}).sequence);
                const auto kb =
                    std::pair(b->gameObject().sequence_, b->engineState(EngineKey{}).sequence);
                return ka < kb;
            });
        cameras_.insert(pos, cam);
    }
    // A component on an inactive object gets no Awake now; onActiveChanged gives it when the
    // object is first shown.
    if (!c.gameObject().activeInHierarchy()) return;
    if (batchDepth_ > 0)
        pendingAwake_.emplace_back(c);
    else
        awake(c);
}

void World::awake(Component& c) {
    auto& st = c.engineState(EngineKey{});
    if (st.awoken) return;
    // Set before the handler, so that an Awake which toggles its own object does not come back in
    // here and run twice.
    st.awoken = true;
    invoke(c, "Awake", [&] { c.Awake(); });
    // Tested after Awake because the handler may have disabled the component, hidden the object or
    // already caused OnEnable. Awake itself runs even for a disabled component.
    if (c.enabled() && !st.enabledCalled && !st.destroyed && c.gameObject().activeInHierarchy()) {
        enable(c);
    }
}

void World::enable(Component& c) {
    auto& st = c.engineState(EngineKey{});
    st.enabledCalled = true;
    // Only an enabled component on an active object can start, and it becomes one here.
    if (!st.started && !st.startListed) {
        st.startListed = true;
        unstarted_.insert(after(unstarted_, startKey(&c)), &c);
    }
    invoke(c, "OnEnable", [&] { c.OnEnable(); });
}

void World::collectSubtree(GameObject& obj, blockpool::Vector<GameObject*>& out) {
    out.push_back(&obj);
    for (Transform* t : obj.transform().children()) collectSubtree(t->gameObject(), out);
}

void World::onActiveChanged(GameObject& root, bool nowActive) {
    // Objects of the subtree whose own flags let the change through, gathered first because
    // handlers may change the hierarchy.
    blockpool::Vector<Ref<GameObject>> affected;
    blockpool::Vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // A child that is itself switched off was inactive before and stays so, hence it and
        // everything below it are left out. The root is exempt because its own flag is what
        // changed.
        if (o != &root && !o->activeSelf()) continue;
        affected.emplace_back(o);
        auto& ch = o->transform().children();
        // Pushed in reverse so that the stack hands the children back first to last, giving
        // parent-first hierarchy order.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    for (auto& ref : affected) {
        GameObject* o = ref.get();
        if (!o || o->dead_) continue;
        if (nowActive) {
            // A handler run earlier in this loop may have hidden the object again.
            if (!o->activeInHierarchy()) continue;
            blockpool::Vector<Ref<Component>> comps;
            for (auto& c : o->components()) comps.emplace_back(c.get());
            for (auto& cr : comps) {
                Component* c = cr.get();
                if (!c || c->engineState(EngineKey{}).destroyed) continue;
                auto& st = c->engineState(EngineKey{});
                if (!st.awoken) {
                    if (batchDepth_ > 0)
                        pendingAwake_.emplace_back(*c);
                    else
                        awake(*c);
                } else if (c->enabled() && !st.enabledCalled) {
                    enable(*c);
                }
            }
        } else {
            // An object hidden while its scene is built has no enabled component yet: no
            // handler can run, so it needs no copy of its list.
            const bool anyEnabled =
                std::any_of(o->components().begin(), o->components().end(),
                            [](auto& c) { return c->engineState(EngineKey{}).enabledCalled; });
            if (anyEnabled) {
                blockpool::Vector<Ref<Component>> comps;
                for (auto& c : o->components()) comps.emplace_back(c.get());
                for (auto& cr : comps) {
                    Component* c = cr.get();
                    // Checked again for each component, as an earlier OnDisable may already have
                    // switched this one off.
                    if (!c || !c->engineState(EngineKey{}).enabledCalled) continue;
                    c->engineState(EngineKey{}).enabledCalled = false;
                    invoke(*c, "OnDisable", [&] { c->OnDisable(); });
                }
            }
            // Coroutines are tied to the object being active, so they end here even when none of
            // its components was enabled; showing the object again does not bring them back.
            stopCoroutines(nullptr, o);
        }
    }
}

// Before Awake, or on an inactive object, the flag change has no immediate effect: awake and
// onActiveChanged read it when their turn comes. Disabling a component does not stop its
// coroutines here, unlike hiding its object.
void World::onComponentEnabledChanged(Component& c) {
    auto& st = c.engineState(EngineKey{});
    if (!st.awoken || st.destroyed || !c.gameObject().activeInHierarchy()) return;
    if (c.enabled() && !st.enabledCalled) {
        enable(c);
    } else if (!c.enabled() && st.enabledCalled) {
        st.enabledCalled = false;
        invoke(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

// Returns 0 when nothing was scheduled, either because the routine has already finished or because
// its owner cannot run it. Otherwise release() hands the coroutine frame to routines_, and this
// class must destroy it.
CoroutineId World::startCoroutine(Component& owner, Co routine) {
    if (routine.done()) return 0;
    if (!owner.gameObject().activeInHierarchy() || owner.engineState(EngineKey{}).destroyed) {
        Log::warning(
            cat("timed sequence not started: \"", owner.gameObject().name(), "\" is inactive"));
        return 0;
    }
    const CoroutineId id = nextRoutine_++;
    routines_.push_back({id, Ref<Component>(owner), &owner.gameObject(), routine.release()});
    return id;
}

// The entry is only marked, not erased, because resumeRoutines may be walking the vector by index;
// the erase at the end of that walk removes it. The id must belong to `owner`, or nothing happens.
void World::stopCoroutine(Component& owner, CoroutineId id) {
    for (auto& r : routines_) {
        if (r.id != id || r.owner.id() != owner.id() || r.cancelled) continue;
        r.cancelled = true;
        if (!r.running && r.handle) {
            r.handle.destroy();
            r.handle = {};
        }
    }
}

void World::stopCoroutines(const Component* owner, const GameObject* object) {
    for (auto& r : routines_) {
        if (r.cancelled) continue;
        const bool match = (owner && r.owner.id() == owner->id()) || (object && r.object == object);
        if (!match) continue;
        r.cancelled = true;
        // A routine that stops itself is destroyed once it has suspended.
        if (!r.running && r.handle) {
            r.handle.destroy();
            r.handle = {};
        }
    }
}

bool World::waitOver(const WaitState& w) const {
    if (time_.frameCount() <= w.frame) return false;  // never in the frame it suspended
    switch (w.kind) {
        case WaitKind::ScaledSeconds:
            // The small margin absorbs rounding in summed frame times: ten steps of 0.1 add up to
            // 0.9999999999999999 in doubles, and a wait until 1.0 still ends there.
            return time_.time() + 1e-9 >= w.until;
        case WaitKind::RealSeconds:
            return time_.realtimeSinceStartup() + 1e-9 >= w.until;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Until:
            // An empty predicate counts as fulfilled. One that throws is caught in resumeRoutines,
            // which cancels that routine alone.
            return !w.predicate || w.predicate();
        case WaitKind::None:
            return true;
    }
    return true;
}

void World::resumeRoutines() {
    for (size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].cancelled) continue;
        if (!routines_[i].owner) {
            routines_[i].cancelled = true;
            continue;
        }
        // The handle is copied because resuming may start new routines and move the vector's
        // storage. Routines added that way are reached by this same walk, but the frame test in
        // waitOver holds back those that suspended in this frame.
        Co::Handle h = routines_[i].handle;
        bool over = false;
        try {
            over = waitOver(h.promise().wait);
        } catch (const std::exception& e) {
            Log::error(cat("timed sequence wait failed: ", e.what()));
            routines_[i].cancelled = true;
            continue;
        }
        if (!over) continue;
        routines_[i].running = true;
        h.resume();
        Routine& r = routines_[i];  // the vector may have grown
        r.running = false;
        if (h.done()) r.cancelled = true;
    }
    std::erase_if(routines_, [](Routine& r) {
        if (!r.cancelled) return false;
        if (r.handle) r.handle.destroy();
        return true;
    });
}

// A component registered by a handler goes into the list, not into this copy, so its first call
// comes with the next pass. The buffer is kept between passes to reuse its storage.
void World::snapshot(const std::vector<Component*>& list) {
    snapshot_.assign(list.begin(), list.end());
}

void World::step(double realDelta) {
    Scope scope(*this);
    // While paused the clock stands still and no component handler, coroutine or queued destroy
    // runs; the systems get only their background call.
    if (applicationPaused_) {
        for (WorldSystem* s : allSystems_) s->background(*this);
        return;
    }
    if (auto due = scenes_.takeDueLoad()) applySceneLoad(*due);
    time_.beginFrame(realDelta);
    for (WorldSystem* s : allSystems_) s->beginFrame(*this);

    // The cap limits how many fixed steps a long frame can demand. What is left over carries to
    // the next frame: with a fixed step of, say, 0.02, an accumulated 0.05 gives two steps and
    // keeps 0.01.
    fixedAccumulator_ =
        std::min<double>(fixedAccumulator_ + time_.deltaTime(), Time::kMaximumDeltaTime);
    while (fixedAccumulator_ + 1e-7 >= Time::kFixedDeltaTime) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        time_.setInFixedStep(true);
        {
            PassScope pass(passDepth_);
            snapshot(fixedUpdaters_);
            for (Component* c : snapshot_)
                if (c->engineState(EngineKey{}).started && c->isActiveAndEnabled())
                    invoke(*c, "FixedUpdate", [&] { c->FixedUpdate(); });
        }
        {
            // Contact reports walk components by pointer too.
            PassScope pass(passDepth_);
            for (WorldSystem* s : allSystems_) s->fixedStep(*this, Time::kFixedDeltaTime);
        }
        time_.advanceFixed();
        time_.setInFixedStep(false);
    }

    input_.snapshot();

    {
        PassScope pass(passDepth_);
        // Start runs before the Update list is copied and walked, so a component started now also
        // gets its Update in this frame. FixedUpdate demands a started component too, so its first
        // one can come only in a later frame.
        startDue();
        snapshot(updaters_);
        for (Component* c : snapshot_)
            if (c->engineState(EngineKey{}).started && c->isActiveAndEnabled())
                invoke(*c, "Update", [&] { c->Update(); });
    }

    resumeRoutines();

    {
        PassScope pass(passDepth_);
        snapshot(lateUpdaters_);
        for (Component* c : snapshot_)
            if (c->engineState(EngineKey{}).started && c->isActiveAndEnabled())
                invoke(*c, "LateUpdate", [&] { c->LateUpdate(); });
    }

    for (WorldSystem* s : allSystems_) s->render(*this);

    // Runs before the deferred destroys, so an object whose delay ends in this frame also goes in
    // this frame, after rendering.
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (time_.time() + 1e-9 >= it->at) {
            if (GameObject* o = it->obj.get()) destroy(*o);
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    runDeferredDestroys();
    for (WorldSystem* s : allSystems_) s->endFrame(*this);
}

void World::startDue() {
    // As if walking a copy of the list taken now: a component made startable by an earlier
    // Start still starts in this pass when it comes later in the order; one added meanwhile
    // waits for the next frame.
    const unsigned long long lastBefore = sequence_;
    for (size_t i = 0; i < unstarted_.size();) {
        Component* c = unstarted_[i];
        auto& st = c->engineState(EngineKey{});
        if (st.sequence > lastBefore || st.started || !st.awoken || !c->isActiveAndEnabled()) {
            ++i;
            continue;
        }
        st.started = true;
        // The key is taken before the handler and the position is found again from it, because
        // Start may insert components anywhere in the list. If one goes in at the front while
        // index 3 runs, this component moves to 4 and the walk goes on at 5; a plain increment
        // would look at it again.
        const auto key = startKey(c);
        invoke(*c, "Start", [&] { c->Start(); });
        i = static_cast<size_t>(after(unstarted_, key) - unstarted_.begin());
    }
    // Those that cannot start now come back with their next OnEnable.
    std::erase_if(unstarted_, [](Component* c) {
        auto& st = c->engineState(EngineKey{});
        if (!st.started && !st.destroyed && (st.enabledCalled || c->isActiveAndEnabled()))
            return false;
        st.startListed = false;
        return true;
    });
}

void World::runDeferredDestroys() {
    // Handlers may queue further destroys, so this repeats until both queues stay empty. Each
    // queue is moved out first, so that those additions go into a fresh vector and not the one
    // being walked. Objects go first; their components are then marked destroyed and skipped
    // below.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objs)
            if (GameObject* o = ref.get(); o && !o->dead_) destroyNow(*o);
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c || c->engineState(EngineKey{}).destroyed) continue;
            auto& st = c->engineState(EngineKey{});
            if (st.enabledCalled) {
                st.enabledCalled = false;
                invoke(*c, "OnDisable", [&] { c->OnDisable(); });
            }
            if (st.awoken) invoke(*c, "OnDestroy", [&] { c->OnDestroy(); });
            stopCoroutines(c, nullptr);
            st.destroyed = true;
            needsSweep_ = true;
        }
    }
    sweep();
}

// Runs OnDisable over the whole subtree before the first OnDestroy, so no component is torn down
// while another in the tree still counts as enabled. Nothing is freed here: the objects are marked
// dead and remain readable until sweep.
void World::destroyNow(GameObject& obj) {
    if (obj.dead_) return;
    blockpool::Vector<GameObject*> subtree;
    collectSubtree(obj, subtree);
    if (obj.activeInHierarchy()) {
        for (GameObject* o : subtree) {
            if (!o->activeInHierarchy()) continue;
            for (auto& c : o->components()) {
                if (!c->engineState(EngineKey{}).enabledCalled ||
                    c->engineState(EngineKey{}).destroyed)
                    continue;
                c->engineState(EngineKey{}).enabledCalled = false;
                invoke(*c, "OnDisable", [&] { c->OnDisable(); });
            }
        }
    }
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            if (c.engineState(EngineKey{}).awoken && !c.engineState(EngineKey{}).destroyed)
                invoke(c, "OnDestroy", [&] { c.OnDestroy(); });
            c.engineState(EngineKey{}).destroyed = true;
        }
        stopCoroutines(nullptr, o);
        o->dead_ = true;
        o->destroyPending_ = true;
    }
    // Only the top is unlinked, so a living parent no longer lists it; links inside the dead
    // subtree stay as they are.
    obj.transform().detachFromParent();
    needsSweep_ = true;
}

void World::sweep() {
    if (!needsSweep_) return;
    // needsSweep_ stays set on this return, so a later sweep outside the pass does the work.
    if (passDepth_ > 0) {  // a frame stepped from inside a handler: free nothing under the pass
        Log::error("objects destroyed inside a frame pass are freed after it");
        return;
    }
    needsSweep_ = false;
    // Raw pointers leave every list before the components behind them are freed below; one left
    // behind would dangle in the next pass.
    const auto destroyed = [](Component* c) { return c->engineState(EngineKey{}).destroyed; };
    std::erase_if(components_, destroyed);
    std::erase_if(unstarted_, destroyed);
    std::erase_if(fixedUpdaters_, destroyed);
    std::erase_if(updaters_, destroyed);
    std::erase_if(lateUpdaters_, destroyed);
    std::erase_if(cameras_, destroyed);
    std::erase_if(pendingAwake_, [](const Ref<Component>& r) {
        return !r || r->engineState(EngineKey{}).destroyed;
    });
    for (auto& o : objects_)
        if (!o->dead_) o->dropDestroyedComponents();
    // Children are deleted with their roots' sweep in one pass; clear links first so no
    // destructor walks a freed parent.
    for (auto& o : objects_) {
        if (!o->dead_) continue;
        const auto& children = o->transform().children();
        // A whole dead subtree (the usual case) has no child to unlink.
        if (std::none_of(children.begin(), children.end(),
                         [](Transform* t) { return !t->gameObject().dead_; }))
            continue;
        // Walks a copy because detaching changes the child list. A living child under a dead
        // parent can arise when a handler attaches one after destroyNow has gathered the subtree.
        for (Transform* t : blockpool::Vector<Transform*>(children.begin(), children.end()))
            if (!t->gameObject().dead_) t->detachFromParent();
    }
    if (std::erase_if(objects_, [](auto& o) { return o->dead_; }) > 0) ++objectsRevision_;
}

void World::applySceneLoad(int index) {
    const SceneManager::Builder* b = scenes_.builder(index);
    if (!b) return;
    for (GameObject* r : roots())
        if (!r->surviveLoads_) destroyNow(*r);
    destroyQueue_.clear();
    // The old scene is freed before the builder runs, so lookups made while building cannot meet
    // it and both scenes are not held in memory at once, survivors aside.
    sweep();
    scenes_.setActive(index);
    // The batch keeps Awake back until the whole scene is built, so handlers can find objects
    // created after their own. If the builder throws, the error is logged, the part already built
    // is woken and the load is still announced.
    beginBatch();
    try {
        (*b)(*this);
    } catch (const std::exception& e) {
        Log::error(cat("building scene ", index, " failed: ", e.what()));
    }
    endBatch();
    scenes_.notifyLoaded(index);
}

void World::forEachLiveComponent(const std::function<void(Component&)>& f) {
    // Its own copy: an application event may arrive while a frame pass walks snapshot_.
    const std::vector<Component*> live = components_;
    PassScope pass(passDepth_);
    // Disabled components are included: having had Awake and being on an active object is enough.
    for (Component* c : live)
        if (c->engineState(EngineKey{}).awoken && c->gameObject().activeInHierarchy()) f(*c);
}

void World::sendApplicationPause(bool paused) {
    Scope scope(*this);
    applicationPaused_ = paused;
    // Systems resume before the components hear of it and pause after them, so component handlers
    // run while the systems are up in both directions.
    if (!paused)
        for (WorldSystem* s : allSystems_) s->applicationPause(*this, paused);
    forEachLiveComponent([&](Component& c) {
        invoke(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
    if (paused)
        for (WorldSystem* s : allSystems_) s->applicationPause(*this, paused);
}

void World::sendApplicationFocus(bool focused) {
    Scope scope(*this);
    forEachLiveComponent([&](Component& c) {
        invoke(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); });
    });
}

void World::sendApplicationQuit() {
    Scope scope(*this);
    forEachLiveComponent(
        [&](Component& c) { invoke(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

void World::reportHandlerError(Component& c, const char* handler, const char* what) {
    Log::error(cat(handler, " of ", typeName(c), " on \"", c.gameObject().name(), "\": ", what));
}

}  // namespace zg
