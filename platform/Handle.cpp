/*
 * Gives each world's registry a place in a process-wide table and each enrolled object a slot in
 * its registry, so an id resolves only while both still carry the generations it recorded. A
 * registry must outlive its enrolled objects, because an object's destructor returns its slot
 * through a stored pointer. The mutex covers the table only; taking and releasing object slots is
 * not locked.
 */
#include "platform/Handle.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>

#include "platform/Log.h"

namespace zg {

std::atomic<HandleRegistry*> detail::gRegistries[detail::kRegistrySlots];

namespace {
// A key is the slot in its low byte and the slot's generation above it, so a handle of a
// destroyed world never finds the world that took its slot.
constexpr uint32_t kTableSlots = detail::kRegistrySlots;
std::array<uint32_t, kTableSlots> gGenerations{};  // changed under gTableMutex only
std::mutex gTableMutex;
}  // namespace

HandleRegistry::HandleRegistry(World& owner) : owner_(owner) {
    std::lock_guard lock(gTableMutex);
    for (uint32_t i = 0; i < kTableSlots; ++i) {
        if (detail::gRegistries[i].load(std::memory_order_relaxed)) continue;
        uint32_t& generation = gGenerations[i];
        // The generation has the 24 bits above the slot byte. Skipping 0 keeps a key from being 0,
        // which worldOf() reads as no world. Slot 3 in generation 2 gets key 2 * 256 + 3 = 515.
        generation = (generation + 1) & 0xffffffu;
        if (generation == 0) generation = 1;
        key_ = (generation << 8) | i;
        detail::gRegistries[i].store(this, std::memory_order_release);
        return;
    }
    Log::error(cat("more than ", kTableSlots, " worlds at once"));
    std::abort();
}

HandleRegistry::~HandleRegistry() {
    std::lock_guard lock(gTableMutex);
    detail::gRegistries[key_ & 0xffu].store(nullptr, std::memory_order_release);
}

World* HandleRegistry::worldOf(uint32_t key) {
    if (key == 0) return nullptr;
    HandleRegistry* r = detail::gRegistries[key & 0xffu].load(std::memory_order_acquire);
    return r && r->key_ == key ? &r->owner_ : nullptr;
}

Object::Id HandleRegistry::take(Object& o) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = &o;
    return {index, slots_[index].generation, key_};
}

void HandleRegistry::release(Object::Id id) {
    Slot& s = slots_[id.index];
    s.object = nullptr;
    // Old ids stop matching here, before the index can be handed out again.
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    free_.push_back(id.index);
}

void Object::enroll(HandleRegistry& registry) {
    if (registry_) return;
    registry_ = &registry;
    id_ = registry.take(*this);
}

Object::~Object() {
    if (registry_) registry_->release(id_);
}

}  // namespace zg
