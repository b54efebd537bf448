/*
 * Hands out four shared dwarf word lists, each built inside its accessor on the first call.
 * Callers get a reference to the same object every time, so its address can be stored, and a
 * change made through it shows everywhere.
 */
#include "names/fantasy/races/DwarfNames.h"

#include "names/fantasy/races/WordListPart.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

PartDefinition& DwarfNames::PrefixAdjective() {
    static PartDefinition part =
        wordListPart(Mode::Item, 10, "dwarf", "PrefixAdjective", {"Neutral"});
    return part;
}

PartDefinition& DwarfNames::SuffixNoun() {
    static PartDefinition part = wordListPart(Mode::Item, 10, "dwarf", "SuffixNoun", {"Neutral"});
    return part;
}

PartDefinition& DwarfNames::PrefixNoun() {
    static PartDefinition part = wordListPart(Mode::Item, 10, "dwarf", "PrefixNoun", {"Neutral"});
    return part;
}

PartDefinition& DwarfNames::SuffixAdjective() {
    // Set apart from the other three lists by its mode and by a maximum length of 12 instead of
    // 10.
    static PartDefinition part =
        wordListPart(Mode::MarkovOrItem, 12, "dwarf", "SuffixAdjective", {"Neutral"});
    return part;
}

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
