#pragma once
// Elf word lists: forenames are a prefix and a suffix that meet at a vowel-consonant seam.
// Parts are read from assets/names/ on first use and live for the whole run; all entries are
// lower case.
#include "names/fantasy/PartDefinition.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

class ElfNames {
public:
    static PartDefinition& ForenamePrefixConsonant();
    static PartDefinition& ForenamePrefixVowel();
    static PartDefinition& ForenameSuffixVowel();
    static PartDefinition& ForenameSuffixConsonant();
    static PartDefinition& Surname();
};

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
