/*
 * Hands out the shared human word lists, each built once by the first call of its accessor.
 */
#include "names/fantasy/races/HumanNames.h"

#include "names/fantasy/races/WordListPart.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

// Two lists in one part, read from Forename.Male.txt and Forename.Female.txt in that order; the
// surname parts hold one list each.
PartDefinition& HumanNames::Forename() {
    static PartDefinition part =
        wordListPart(Mode::MarkovOrItem, 10, "human", "Forename", {"Male", "Female"});
    return part;
}

PartDefinition& HumanNames::SurnamePrefix() {
    static PartDefinition part =
        wordListPart(Mode::Item, 10, "human", "SurnamePrefix", {"Neutral"});
    return part;
}

PartDefinition& HumanNames::SurnameSuffix() {
    static PartDefinition part =
        wordListPart(Mode::Item, 10, "human", "SurnameSuffix", {"Neutral"});
    return part;
}

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
