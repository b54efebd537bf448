/*
 * Turns priorities into adjoining intervals on a 0-100 scale, then finds the one a draw falls in;
 * the index returned is the position in the priorities list.
 */
#include "services/crosspromo/CrossPromoChances.h"

namespace zg::crosspromo {

// Priorities 1 and 3 sum to 4, so step is 25 and the intervals are 0-25 and 25-100.
std::vector<ChanceInterval> chanceIntervals(std::span<const int> priorities) {
    // Priorities are bounded when parsed, so the sum fits in 64 bits by far.
    long long sum = 0;
    for (int p : priorities) sum += p;
    std::vector<ChanceInterval> out;
    out.reserve(priorities.size());
    const float step = sum > 0 ? 100.0f / static_cast<float>(sum) : 0.0f;
    float a = 0;
    for (int p : priorities) {
        const float b = a + step * static_cast<float>(p);
        out.push_back({a, b});
        a = b;
    }
    return out;
}

int chooseByChance(std::span<const ChanceInterval> intervals, float r) {
    // Also the answer for an empty list, so callers must check for candidates before indexing.
    int chosen = 0;
    for (size_t i = 0; i < intervals.size(); ++i)
        if (intervals[i].from < r && r < intervals[i].to) chosen = static_cast<int>(i);
    return chosen;
}

}  // namespace zg::crosspromo
