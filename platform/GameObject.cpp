/*
 * Keeps an object's active state, parent changes and component list in step with its world.
 * Activity is cached per object against a revision counter in the world, so changes bump the
 * counter before the world is told. Components enter through adopt and leave through
 * dropDestroyedComponents.
 */
#include "platform/GameObject.h"

#include "platform/Component.h"
#include "platform/World.h"

namespace zg {

GameObject::GameObject(World& world, std::string name)
    : world_(world),
      name_(std::move(name)),
      activityClock_(&world.activityRevision_),
      transform_(*this) {
    enroll(world.handles());
}

GameObject::~GameObject() = default;

void GameObject::setName(std::string n) {
    name_ = std::move(n);
    world_.noteHierarchyChanged();  // paths name objects
}

// Asks the parent, which may in turn ask its own, then stores the result with the counter value it
// belongs to.
bool GameObject::computeActiveInHierarchy() const {
    const Transform* p = transform_.parent();
    activeCached_ = activeSelf_ && (!p || p->gameObject().activeInHierarchy());
    activeRevision_ = *activityClock_;
    return activeCached_;
}

void GameObject::noteActivityChanged() { ++world_.activityRevision_; }

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    const bool parentActive =
        !transform_.parent() || transform_.parent()->gameObject().activeInHierarchy();
    activeSelf_ = active;
    noteActivityChanged();
    // Below an inactive parent the effective state stays inactive either way, so the world is not
    // told.
    if (parentActive) world_.onActiveChanged(*this, active);
}

void GameObject::onParentChanged(bool wasActiveInHierarchy) {
    const bool now = activeInHierarchy();
    if (now != wasActiveInHierarchy) world_.onActiveChanged(*this, now);
}

unsigned detail::nextComponentTypeSlot() {
    static std::atomic<unsigned> next{0};
    // Relaxed order is enough, as the callers need only distinct numbers.
    return next.fetch_add(1, std::memory_order_relaxed);
}

void GameObject::adopt(std::unique_ptr<Component> c, unsigned frameHandlers, bool camera,
                       unsigned slot) {
    c->attach(*this);
    c->enroll(world_.handles());
    c->engineState(EngineKey{}).castSlot = slot;
    c->engineState(EngineKey{}).frameHandlers = frameHandlers;
    c->engineState(EngineKey{}).camera = camera;
    handlerBits_ |= frameHandlers;
    // Taken before the move, which leaves c empty.
    Component& ref = *c;
    components_.push_back(std::move(c));
    constexpr unsigned kContactHandlers = kTriggerEnterHandler | kTriggerStayHandler |
                                          kTriggerExitHandler | kCollisionEnterHandler |
                                          kCollisionStayHandler | kCollisionExitHandler;
    if (frameHandlers & kContactHandlers) contactReceivers_.push_back({&ref, frameHandlers});
    // Comes last, so the world receives a component that already has its owner, handle, flags and
    // place in the list.
    world_.registerComponent(ref);
}

void GameObject::dropDestroyedComponents() {
    const auto destroyed = [](const Component* c) { return c->engineState().destroyed; };
    // The receivers hold plain pointers to the components, so they go first; the other way round
    // the test would read freed objects.
    std::erase_if(contactReceivers_,
                  [&](const ContactReceiver& r) { return destroyed(r.component); });
    std::erase_if(components_, [&](auto& c) { return destroyed(c.get()); });
}

}  // namespace zg
