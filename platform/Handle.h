#pragma once
// Generation-checked weak handles to engine objects (scene objects and components).
// A handle reads as empty once its target has been destroyed; dereferencing an empty handle
// throws EmptyHandleError, which the frame loop catches and logs, so a stale reference never
// touches freed memory. Every world keeps its own registry and an id names its world, so a
// handle resolves in the world it came from, whichever world is current, and in no other.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/BlockPool.h"

namespace zg {

class EmptyHandleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HandleRegistry;
class World;

// Base of everything a handle can point at. Owns its slot in its world's registry, which it
// takes when it joins a world (a scene object when made, a component when added).
class Object {
public:
    struct Id {
        uint32_t index = 0;
        uint32_t generation = 0;  // 0 never names a live object
        uint32_t world = 0;       // the registry's key: table slot and that slot's generation
        bool operator==(const Id&) const = default;
    };

    Object() = default;
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Id id() const { return id_; }
    // The live object for an id, or nullptr once it (or its world) has been destroyed.
    static Object* lookup(Id id);

    // Blocks of freed objects are reused (platform/BlockPool.h). A handle never reaches a new
    // object in an old one's block: its slot's generation moved on when the old one went.
    static void* operator new(std::size_t size) { return blockpool::take(size); }
    static void operator delete(void* p, std::size_t size) noexcept { blockpool::give(p, size); }
    static void* operator new(std::size_t size, std::align_val_t a) {
        return ::operator new(size, a);
    }
    static void operator delete(void* p, std::size_t, std::align_val_t a) noexcept {
        ::operator delete(p, a);
    }

private:
    friend class GameObject;  // enrolls itself and the components it adopts
    void enroll(HandleRegistry& registry);

    Id id_;
    HandleRegistry* registry_ = nullptr;
};

// One world's slots. Registered in a small process-wide table of live registries so an id can
// find its own; the table is the only shared part and changes only as worlds come and go.
class HandleRegistry {
public:
    explicit HandleRegistry(World& owner);
    ~HandleRegistry();
    HandleRegistry(const HandleRegistry&) = delete;
    HandleRegistry& operator=(const HandleRegistry&) = delete;

    World& owner() const { return owner_; }
    uint32_t key() const { return key_; }
    // The live world whose registry has this key, or nullptr once it is gone.
    static World* worldOf(uint32_t key);

private:
    friend class Object;
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    Object::Id take(Object& o);
    void release(Object::Id id);
    Object* find(Object::Id id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }

    World& owner_;
    uint32_t key_ = 0;
    std::vector<Slot> slots_ = std::vector<Slot>(1);  // slot 0 stays empty
    std::vector<uint32_t> free_;
};

namespace detail {
// Live registries by the low byte of their key; Handle.cpp changes them as worlds come and go.
inline constexpr uint32_t kRegistrySlots = 256;
extern std::atomic<HandleRegistry*> gRegistries[kRegistrySlots];
}  // namespace detail

// Every handle read comes here: kept inline.
inline Object* Object::lookup(Id id) {
    if (id.generation == 0) return nullptr;
    HandleRegistry* r = detail::gRegistries[id.world & 0xffu].load(std::memory_order_acquire);
    if (!r || r->key_ != id.world) return nullptr;
    return r->find(id);
}

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : id_(p ? p->id() : Object::Id{}) {}
    Ref(T& p) : id_(p.id()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const { return static_cast<T*>(Object::lookup(id_)); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    Object::Id id() const { return id_; }
    void reset() { id_ = {}; }

private:
    T& deref() const {
        T* p = get();
        if (!p) throw EmptyHandleError("use of an empty handle");
        return *p;
    }
    Object::Id id_;
};

}  // namespace zg
