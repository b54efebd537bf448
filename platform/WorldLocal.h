#pragma once
// State each world keeps its own copy of. The game's single-instance fields and installed
// services are WorldLocal statics: their names stay class statics, but each reads and writes the
// current world's value (World::current(), per thread), so two worlds never share one.
#include <atomic>
#include <type_traits>
#include <utility>

namespace zg {

class World;

namespace worldlocal {
// A key per WorldLocal, handed out as the statics are made.
int newKey();
// The current world of this thread, or nullptr.
World* current();
// The world's box for `key`, made by `make` on first use.
void* slot(World& w, int key, const void* self, void* (*make)(const void*), void (*destroy)(void*));
// Whether the world keeps services of its own (World::keepOwnServices).
bool ownServices(const World& w);
// This thread's box for `key`, for use while no world is current.
void* spare(int key, const void* self, void* (*make)(const void*), void (*destroy)(void*));
}  // namespace worldlocal

template <class T>
class WorldLocal {
public:
    WorldLocal() : key_(worldlocal::newKey()) {}
    // Every world starts from `initial`.
    explicit WorldLocal(T initial) : key_(worldlocal::newKey()), initial_(std::move(initial)) {}
    WorldLocal(const WorldLocal&) = delete;
    WorldLocal& operator=(const WorldLocal&) = delete;

    // The current world's value; with no world current, this thread's own spare one.
    T& value() const {
        if (World* w = worldlocal::current()) return in(*w);
        return *static_cast<T*>(worldlocal::spare(key_, this, &make, &destroy));
    }
    T& in(World& w) const {
        return *static_cast<T*>(worldlocal::slot(w, key_, this, &make, &destroy));
    }

    operator T&() const { return value(); }
    template <class U>
    requires std::is_assignable_v<T&, U&&> WorldLocal& operator=(U&& v) {
        value() = std::forward<U>(v);
        return *this;
    }
    template <class U>
    WorldLocal& operator+=(const U& v) {
        value() += v;
        return *this;
    }
    template <class U>
    WorldLocal& operator-=(const U& v) {
        value() -= v;
        return *this;
    }

    // Handle-like values (Ref<T>) read through as they would as plain statics.
    auto get() const requires requires(T& t) { t.get(); }
    { return value().get(); }
    auto id() const requires requires(T& t) { t.id(); }
    { return value().id(); }
    void reset() requires requires(T& t) { t.reset(); }
    { value().reset(); }
    auto operator->() const requires requires(T& t) { t.operator->(); }
    { return value().operator->(); }
    decltype(auto) operator*() const requires requires(T& t) { *t; }
    { return *value(); }
    explicit operator bool() const
        requires(!std::is_convertible_v<T&, bool> && std::is_constructible_v<bool, T&>) {
        return static_cast<bool>(value());
    }
    template <class U>
    bool operator==(const U& o) const requires requires(T& t) {
        t == o;
    }
    { return value() == o; }

private:
    static void* make(const void* self) {
        if constexpr (std::is_copy_constructible_v<T>)
            return new T(static_cast<const WorldLocal*>(self)->initial_);
        else
            return new T{};
    }
    static void destroy(void* p) { delete static_cast<T*>(p); }

    int key_;
    T initial_{};
};

// An installed service. A world that keeps its own services (World::keepOwnServices) installs
// and finds them in its own slot; other worlds share the process's, as a single game does.
template <class T>
class WorldService {
public:
    T* get() const {
        if (World* w = worldlocal::current(); w && worldlocal::ownServices(*w))
            return perWorld_.in(*w);
        return process_.load(std::memory_order_acquire);
    }
    // Returns what it replaces.
    T* install(T* p) {
        if (World* w = worldlocal::current(); w && worldlocal::ownServices(*w))
            return std::exchange(perWorld_.in(*w), p);
        return process_.exchange(p, std::memory_order_acq_rel);
    }
    // The world's own, without the process's fallback.
    T*& in(World& w) { return perWorld_.in(w); }

private:
    WorldLocal<T*> perWorld_;
    std::atomic<T*> process_{nullptr};
};

// The stand-in used when no service is installed, kept as the service is: its own in a world
// that keeps its own services (a null back end records what it was asked), else the process's.
template <class T>
class WorldFallback {
public:
    T& get() {
        if (World* w = worldlocal::current(); w && worldlocal::ownServices(*w))
            return perWorld_.in(*w);
        return process_;
    }

private:
    WorldLocal<T> perWorld_;
    T process_{};
};

}  // namespace zg
