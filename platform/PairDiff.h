#pragma once
// Turns the sorted set of overlapping pairs of the last step and of this step into enter, stay
// and exit events, one per pair, in pair order. Shared by the 3D contact tracker and the 2D
// trigger overlaps so both report the same way.
#include <vector>

namespace zg {

enum class PairPhase { Enter, Stay, Exit };

template <class Pair>
struct PairEvent {
    Pair pair;
    PairPhase phase;
};

// `before` and `now` are sorted by Pair's operator<, without duplicates. Calls f(pair, phase) in
// pair order: an exit with the pair of `before`, an enter or stay with the one of `now`.
template <class Pair, class F>
void forEachPairChange(const std::vector<Pair>& before, const std::vector<Pair>& now, F&& f) {
    auto pi = before.begin();
    auto ni = now.begin();
    while (pi != before.end() || ni != now.end()) {
        if (ni == now.end() || (pi != before.end() && *pi < *ni)) {
            f(*pi++, PairPhase::Exit);
        } else if (pi == before.end() || *ni < *pi) {
            f(*ni++, PairPhase::Enter);
        } else {
            f(*ni++, PairPhase::Stay);
            ++pi;
        }
    }
}

// The same as events holding copies. Fills `events` (emptied first), so a caller that keeps the
// vector allocates nothing once it has grown.
template <class Pair>
void diffPairs(const std::vector<Pair>& before, const std::vector<Pair>& now,
               std::vector<PairEvent<Pair>>& events) {
    events.clear();
    events.reserve(before.size() + now.size());
    forEachPairChange(before, now, [&](const Pair& p, PairPhase phase) {
        events.push_back({p, phase});
    });
}

template <class Pair>
std::vector<PairEvent<Pair>> diffPairs(const std::vector<Pair>& before,
                                       const std::vector<Pair>& now) {
    std::vector<PairEvent<Pair>> events;
    diffPairs(before, now, events);
    return events;
}

}  // namespace zg
