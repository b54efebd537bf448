#pragma once
// The body-less 2D trigger test: keeps the registered 2D colliders and the pairs that overlap,
// and once per step reports enter/stay/exit. Owned by the Physics system; any back end uses it.
#include <cstdint>
#include <vector>

#include "platform/Handle.h"

namespace zg {

class Collider2D;

class Overlap2D {
public:
    void add(Collider2D& c);
    // Reports the exits of c's current pairs at once.
    void remove(Collider2D& c);
    void step();
    size_t colliderCount() const { return entries_.size(); }

private:
    struct Entry {
        Ref<Collider2D> collider;
        uint64_t seq;
    };
    struct Pair {
        uint64_t a, b;  // creation sequences, a < b
        Ref<Collider2D> ca, cb;
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    };

    std::vector<Entry> entries_;
    std::vector<Pair> pairs_;  // sorted
    uint64_t nextSeq_ = 1;
};

}  // namespace zg
