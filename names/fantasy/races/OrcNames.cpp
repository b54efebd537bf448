/*
 * Hands out the shared orc word lists, each built once by the first call of its accessor.
 */
#include "names/fantasy/races/OrcNames.h"

#include "names/fantasy/races/WordListPart.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

PartDefinition& OrcNames::Forename() {
    static PartDefinition part =
        wordListPart(Mode::MarkovOrItem, 10, "orc", "Forename", {"Male", "Female"});
    return part;
}

// Split by the same two types as the forenames, because the word before the surname depends on
// gender; the surname list is common to both.
PartDefinition& OrcNames::SurnamePrefix() {
    static PartDefinition part =
        wordListPart(Mode::Item, 10, "orc", "SurnamePrefix", {"Male", "Female"});
    return part;
}

PartDefinition& OrcNames::Surname() {
    static PartDefinition part = wordListPart(Mode::Item, 10, "orc", "Surname", {"Neutral"});
    return part;
}

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
