/*
 * Fills in the elf name definition: one format with two patterns, both drawing on the same surname
 * list.
 */
#include "names/fantasy/races/ElfNameGenerator.h"

#include "names/fantasy/races/ElfNames.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

ElfNameGenerator::ElfNameGenerator() {
    Name = "Elf";
    SupportedTypes = {"Neutral"};
    // The first two parts join without a space. Each pattern pairs a prefix with a suffix of the
    // opposite kind, so swapping one alone would break the vowel-consonant seam.
    DefinitionFormats.push_back(
        DefinitionFormat{"Forename Surname",
                         {
                             {"{0}{1} {2}",
                              {&ElfNames::ForenamePrefixConsonant(),
                               &ElfNames::ForenameSuffixVowel(), &ElfNames::Surname()}},
                             {"{0}{1} {2}",
                              {&ElfNames::ForenamePrefixVowel(),
                               &ElfNames::ForenameSuffixConsonant(), &ElfNames::Surname()}},
                         }});
}

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
