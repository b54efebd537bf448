#pragma once
// The match's arithmetic, kept free of scene objects so it can be checked on its own: the
// tournament ladder, the difficulty table and the skin-offer milestones. GameManager applies
// these to its fields and to the store.
#include <optional>

namespace zg::rules {

// A place on the tournament ladder: position p means p - 1 opponents are still to beat.
struct LadderPair {
    int position = 0;
    int opponents = 0;
    bool operator==(const LadderPair&) const = default;
};

// Where the very first ladder starts: (2, 1), or (6, 5) with the "newTournament" switch.
LadderPair firstLadder(bool newTournament);

// The ladder after one won match from `current`. `tournamentsWon` is the count before the win;
// `completed` is set when the win finished the tournament (the count then goes up by one).
struct LadderStep {
    LadderPair next;
    bool completed = false;
};
LadderStep ladderAfterWin(LadderPair current, int tournamentsWon, bool newTournament);

// The five tuning values of one difficulty level.
struct DifficultyValues {
    float ballSmootnessHardnes = 0.02f;
    float minOffsetHardness = -2.0f;
    float maxOffsetHardness = 2.0f;
    float constantForceHardness = 0.01f;
    float bouncinessBallHardness = 0.1f;
};

// The row of the level table, or nothing for a level outside 0..5 (the caller keeps its values).
std::optional<DifficultyValues> difficultyFor(int level, bool flippedPlay);

// The unused alternative set.
DifficultyValues abTestDifficulty();

// Which of the panel's three buttons a stored level highlights: 0 easy, 1 medium, 2 hard, or
// nothing for a level outside 0..5.
std::optional<int> difficultyButtonFor(int storedLevel);

// Won-match counts at which the skin offer may come up before a match.
bool isSkinOfferMilestone(int totalWins);

// The leaderboard's score for the saved float of match wins: truncated toward zero, clamped to
// the int range (infinities included); NaN reads as 0.
long leaderboardScore(float absoluteWins);

}  // namespace zg::rules
