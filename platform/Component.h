#pragma once
// A behaviour attached to a scene object. The world calls its handlers in the order of the frame
// (see docs/ARCHITECTURE.md). Owned by its GameObject; destroyed with it.
#include <string>
#include <vector>

#include "platform/Contact.h"
#include "platform/Coroutine.h"
#include "platform/EngineKey.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace zg {

class Collider2D;
class GameObject;
class Transform;
class World;

using CoroutineId = unsigned long long;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return owner_->transform(); }
    World& world() const { return owner_->world(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const {
        return enabled_ && owner_ && owner_->activeInHierarchy() && !state_.destroyed;
    }

    template <class T>
    T* getComponent() const;

    // Lifecycle handlers.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Contact handlers; called on active objects whether or not the component is enabled.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*c*/) {}
    virtual void OnCollisionStay(const Collision& /*c*/) {}
    virtual void OnCollisionExit(const Collision& /*c*/) {}
    // 2D rectangle triggers in user-interface space.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    // Lower runs earlier within each phase of the frame.
    virtual int executionOrder() const { return 0; }

    // Hands a started routine to the world; it is resumed until it ends or is stopped.
    CoroutineId StartCoroutine(Co routine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

    // Engine bookkeeping: game code reads it, only the engine writes it.
    struct State {
        bool awoken = false;
        bool started = false;
        bool enabledCalled = false;  // OnEnable has run without a matching OnDisable
        bool destroyed = false;
        unsigned long long sequence = 0;
        // FrameHandler bits of the handlers the component's type overrides; set when it is added.
        unsigned frameHandlers = kAllFrameHandlers;
        bool camera = false;                     // a Camera, listed by its world
        bool startListed = false;                // in the world's list of components due to start
        unsigned castSlot = detail::kCastSlots;  // its concrete type's number (GameObject.h)
        int order = 0;                           // executionOrder(), read once when registered
    };
    const State& engineState() const { return state_; }
    State& engineState(EngineKey) { return state_; }

private:
    friend class GameObject;
    void attach(GameObject& owner) { owner_ = &owner; }

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    State state_;
};

inline unsigned detail::castSlot(const Component& c) {
    return const_cast<Component&>(c).engineState().castSlot;
}
inline bool detail::dying(const Component& c) {
    return const_cast<Component&>(c).engineState().destroyed;
}

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}
}  // namespace zg
