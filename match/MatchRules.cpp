/*
 * Holds the match rules as functions of their arguments alone: ladder steps, difficulty rows,
 * milestone checks and score conversion. Nothing is stored here, so the caller has to keep the
 * returned ladder and raise its own tournament count when a step reports completion. Levels
 * outside the table come back as an empty optional.
 */
#include "match/MatchRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zg::rules {

LadderPair firstLadder(bool newTournament) {
    return newTournament ? LadderPair{6, 5} : LadderPair{2, 1};
}

// A win takes one off both numbers, and reaching position 1 ends the tournament and replaces the
// pair with the next ladder's start. From (3, 2) a win gives (2, 1); from (2, 1) with no earlier
// tournaments won it completes and gives (3, 2).
LadderStep ladderAfterWin(LadderPair current, int tournamentsWon, bool newTournament) {
    LadderStep step;
    step.next = {current.position - 1, current.opponents - 1};
    if (step.next.position != 1) return step;
    step.completed = true;
    if (newTournament) {
        step.next = {6, 5};
    } else if (tournamentsWon + 2 >= 5) {
        // Tournaments stop growing at four opponents.
        step.next = {5, 4};
    } else {
        // One earlier tournament gives (4, 3) and two give (5, 4), which is also the fixed size
        // from three onwards.
        step.next = {tournamentsWon + 3, tournamentsWon + 2};
    }
    return step;
}

std::optional<DifficultyValues> difficultyFor(int level, bool flippedPlay) {
    switch (level) {
        case 0:
            // Flipped play turns the opponent's offset range round at the easiest level only.
            return flippedPlay ? DifficultyValues{0.25f, 1.0f, -2.0f, 0.001f, 0.002f}
                               : DifficultyValues{0.25f, -1.0f, 2.0f, 0.001f, 0.002f};
        case 1:
            return DifficultyValues{0.175f, -1.0f, 1.8f, 0.001f, 0.005f};
        case 2:
            return DifficultyValues{0.125f, -1.0f, 1.6f, 0.002f, 0.009f};
        case 3:
            return DifficultyValues{0.1f, -0.5f, 1.4f, 0.004f, 0.01f};
        case 4:
            return DifficultyValues{0.07f, 0.5f, 1.2f, 0.01f, 0.025f};
        case 5:
            return DifficultyValues{0.05f, 0.5f, 1.0f, 0.02f, 0.025f};
        default:
            return std::nullopt;
    }
}

DifficultyValues abTestDifficulty() { return {0.12f, 0.5f, 2.0f, 0.2f, 0.08f}; }

std::optional<int> difficultyButtonFor(int storedLevel) {
    if (storedLevel < 0 || storedLevel > 5) return std::nullopt;
    // Integer division pairs the levels: 0 and 1 give 0, 2 and 3 give 1, 4 and 5 give 2.
    return storedLevel / 2;
}

long leaderboardScore(float absoluteWins) {
    if (std::isnan(absoluteWins)) return 0;
    // Clamped before the cast: a float beyond int's range has no defined conversion.
    const double t = std::trunc(static_cast<double>(absoluteWins));
    // Double holds both int limits exactly, whereas float would round the upper one up, out of
    // range.
    const double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<long>(std::clamp(t, lo, hi));
}

bool isSkinOfferMilestone(int totalWins) {
    static constexpr std::array<int, 19> kMilestones{3,  6,  10, 16, 22, 30, 35, 40, 45, 50,
                                                     55, 60, 65, 70, 75, 80, 85, 90, 95};
    // Only an exact count matches, so 6 qualifies and 7 does not.
    return std::find(kMilestones.begin(), kMilestones.end(), totalWins) != kMilestones.end();
}

}  // namespace zg::rules
