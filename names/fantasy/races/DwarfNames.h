#pragma once
// Dwarf word lists (Korrath surnames): adjectives and nouns joined into one surname.
// Parts are read from assets/names/ on first use and live for the whole run; all entries are
// lower case.
#include "names/fantasy/PartDefinition.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

class DwarfNames {
public:
    static PartDefinition& PrefixAdjective();
    static PartDefinition& SuffixNoun();
    static PartDefinition& PrefixNoun();
    static PartDefinition& SuffixAdjective();
};

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
