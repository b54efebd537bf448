/*
 * Checks fantasy names at three levels: parts that produce single words, definitions that fill a
 * format with those words, and the component that writes a finished name on a label. The random
 * source is passed down from the caller to the parts, while the parts keep the generators they
 * build in a cache. The built-in parts are shared by the whole process, so the fixture clears
 * their caches around each test, and comparisons of seeds clear them again before each run. Tests
 * that need one fixed mode work on a copy of a built-in part.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "names/fantasy/FantasyNameGenerator.h"
#include "names/fantasy/PartDefinition.h"
#include "names/fantasy/races/DwarfKorrathNameGenerator.h"
#include "names/fantasy/races/HumanNames.h"
#include "names/fantasy/races/OrcNameGenerator.h"
#include "names/fantasy/races/OrcNames.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "support/LogCapture.h"

using namespace zg;
using namespace zg::RandomGenerator::Scripts;
using namespace zg::RandomGenerator::Scripts::FantasyNameGenerators;
using zg::RandomGenerator::Sample::Scripts::FantasyNameGenerator;

namespace {

// One source is meant to be passed to many calls: its sequence runs on through them, so the order
// of draws in a test decides which names come out.
RandomSource seeded(uint32_t s) { return std::make_shared<Random>(s); }

// A copy of a built-in part forced to one mode, with its own cache.
PartDefinition only(const PartDefinition& p, Mode m) {
    // Copied field by field so that no cached generators come along; cachedGeneratorCount() has to
    // start from nothing. MarkovMode is not carried over and stays at its default.
    PartDefinition copy;
    copy.Source = p.Source;
    copy.Mode = m;
    copy.MaxLength = p.MaxLength;
    copy.MarkovOrder = p.MarkovOrder;
    return copy;
}

// Clearing on both sides means a test neither starts with generators cached earlier in the process
// nor leaves its own behind.
struct FantasyNameGeneratorTest : ::testing::Test {
    void SetUp() override { FantasyNameGenerator::ResetWordListCaches(); }
    void TearDown() override { FantasyNameGenerator::ResetWordListCaches(); }
};

}  // namespace

// regex_match has to fit the whole name, so a capital, a digit or a second space fails. "abzag
// gro-agadbu" fits the orc pattern, for example.
TEST_F(FantasyNameGeneratorTest, EveryRaceMakesLowerCaseNamesOfItsFormat) {
    const FantasyNameGenerator sample;
    const std::pair<const char*, const char*> formats[] = {
        {"Dwarf (Korrath)", "[a-z]+ [a-z]+"},
        {"Elf", "[a-z]+ [a-z]+"},
        {"Human", "[a-z]+ [a-z]+"},
        {"Orc", "[a-z]+ gr[oa]-[a-z]+"},
    };
    // at() below throws for a race that is gone; the size check catches an added one that has no
    // pattern in the table.
    ASSERT_EQ(sample.m_definitions.size(), 4u);
    auto random = seeded(21);
    for (const auto& [race, pattern] : formats) {
        const Definition& d = sample.m_definitions.at(race);
        EXPECT_EQ(d.SupportedTypes, std::vector<std::string>{"Neutral"});
        const std::regex re(pattern);
        for (int i = 0; i < 300; ++i) {
            const std::string name = d.Generate(random);
            ASSERT_TRUE(std::regex_match(name, re)) << race << ": " << name;
        }
    }
}

TEST_F(FantasyNameGeneratorTest, OrcSurnamePrefixIsDrawnApartFromTheForenameGender) {
    const OrcNameGenerator orc;
    const auto& male = OrcNames::Forename().Source.at(0).second;
    // The list above was taken by position, so this pins down that entry 0 really is the male one.
    ASSERT_EQ(OrcNames::Forename().Source.at(0).first, "Male");
    std::set<std::string> prefixesAfterMaleName;
    auto random = seeded(4);
    for (int i = 0; i < 400; ++i) {
        const std::string name = orc.Generate(random);
        const std::string forename = name.substr(0, name.find(' '));
        // Forenames that are not in the male list, such as most words a Markov chain makes up, are
        // skipped. In "abzag gro-agadbu" the space is at 5, so the three letters from 6 on give
        // "gro".
        if (std::find(male.begin(), male.end(), forename) != male.end())
            prefixesAfterMaleName.insert(name.substr(name.find(' ') + 1, 3));
    }
    // Both prefixes have to turn up after male forenames; if the forename's gender fixed the
    // prefix, "gro" would stand alone.
    EXPECT_EQ(prefixesAfterMaleName, (std::set<std::string>{"gra", "gro"}));
}

// The upper limit is exclusive: the parts have a MaxLength of 10, 10 and 12, so the longest words
// accepted have 9, 9 and 11 letters. The shortest have 3.
TEST_F(FantasyNameGeneratorTest, MarkovPartsKeepTheirLengthLimits) {
    struct Case {
        const PartDefinition* part;
        size_t longest;
    };
    const Case cases[] = {
        {&HumanNames::Forename(), 9},
        {&OrcNames::Forename(), 9},
        {&DwarfKorrathNameGenerator::s_forename(), 11},
    };
    auto random = seeded(8);
    for (const Case& c : cases) {
        PartDefinition markov = only(*c.part, Mode::Markov);
        int outside = 0;
        size_t longest = 0;
        for (int i = 0; i < 400; ++i) {
            const std::string w = markov.GeneratePart(random, "");
            if (w.size() < 3 || w.size() > c.longest)
                ++outside;  // only when all ten tries failed
            else
                longest = std::max(longest, w.size());
        }
        // Fewer than 8 of 400 words, under 2 percent, may miss the limits.
        EXPECT_LT(outside, 8) << c.longest;
        // Guards against a limit that is too tight: with 9 allowed, a word of 8 or 9 letters must
        // have come up.
        EXPECT_GE(longest, c.longest - 1) << c.longest;
    }
    // A chain that can only make a two-letter word fails every try and returns the last one.
    PartDefinition tiny;
    tiny.Source = {{"Neutral", {"ab"}}};
    tiny.Mode = Mode::Markov;
    EXPECT_EQ(tiny.GeneratePart(random, "Neutral"), "ab");
}

TEST_F(FantasyNameGeneratorTest, PartsCacheOneGeneratorPerModeAndType) {
    // MarkovOrItem settles on one of the two modes at each draw, and a generator is built when its
    // mode and type first come up. Fifty draws are enough for both modes to occur.
    PartDefinition forename = only(HumanNames::Forename(), Mode::MarkovOrItem);
    auto random = seeded(2);
    for (int i = 0; i < 50; ++i) forename.GeneratePart(random, "Female");
    EXPECT_EQ(forename.cachedGeneratorCount(), 2u);  // "MarkovFemale", "ItemFemale"
    for (int i = 0; i < 50; ++i) forename.GeneratePart(random, "Elven");  // unknown: drawn type
    // A drawn type is cached under its own name, not under "Elven". The Female pair is already
    // there, so only the Male pair is added: 2 + 2 = 4.
    EXPECT_EQ(forename.cachedGeneratorCount(), 4u);
    const auto& female = HumanNames::Forename().Source.at(1).second;
    // Item mode hands out words of the list unchanged, so each one must be found in it.
    PartDefinition items = only(HumanNames::Forename(), Mode::Item);
    for (int i = 0; i < 50; ++i) {
        const std::string w = items.GeneratePart(random, "Female");
        ASSERT_NE(std::find(female.begin(), female.end(), w), female.end()) << w;
    }
}

TEST_F(FantasyNameGeneratorTest, SameSeedSameNamesOnceCachesAreFresh) {
    auto run = [](uint32_t seed) {
        // The builders take their random source when constructed, so a generator left in a cache
        // would go on with the previous run's source instead of the new seed.
        FantasyNameGenerator::ResetWordListCaches();
        const FantasyNameGenerator sample;
        auto random = seeded(seed);
        std::vector<std::string> names;
        for (const char* race : {"Dwarf (Korrath)", "Elf", "Human", "Orc"})
            for (int i = 0; i < 10; ++i)
                names.push_back(sample.m_definitions.at(race).Generate(random));
        return names;
    };
    EXPECT_EQ(run(77), run(77));
    EXPECT_NE(run(77), run(78));
}

TEST_F(FantasyNameGeneratorTest, FormatArgumentAndPlaceholderFilling) {
    const DwarfKorrathNameGenerator dwarf;
    const DefinitionFormat& own = dwarf.DefinitionFormats.front();
    const DefinitionFormat foreign{"Forename Surname",
                                   {}};  // not one of the dwarf's: drawn instead
    auto random = seeded(3);
    EXPECT_FALSE(dwarf.Generate(random, &own).empty());
    EXPECT_FALSE(dwarf.Generate(random, &foreign, "Neutral").empty());
    EXPECT_EQ(Definition::fill("{0} {1}-{2}", {"a", "gro", "b"}), "a gro-b");
    // Arguments can be used in any order. A placeholder stays as written when its index has no
    // argument, like {9} with two given, or when it is not a number.
    EXPECT_EQ(Definition::fill("{1}{0}{9}{x}", {"a", "b"}), "ba{9}{x}");
}

TEST_F(FantasyNameGeneratorTest, ComponentShowsRaceAndNameAndIgnoresUnknownRaces) {
    auto shown = [](uint32_t seed) {
        FantasyNameGenerator::ResetWordListCaches();
        World w;
        w.random().seed(seed);
        GameObject& o = w.createObject("FantasyNameGenerator");
        Text& label = o.addComponent<Text>();
        auto& g = o.addComponent<FantasyNameGenerator>();
        g.text = &label;
        w.step(1.0 / 60);
        // Set after the first frame, so anything that frame wrote is overwritten and a later
        // change can only come from GenerateName.
        label.setText("before");
        g.GenerateName("Goblin");
        EXPECT_EQ(label.text, "before");
        g.GenerateName("Human");
        return label.text;
    };
    const std::string a = shown(5);
    EXPECT_TRUE(a.starts_with("Human: ")) << a;
    EXPECT_EQ(a, shown(5));
}

TEST_F(FantasyNameGeneratorTest, EmptyWordListIsAnErrorThatLeavesTheLabel) {
    World w;
    GameObject& o = w.createObject("FantasyNameGenerator");
    Text& label = o.addComponent<Text>();
    auto& g = o.addComponent<FantasyNameGenerator>();
    g.text = &label;
    PartDefinition empty;
    // The type exists but its list is empty, so the part is found and the failure comes only when
    // a word is drawn.
    empty.Source = {{"Neutral", {}}};
    Definition broken;
    broken.Name = "Broken";
    // The format keeps the address of `empty`, and so does the copy put into m_definitions; the
    // part has to stay alive until GenerateName has run.
    broken.DefinitionFormats = {DefinitionFormat{"Forename Surname", {{"{0}", {&empty}}}}};
    g.m_definitions.emplace("Broken", broken);
    w.step(1.0 / 60);
    label.setText("before");
    test::LogCapture log;
    // The error ends inside GenerateName: it is logged, and no exception reaches the caller.
    g.GenerateName("Broken");
    EXPECT_EQ(label.text, "before");
    EXPECT_TRUE(log.contains("no Broken name made"));
}
