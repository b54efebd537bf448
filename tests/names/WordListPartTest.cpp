/*
 * Checks the shipped word lists behind the name parts, and how such lists are read from disk. The
 * first test holds a table of expected settings, sizes and opening words against the built-in
 * parts. The second writes a small list into a temporary folder and points ZINGAROO_ASSETS at it,
 * follows a missing file from the logged message to the error at the first draw, and then puts the
 * variable back, since it belongs to the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "names/fantasy/generators/IGenerator.h"
#include "names/fantasy/races/DwarfKorrathNameGenerator.h"
#include "names/fantasy/races/DwarfNames.h"
#include "names/fantasy/races/ElfNames.h"
#include "names/fantasy/races/HumanNames.h"
#include "names/fantasy/races/OrcNames.h"
#include "names/fantasy/races/WordListPart.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace zg;
using namespace zg::RandomGenerator::Scripts;
using namespace zg::RandomGenerator::Scripts::FantasyNameGenerators;

TEST(WordListPart, ShippedListsHaveTheirSizesFirstWordsAndSettings) {
    // One row covers one type's list of a part, so a part with Male and Female lists has two rows.
    // `count` is exact: adding a word to a shipped list means changing its row too.
    struct List {
        PartDefinition& part;
        Mode mode;
        int maxLength;
        const char* type;
        size_t count;
        // The opening words in file order, which also shows that the order is kept. Its first
        // entry labels the failure messages, so it must not be empty.
        std::vector<std::string> first;
    };
    const List lists[] = {
        {DwarfNames::PrefixAdjective(),
         Mode::Item,
         10,
         "Neutral",
         45,
         {"barbed", "battle", "beaten"}},
        {DwarfNames::SuffixNoun(), Mode::Item, 10, "Neutral", 43, {"arm", "armour", "axe"}},
        {DwarfNames::PrefixNoun(), Mode::Item, 10, "Neutral", 33, {"ash", "barrel", "battle"}},
        {DwarfNames::SuffixAdjective(),
         Mode::MarkovOrItem,
         12,
         "Neutral",
         34,
         {"bane", "basher", "beater"}},
        {DwarfKorrathNameGenerator::s_forename(),
         Mode::MarkovOrItem,
         12,
         "Neutral",
         51,
         {"dagrik", "thaugnit", "utror"}},
        {ElfNames::ForenamePrefixConsonant(), Mode::Item, 10, "Neutral", 64, {"ael", "aer", "af"}},
        {ElfNames::ForenamePrefixVowel(), Mode::Item, 10, "Neutral", 36, {"ama", "aza"}},
        {ElfNames::ForenameSuffixVowel(), Mode::Item, 10, "Neutral", 130, {"a", "abrar", "adar"}},
        {ElfNames::ForenameSuffixConsonant(), Mode::Item, 10, "Neutral", 92, {"la", "lae", "lam"}},
        {ElfNames::Surname(), Mode::MarkovOrItem, 12, "Neutral", 47, {"aldanae", "augendil"}},
        {HumanNames::Forename(), Mode::MarkovOrItem, 10, "Male", 128, {"aaron", "adam"}},
        {HumanNames::Forename(), Mode::MarkovOrItem, 10, "Female", 137, {"abbie", "abby"}},
        {HumanNames::SurnamePrefix(), Mode::Item, 10, "Neutral", 215, {"alpen", "amber", "ash"}},
        {HumanNames::SurnameSuffix(), Mode::Item, 10, "Neutral", 216, {"arm", "arrow", "ash"}},
        {OrcNames::Forename(), Mode::MarkovOrItem, 10, "Male", 737, {"abzag", "abzrolg"}},
        {OrcNames::Forename(), Mode::MarkovOrItem, 10, "Female", 539, {"abimfash", "adkul"}},
        {OrcNames::SurnamePrefix(), Mode::Item, 10, "Male", 1, {"gro"}},
        {OrcNames::SurnamePrefix(), Mode::Item, 10, "Female", 1, {"gra"}},
        {OrcNames::Surname(), Mode::Item, 10, "Neutral", 314, {"agadbu", "agamph", "agdur"}},
    };
    for (const List& l : lists) {
        EXPECT_EQ(l.part.Mode, l.mode) << l.first[0];
        EXPECT_EQ(l.part.MaxLength, l.maxLength) << l.first[0];
        EXPECT_EQ(l.part.MarkovMode, MarkovMode::Word) << l.first[0];
        EXPECT_EQ(l.part.MarkovOrder, 2) << l.first[0];
        // Points into the part's own Source and stays null if the type is not there. The loop
        // binds by reference; with a copy the pointer would dangle after the loop.
        const std::vector<std::string>* words = nullptr;
        for (const auto& [type, list] : l.part.Source)
            if (type == l.type) words = &list;
        ASSERT_NE(words, nullptr) << l.first[0] << " " << l.type;
        EXPECT_EQ(words->size(), l.count) << l.first[0];
        // A set drops repeats, so equal sizes mean there are none. A repeated word would count
        // twice when a Markov chain is taught.
        EXPECT_EQ(std::set<std::string>(words->begin(), words->end()).size(), words->size())
            << l.first[0] << ": duplicates";
        // Has to stop the test here, because the range below would run past the end of a shorter
        // list.
        ASSERT_GE(words->size(), l.first.size());
        EXPECT_EQ(std::vector<std::string>(words->begin(), words->begin() + l.first.size()),
                  l.first);
        // Letters a to z only: a capital, a space or a leftover '\r' would end up in the names,
        // whose formats allow lower-case letters.
        for (const std::string& w : *words)
            EXPECT_EQ(w.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos)
                << "\"" << w << "\" in " << l.first[0];
    }
}

TEST(WordListPart, FileLinesBecomeWordsAndAMissingFileFailsAtTheFirstName) {
    test::TempDir dir;
    // The layout is names, then the race, then a file named after part and type, here
    // Forename.Neutral.txt.
    std::filesystem::create_directories(dir / "names" / "troll");
    // Binary mode writes the "\r\n" as it stands. The text holds one word with a carriage return,
    // a blank line and a plain word; the reader must strip the first and skip the second, leaving
    // "grak" and "muk".
    std::ofstream(dir / "names" / "troll" / "Forename.Neutral.txt", std::ios::binary)
        << "grak\r\n\nmuk\n";
    const char* old = std::getenv("ZINGAROO_ASSETS");
    // The value is copied because setenv may invalidate the pointer from getenv. After that `old`
    // only tells whether the variable was set at all.
    const std::string saved = old ? old : "";
    setenv("ZINGAROO_ASSETS", dir.path().c_str(), 1);

    // The checks from here on are EXPECTs, so a failed one still gets to the lines that restore
    // the variable.
    EXPECT_EQ(loadWordList("troll", "Forename", "Neutral"),
              (std::vector<std::string>{"grak", "muk"}));
    // Must exist before the part is built, since the missing file is logged at that point.
    test::LogCapture log;
    // Building the part does not throw: it comes back without words, and the error waits for the
    // first draw.
    PartDefinition missing = wordListPart(Mode::Item, 10, "troll", "Surname", {"Neutral"});
    EXPECT_TRUE(log.contains("Surname.Neutral.txt"));
    auto random = std::make_shared<Random>(1u);
    EXPECT_THROW(missing.GeneratePart(random, "Neutral"), Generators::InvalidOperationError);

    // Set to an empty value and not set at all are different states, so a variable that was not
    // there is removed again.
    if (old)
        setenv("ZINGAROO_ASSETS", saved.c_str(), 1);
    else
        unsetenv("ZINGAROO_ASSETS");
}
