/*
 * Fills in the dwarf name definition: one format with two patterns, each a forename followed by a
 * surname made of two joined words.
 */
#include "names/fantasy/races/DwarfKorrathNameGenerator.h"

#include "names/fantasy/races/DwarfNames.h"
#include "names/fantasy/races/WordListPart.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

PartDefinition& DwarfKorrathNameGenerator::s_forename() {
    static PartDefinition part =
        wordListPart(Mode::MarkovOrItem, 12, "dwarf", "Forename", {"Neutral"});
    return part;
}

DwarfKorrathNameGenerator::DwarfKorrathNameGenerator() {
    Name = "Dwarf (Korrath)";
    SupportedTypes = {"Neutral"};
    // The numbers in a pattern index the parts beside it, so their order matters. Each surname
    // pairs an adjective with a noun, in either order.
    DefinitionFormats.push_back(DefinitionFormat{
        "Forename Surname",
        {
            {"{0} {1}{2}",
             {&s_forename(), &DwarfNames::PrefixAdjective(), &DwarfNames::SuffixNoun()}},
            {"{0} {1}{2}",
             {&s_forename(), &DwarfNames::PrefixNoun(), &DwarfNames::SuffixAdjective()}},
        }});
}

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
