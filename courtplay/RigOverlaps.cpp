/*
 * Keeps one entry per overlapping collider, found by id in a linear search and erased when its
 * count reaches zero.
 */
#include "courtplay/RigOverlaps.h"

#include <algorithm>

#include "platform/Collider.h"

namespace zg {

// A volume reaching two of the rig's colliders returns true, then false here, and false, then true
// from exit.
bool RigOverlaps::enter(const Collider& other) {
    auto it = std::find_if(counts_.begin(), counts_.end(),
                           [&](auto& p) { return p.first == other.id(); });
    if (it != counts_.end()) return ++it->second == 1;
    counts_.emplace_back(other.id(), 1);
    return true;
}

bool RigOverlaps::exit(const Collider& other) {
    auto it = std::find_if(counts_.begin(), counts_.end(),
                           [&](auto& p) { return p.first == other.id(); });
    // An exit with no recorded entry is ignored.
    if (it == counts_.end()) return false;
    const bool last = --it->second <= 0;
    if (last) counts_.erase(it);
    return last;
}

}  // namespace zg
