#include "platform/bullet/ContactTracker.h"

#include <algorithm>

namespace zg {

std::vector<ContactTracker::Event> ContactTracker::update(std::vector<ContactPair> now) {
    // Stable so that, of several manifolds of one pair, the first found is kept. The trigger
    // test finds its pairs in order already, and a sorted list needs no buffer.
    if (!std::is_sorted(now.begin(), now.end())) std::stable_sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end(),
                          [](const ContactPair& x, const ContactPair& y) { return x.sameKey(y); }),
              now.end());

    std::vector<Event> events = diffPairs(pairs_, now);
    pairs_ = std::move(now);
    removedSinceUpdate_ = false;
    return events;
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
