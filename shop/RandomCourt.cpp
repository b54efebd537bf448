/*
 * Turns court scenery objects on and off by their position in a pool.
 */
#include "shop/RandomCourt.h"

#include "match/MatchLinks.h"

namespace zg {

void RandomCourt::NewCourt(int index) {
    for (size_t i = 0; i < objectPool.size(); ++i)
        links::show(objectPool[i], static_cast<int>(i) == index);
}

void RandomCourt::NewRandomCourt(int index) {
    links::show(defaultCourt, false);
    if (objectPool.empty()) return;
    // With six entries, index 7 shows entry 0, where NewCourt would show none.
    const bool inside = index >= 0 && static_cast<size_t>(index) < objectPool.size();
    links::show(objectPool[inside ? static_cast<size_t>(index) : 0], true);
}

}  // namespace zg
