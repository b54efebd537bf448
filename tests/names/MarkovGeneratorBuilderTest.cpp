/*
 * Checks the two builders that turn example words into generators. The Markov builder counts how
 * words start and which letter follows each run of letters, and its generator walks those counts
 * until it draws the end mark; the item builder hands back the examples themselves. Both take the
 * random source at construction, so builders with equal seeds can be compared draw by draw.
 */
#include <gtest/gtest.h>

#include <map>

#include "names/fantasy/generators/ItemGeneratorBuilder.h"
#include "names/fantasy/generators/MarkovGeneratorBuilder.h"

using namespace zg;
using namespace zg::RandomGenerator::Scripts;
using namespace zg::RandomGenerator::Scripts::Generators;

namespace {

RandomSource seeded(uint32_t s) { return std::make_shared<Random>(s); }

// Copies the counts into a sorted map, so a comparison does not depend on the order the builder
// keeps them in. A run that was not seen gives an empty map.
std::map<char, int> countsOf(const MarkovGeneratorBuilder& b, const std::string& run) {
    std::map<char, int> out;
    auto it = b.productions().find(run);
    if (it == b.productions().end()) return out;
    for (const auto& [c, k] : it->second) out[c] = k;
    return out;
}

}  // namespace

TEST(MarkovGeneratorBuilder, CountsStartsAndNextLettersInLowerCase) {
    MarkovGeneratorBuilder b(2, seeded(1), {"Abca", "ab", "x"});
    // "abca": start "ab"; ab->c, bc->a, ca->end. "ab" (length = order): start, ab->end.
    // "x" (shorter than the order): start, x->end.
    EXPECT_EQ(b.startingSum(), 3);
    // Both "Abca" and "ab" start with "ab", which makes 2; "x" adds the third start.
    EXPECT_EQ(b.startingStrings().find("ab")->second, 2);
    EXPECT_EQ(b.startingStrings().find("x")->second, 1);
    EXPECT_EQ(countsOf(b, "ab"), (std::map<char, int>{{'c', 1}, {kEndMark, 1}}));
    EXPECT_EQ(countsOf(b, "bc"), (std::map<char, int>{{'a', 1}}));
    EXPECT_EQ(countsOf(b, "ca"), (std::map<char, int>{{kEndMark, 1}}));
    EXPECT_EQ(countsOf(b, "x"), (std::map<char, int>{{kEndMark, 1}}));
    // Words are lowered before counting, so the spelling from "Abca" is no key.
    EXPECT_TRUE(countsOf(b, "Ab").empty());

    // Every word it makes is one of the chain's walks: here "abca", "ab" or "x".
    auto g = b.ToGenerator();
    for (int i = 0; i < 50; ++i) {
        const std::string w = g->Generate();
        EXPECT_TRUE(w == "abca" || w == "ab" || w == "x") << w;
    }
}

// Doubling every count leaves the proportions alone, so the same seed must lead to the same
// letters.
TEST(MarkovGeneratorBuilder, TeachingTwiceDoublesCountsAndKeepsTheWords) {
    const std::vector<std::string> list{"borin", "thrak", "dulin", "malin", "darn", "narin"};
    MarkovGeneratorBuilder once(2, seeded(5), list);
    MarkovGeneratorBuilder twice(2, seeded(5), list);
    twice.Teach(list);
    EXPECT_EQ(twice.startingSum(), 2 * once.startingSum());
    // Four words end in "in" (borin, dulin, malin, narin), so the end mark counts 4 once and 8
    // twice.
    EXPECT_EQ(countsOf(twice, "in")[kEndMark], 2 * countsOf(once, "in")[kEndMark]);
    auto a = once.ToGenerator();
    auto b = twice.ToGenerator();
    for (int i = 0; i < 200; ++i) ASSERT_EQ(a->Generate(), b->Generate()) << i;
}

TEST(MarkovGeneratorBuilder, WeightedChoiceFailsWhenRoundingLeavesARemainder) {
    const std::vector<Tuple<char, float>> entries{{'a', 0.25f}, {'b', 0.75f}};
    // An entry is picked up to and including its running total: 0.25 still gives 'a', 0.26 passes
    // on to 'b'.
    EXPECT_EQ(ChooseWeighted(entries, 0.0), 'a');
    EXPECT_EQ(ChooseWeighted(entries, 0.25), 'a');
    EXPECT_EQ(ChooseWeighted(entries, 0.26), 'b');
    // These weights add up to 0.6, so a roll of 0.9 gets past both entries with 0.3 left over and
    // throws.
    const std::vector<Tuple<char, float>> short_{{'a', 0.3f}, {'b', 0.3f}};
    EXPECT_THROW(ChooseWeighted(short_, 0.9), InvalidOperationError);
    MarkovGeneratorBuilder empty(2, seeded(1));
    EXPECT_THROW(empty.ToGenerator()->Generate(), InvalidOperationError);
}

TEST(ItemGeneratorBuilder, PicksUniformlyAmongDistinctExamples) {
    ItemGeneratorBuilder b(seeded(9));
    b.Teach(std::vector<std::string>{"a", "a", "a", "b"});
    // Teaching an empty list is allowed and changes nothing.
    b.Teach(std::vector<std::string>{});
    auto g = b.ToGenerator();
    int a = 0;
    for (int i = 0; i < 2000; ++i) a += g->Generate() == "a";
    // With an even chance, 2000 draws have a standard deviation of about 0.011, so 0.05 leaves
    // ample room.
    EXPECT_NEAR(a / 2000.0, 0.5, 0.05);  // duplicates collapse: not 0.75
    EXPECT_THROW(ItemGeneratorBuilder(seeded(1)).ToGenerator()->Generate(), InvalidOperationError);
}
