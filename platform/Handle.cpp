#include "platform/Handle.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>

#include "platform/Log.h"

namespace zg {
namespace {
// Live registries by table slot. A key is the slot in its low byte and the slot's generation
// above it, so a handle of a destroyed world never finds the world that took its slot.
constexpr uint32_t kTableSlots = 256;
struct TableSlot {
    std::atomic<HandleRegistry*> registry{nullptr};
    uint32_t generation = 0;  // changed under gTableMutex only
};
std::array<TableSlot, kTableSlots> gTable;
std::mutex gTableMutex;
}  // namespace

HandleRegistry::HandleRegistry(World& owner) : owner_(owner) {
    std::lock_guard lock(gTableMutex);
    for (uint32_t i = 0; i < kTableSlots; ++i) {
        TableSlot& t = gTable[i];
        if (t.registry.load(std::memory_order_relaxed)) continue;
        t.generation = (t.generation + 1) & 0xffffffu;
        if (t.generation == 0) t.generation = 1;
        key_ = (t.generation << 8) | i;
        t.registry.store(this, std::memory_order_release);
        return;
    }
    Log::error(cat("more than ", kTableSlots, " worlds at once"));
    std::abort();
}

HandleRegistry::~HandleRegistry() {
    std::lock_guard lock(gTableMutex);
    gTable[key_ & 0xffu].registry.store(nullptr, std::memory_order_release);
}

World* HandleRegistry::worldOf(uint32_t key) {
    if (key == 0) return nullptr;
    HandleRegistry* r = gTable[key & 0xffu].registry.load(std::memory_order_acquire);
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

Object* Object::lookup(Id id) {
    if (id.generation == 0) return nullptr;
    HandleRegistry* r = gTable[id.world & 0xffu].registry.load(std::memory_order_acquire);
    if (!r || r->key_ != id.world) return nullptr;
    return r->find(id);
}

}  // namespace zg
