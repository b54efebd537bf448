/*
 * Fills in the orc name definition with a single pattern.
 */
#include "names/fantasy/races/OrcNameGenerator.h"

#include "names/fantasy/races/OrcNames.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

OrcNameGenerator::OrcNameGenerator() {
    Name = "Orc";
    SupportedTypes = {"Neutral"};
    // The hyphen belongs to the pattern, so entries of the prefix list must not end in one
    // themselves.
    DefinitionFormats.push_back(DefinitionFormat{
        "Forename Surname",
        {
            {"{0} {1}-{2}",
             {&OrcNames::Forename(), &OrcNames::SurnamePrefix(), &OrcNames::Surname()}},
        }});
}

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
