/*
 * Checks the match's rules as plain functions, called with values and without a world or a scene.
 * The ladder functions pass position and opponents along as a pair, from the first pair through
 * each won match. The difficulty functions map a level to its tuning row and to its button, and
 * give an empty result for a level outside 0 to 5. The last test samples the win counts at which a
 * skin is offered.
 */
#include <gtest/gtest.h>

#include "match/MatchRules.h"

using namespace zg::rules;

TEST(MatchRules, FirstLadderDependsOnNewTournamentSwitch) {
    EXPECT_EQ(firstLadder(false), (LadderPair{2, 1}));
    EXPECT_EQ(firstLadder(true), (LadderPair{6, 5}));
}

TEST(MatchRules, LadderAfterWinTable) {
    struct Case {
        LadderPair from;
        int tournamentsWon;
        bool newTournament;
        LadderPair to;
        bool completed;
    };
    // The count of tournaments is the one before this win. Beating the last opponent opens a
    // tournament with two more opponents than that count, at most four, and a position one higher:
    // 1 won gives (4, 3). With opponents left, both numbers just drop by one.
    const Case cases[] = {
        {{2, 1}, 0, false, {3, 2}, true},  // the first game's one-match tournament
        {{2, 1}, 1, false, {4, 3}, true},
        {{2, 1}, 2, false, {5, 4}, true},
        {{2, 1}, 3, false, {5, 4}, true},  // growth stops at four opponents
        {{2, 1}, 9, false, {5, 4}, true},
        {{2, 1}, 0, true, {6, 5}, true},  // the switch restarts every tournament at (6, 5)
        {{2, 1}, 4, true, {6, 5}, true},
        {{3, 2}, 0, false, {2, 1}, false},  // a step inside a tournament
        {{6, 5}, 2, true, {5, 4}, false},
    };
    for (const Case& c : cases) {
        const LadderStep s = ladderAfterWin(c.from, c.tournamentsWon, c.newTournament);
        EXPECT_EQ(s.next, c.to) << "from (" << c.from.position << ", " << c.from.opponents
                                << ") w=" << c.tournamentsWon;
        EXPECT_EQ(s.completed, c.completed);
    }
}

TEST(MatchRules, DifficultyTableRowsAndFlippedLevelZero) {
    const auto l0 = difficultyFor(0, false);
    ASSERT_TRUE(l0);
    EXPECT_FLOAT_EQ(l0->ballSmootnessHardnes, 0.25f);
    EXPECT_FLOAT_EQ(l0->minOffsetHardness, -1.0f);
    EXPECT_FLOAT_EQ(l0->maxOffsetHardness, 2.0f);
    const auto l0f = difficultyFor(0, true);
    // Flipping negates both offsets, from -1 and 2 to 1 and -2, so the minimum is then larger than
    // the maximum. Code that takes a range from them must accept that order.
    ASSERT_TRUE(l0f);
    EXPECT_FLOAT_EQ(l0f->minOffsetHardness, 1.0f);
    EXPECT_FLOAT_EQ(l0f->maxOffsetHardness, -2.0f);

    // Flipped play changes level 0 only.
    for (int level = 1; level <= 5; ++level) {
        const auto a = difficultyFor(level, false), b = difficultyFor(level, true);
        ASSERT_TRUE(a && b);
        EXPECT_FLOAT_EQ(a->minOffsetHardness, b->minOffsetHardness);
        EXPECT_FLOAT_EQ(a->maxOffsetHardness, b->maxOffsetHardness);
    }
    // Levels 4 and 5 are read without a check of their own because the loop above has already
    // asserted that they exist.
    const auto l4 = difficultyFor(4, false);
    EXPECT_FLOAT_EQ(l4->ballSmootnessHardnes, 0.07f);
    EXPECT_FLOAT_EQ(l4->minOffsetHardness, 0.5f);
    EXPECT_FLOAT_EQ(l4->maxOffsetHardness, 1.2f);
    EXPECT_FLOAT_EQ(l4->constantForceHardness, 0.01f);
    EXPECT_FLOAT_EQ(l4->bouncinessBallHardness, 0.025f);
    const auto l5 = difficultyFor(5, false);
    EXPECT_FLOAT_EQ(l5->constantForceHardness, 0.02f);
    EXPECT_FLOAT_EQ(l5->maxOffsetHardness, 1.0f);

    EXPECT_FALSE(difficultyFor(6, false));
    EXPECT_FALSE(difficultyFor(-1, false));
}

TEST(MatchRules, DifficultyButtonsGroupLevelsInPairs) {
    // Inside the range the button is the level halved, so 5 gives 2. Integer division would also
    // turn -1 into 0, so the range has to be checked apart from the halving.
    const std::pair<int, std::optional<int>> cases[] = {
        {0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, std::nullopt}, {-1, std::nullopt}};
    for (auto [level, button] : cases) EXPECT_EQ(difficultyButtonFor(level), button) << level;
}

TEST(MatchRules, SkinOfferMilestones) {
    for (int w : {3, 6, 10, 16, 22, 30, 35, 50, 95}) EXPECT_TRUE(isSkinOfferMilestone(w)) << w;
    for (int w : {0, 1, 4, 5, 11, 25, 96, 100}) EXPECT_FALSE(isSkinOfferMilestone(w)) << w;
}
