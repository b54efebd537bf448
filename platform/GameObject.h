#pragma once
// A scene object: name, tag, active flag, transform and components. Owned by the World;
// reached elsewhere through Ref<GameObject>, which reads empty once the object is destroyed.
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Handle.h"
#include "platform/Transform.h"

namespace zg {

class Camera;
class Component;
class World;

// Which per-frame and contact handlers a component type overrides, so the frame loop's passes
// and the physics reports visit only the components that have one
// (Component::State::frameHandlers).
enum FrameHandler : unsigned {
    kFixedUpdateHandler = 1u << 0,
    kUpdateHandler = 1u << 1,
    kLateUpdateHandler = 1u << 2,
    kTriggerEnterHandler = 1u << 3,
    kTriggerStayHandler = 1u << 4,
    kTriggerExitHandler = 1u << 5,
    kCollisionEnterHandler = 1u << 6,
    kCollisionStayHandler = 1u << 7,
    kCollisionExitHandler = 1u << 8,
    kAllFrameHandlers = (1u << 9) - 1,
};

class Collider;
struct Collision;

// Sets `bit` when T (or a base between it and Component) overrides the handler `member`, whose
// type in Component is `Handler`; a handler T does not let us name (a private override) counts too.
#define ZG_HANDLER_BIT(T, member, Handler, bit)                        \
    if constexpr (!requires { &T::member; })                           \
        bits |= bit;                                                   \
    else if constexpr (!std::is_same_v<decltype(&T::member), Handler>) \
        bits |= bit;

// The FrameHandler bits of component type T.
template <class T>
constexpr unsigned frameHandlersOf() {
    using Frame = void (Component::*)();
    using Trigger = void (Component::*)(Collider&);
    using Contact = void (Component::*)(const Collision&);
    unsigned bits = 0;
    ZG_HANDLER_BIT(T, FixedUpdate, Frame, kFixedUpdateHandler)
    ZG_HANDLER_BIT(T, Update, Frame, kUpdateHandler)
    ZG_HANDLER_BIT(T, LateUpdate, Frame, kLateUpdateHandler)
    ZG_HANDLER_BIT(T, OnTriggerEnter, Trigger, kTriggerEnterHandler)
    ZG_HANDLER_BIT(T, OnTriggerStay, Trigger, kTriggerStayHandler)
    ZG_HANDLER_BIT(T, OnTriggerExit, Trigger, kTriggerExitHandler)
    ZG_HANDLER_BIT(T, OnCollisionEnter, Contact, kCollisionEnterHandler)
    ZG_HANDLER_BIT(T, OnCollisionStay, Contact, kCollisionStayHandler)
    ZG_HANDLER_BIT(T, OnCollisionExit, Contact, kCollisionExitHandler)
    return bits;
}
#undef ZG_HANDLER_BIT

namespace detail {
// Every concrete component type gets a small number the first time one is added, so a look-up
// by type remembers per concrete type whether it is a T and where its T part sits, instead of
// asking dynamic_cast (a walk of the type's bases with name compares) on every call.
inline constexpr unsigned kCastSlots = 1024;
unsigned nextComponentTypeSlot();
template <class T>
unsigned componentTypeSlot() {
    static const unsigned slot = nextComponentTypeSlot();
    return slot;
}
// Defined in Component.h, which every caller with a complete T has included.
inline unsigned castSlot(const Component& c);
inline bool dying(const Component& c);

template <class T>
T* componentAs(Component* c) {
    const unsigned slot = castSlot(*c);
    if (slot >= kCastSlots) return dynamic_cast<T*>(c);
    // 0: not asked yet; 1: not a T; otherwise 4 x the offset of the T part, plus 2. The same
    // answer whichever thread asks first, so relaxed order is enough.
    static std::atomic<std::ptrdiff_t> known[kCastSlots];
    std::ptrdiff_t k = known[slot].load(std::memory_order_relaxed);
    if (k == 0) {
        T* t = dynamic_cast<T*>(c);
        k = t ? (reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c)) * 4 + 2 : 1;
        known[slot].store(k, std::memory_order_relaxed);
    }
    return k == 1 ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + (k - 2) / 4);
}
}  // namespace detail

class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    void setName(std::string n);
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Asked by every pass for every component: the answer is kept until any object's active
    // flag or parent changes (the world's activity count).
    bool activeInHierarchy() const {
        return activeRevision_ == *activityClock_ ? activeCached_ : computeActiveInHierarchy();
    }
    void setActive(bool active);

    // Adds a component; its Awake runs now when the object is active (or when a batch ends).
    template <class T, class... A>
    T& addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        adopt(std::move(c), frameHandlersOf<T>(), std::is_base_of_v<Camera, T>,
              detail::componentTypeSlot<T>());
        return ref;
    }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = detail::componentAs<T>(c.get()); t && !detail::dying(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = detail::componentAs<T>(c.get()); t && !detail::dying(*c))
                out.push_back(t);
        return out;
    }
    // Searches this object and its descendants, depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }

    using ComponentList =
        std::vector<std::unique_ptr<Component>, blockpool::Allocator<std::unique_ptr<Component>>>;
    const ComponentList& components() const { return components_; }
    // The FrameHandler bits of every component it has had: a report no component here can
    // take skips the object. Never cleared, so a removed component at worst costs a look.
    unsigned handlerBits() const { return handlerBits_; }
    // Its components whose type overrides a trigger or collision handler, in component order,
    // with their FrameHandler bits: what a contact report walks instead of every component.
    struct ContactReceiver {
        Component* component;
        unsigned handlers;
    };
    using ContactReceiverList = std::vector<ContactReceiver, blockpool::Allocator<ContactReceiver>>;
    const ContactReceiverList& contactReceivers() const { return contactReceivers_; }

    // Engine bookkeeping, written by the world only.
    bool destroyPending() const { return destroyPending_; }
    bool dead() const { return dead_; }  // handlers have run; removed at the next sweep
    bool surviveLoads() const { return surviveLoads_; }

private:
    friend class World;
    friend class Transform;
    bool destroyPending_ = false;
    bool dead_ = false;
    bool surviveLoads_ = false;
    unsigned long long sequence_ = 0;  // creation order in its world
    // Re-parenting under an inactive parent (or out of one) changes the hierarchy state.
    void onParentChanged(bool wasActiveInHierarchy);
    // Called before anything reads the hierarchy after a flag or a parent changed.
    void noteActivityChanged();
    bool computeActiveInHierarchy() const;
    // The world's sweep: frees the components marked destroyed.
    void dropDestroyedComponents();

    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : getComponents<T>()) out.push_back(t);
        for (Transform* c : transform_.children()) c->gameObject().collect<T>(out, includeInactive);
    }
    void adopt(std::unique_ptr<Component> c, unsigned frameHandlers, bool camera, unsigned slot);

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    mutable bool activeCached_ = false;
    mutable unsigned long long activeRevision_ = 0;  // the world's count starts at 1
    const unsigned long long* activityClock_;
    unsigned handlerBits_ = 0;
    Transform transform_;
    ComponentList components_;
    ContactReceiverList contactReceivers_;
};

}  // namespace zg
