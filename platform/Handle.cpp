#include "platform/Handle.h"

namespace zg {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// Engine objects live on the main thread only, so the registry needs no lock.
std::vector<Slot>& slots() {
    static std::vector<Slot> s(1);  // slot 0 stays empty
    return s;
}
std::vector<uint32_t>& freeSlots() {
    static std::vector<uint32_t> f;
    return f;
}
}  // namespace

Object::Object() {
    auto& s = slots();
    uint32_t index;
    if (!freeSlots().empty()) {
        index = freeSlots().back();
        freeSlots().pop_back();
    } else {
        index = static_cast<uint32_t>(s.size());
        s.push_back({});
    }
    s[index].object = this;
    id_ = {index, s[index].generation};
}

Object::~Object() {
    auto& s = slots()[id_.index];
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    freeSlots().push_back(id_.index);
}

Object* Object::lookup(Id id) {
    if (id.generation == 0) return nullptr;
    auto& s = slots();
    if (id.index >= s.size()) return nullptr;
    const Slot& slot = s[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace zg
