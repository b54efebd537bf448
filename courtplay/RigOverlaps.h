#pragma once
// Which colliders overlap a rig made of several colliders on one body (its solid body, its
// trigger, its smash volume). The physics reports each pair, so one volume reaching two of the
// rig's colliders would read as two arrivals; this keeps one count per other collider, so the
// rig's handlers see the first arrival and the last departure only. Held by value in the rig's
// components; lives as long as they do.
#include <utility>
#include <vector>

#include "platform/Handle.h"

namespace zg {

class Collider;

class RigOverlaps {
public:
    // True when `other` now overlaps the rig and did not before.
    bool enter(const Collider& other);
    // True when `other` no longer overlaps any collider of the rig.
    bool exit(const Collider& other);

private:
    std::vector<std::pair<Object::Id, int>> counts_;
};

}  // namespace zg
