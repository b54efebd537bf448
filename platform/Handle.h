#pragma once
// Generation-checked weak handles to engine objects (scene objects and components).
// A handle reads as empty once its target has been destroyed; dereferencing an empty handle
// throws EmptyHandleError, which the frame loop catches and logs, so a stale reference never
// touches freed memory.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace zg {

class EmptyHandleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of everything a handle can point at. Owns its slot in the registry.
class Object {
public:
    struct Id {
        uint32_t index = 0;
        uint32_t generation = 0;  // 0 never names a live object
        bool operator==(const Id&) const = default;
    };

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Id id() const { return id_; }
    // The live object for an id, or nullptr once it has been destroyed.
    static Object* lookup(Id id);

private:
    Id id_;
};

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
