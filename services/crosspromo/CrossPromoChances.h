#pragma once
// The weighted pick of a promoted game and the banner's draw, as plain functions of the draw so
// they can be checked at their boundaries.
#include <span>
#include <vector>

namespace zg::crosspromo {

struct ChanceInterval {
    float from = 0;
    float to = 0;
};

// Candidate i covers from a_i to a_i + (100 / S) * priority_i in single precision, S the
// integer sum; S of 0 gives every candidate an empty interval at 0.
std::vector<ChanceInterval> chanceIntervals(std::span<const int> priorities);
// The last candidate whose interval strictly contains r, else 0 (a draw on a boundary, or S 0).
int chooseByChance(std::span<const ChanceInterval> intervals, float r);
// The banner shows a game for a draw (0-99) above 70.
inline bool bannerShowsGame(int draw) { return draw > 70; }

}  // namespace zg::crosspromo
