/*
 * Hands out the shared elf word lists: four forename pieces and one surname list. Each accessor
 * builds its part once, on its first call, and returns the same object from then on, which lets a
 * definition keep plain pointers to it.
 */
#include "names/fantasy/races/ElfNames.h"

#include "names/fantasy/races/WordListPart.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

PartDefinition& ElfNames::ForenamePrefixConsonant() {
    static PartDefinition part =
        wordListPart(Mode::Item, 10, "elf", "ForenamePrefixConsonant", {"Neutral"});
    return part;
}

PartDefinition& ElfNames::ForenamePrefixVowel() {
    static PartDefinition part =
        wordListPart(Mode::Item, 10, "elf", "ForenamePrefixVowel", {"Neutral"});
    return part;
}

PartDefinition& ElfNames::ForenameSuffixVowel() {
    static PartDefinition part =
        wordListPart(Mode::Item, 10, "elf", "ForenameSuffixVowel", {"Neutral"});
    return part;
}

PartDefinition& ElfNames::ForenameSuffixConsonant() {
    static PartDefinition part =
        wordListPart(Mode::Item, 10, "elf", "ForenameSuffixConsonant", {"Neutral"});
    return part;
}

// Whole surnames rather than pieces to be joined, with a longer maximum length than the forename
// pieces: 12 against 10.
PartDefinition& ElfNames::Surname() {
    static PartDefinition part =
        wordListPart(Mode::MarkovOrItem, 12, "elf", "Surname", {"Neutral"});
    return part;
}

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
