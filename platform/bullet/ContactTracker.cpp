#include "platform/bullet/ContactTracker.h"

#include <algorithm>

namespace zg {

void ContactTracker::update(std::vector<ContactPair>& now, std::vector<Event>& events) {
    // Stable so that, of several manifolds of one pair, the first found is kept. The trigger
    // test finds its pairs in order already, and a sorted list needs no buffer.
    if (!std::is_sorted(now.begin(), now.end())) std::stable_sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end(),
                          [](const ContactPair& x, const ContactPair& y) { return x.sameKey(y); }),
              now.end());

    diffPairs(pairs_, now, events);
    pairs_.swap(now);
    now.clear();
    removedSinceUpdate_ = false;
}

std::vector<ContactPair> ContactTracker::remove(uint64_t seq) {
    std::vector<ContactPair> gone;
    std::erase_if(pairs_, [&](const ContactPair& p) {
        if (p.a != seq && p.b != seq) return false;
        gone.push_back(p);
        return true;
    });
    if (!gone.empty()) removedSinceUpdate_ = true;
    return gone;
}

bool ContactTracker::contains(const ContactPair& p) const {
    return std::binary_search(pairs_.begin(), pairs_.end(), p);
}

}  // namespace zg
