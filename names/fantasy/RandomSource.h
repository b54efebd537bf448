#pragma once
// The random source the name library draws from: a shared zg::Random, because generators keep
// the source they were built with for as long as their part's cache lives. All draws of a name
// come from one source in a fixed order, so a seed gives the same names.
#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/Random.h"

namespace zg::RandomGenerator::Scripts {

using RandomSource = std::shared_ptr<Random>;

// A uniform integer in [0, n); 0 when n <= 0.
inline int drawBelow(Random& r, int n) { return r.range(0, n); }

// A uniform fraction in [0, 1), in steps of 2^-30.
inline double drawFraction(Random& r) {
    constexpr int kSteps = 1 << 30;
    return r.range(0, kSteps) / static_cast<double>(kSteps);
}

// A source seeded from the clock, for callers that bring none.
inline RandomSource timeSeededSource() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::make_shared<Random>(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
}

}  // namespace zg::RandomGenerator::Scripts
