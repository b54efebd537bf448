/*
 * Fills in the human name definition with a single pattern.
 */
#include "names/fantasy/races/HumanNameGenerator.h"

#include "names/fantasy/races/HumanNames.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

HumanNameGenerator::HumanNameGenerator() {
    Name = "Human";
    SupportedTypes = {"Neutral"};
    // {0} is the forename; {1} and {2} stand without a space between them, so the two surname
    // words become one.
    DefinitionFormats.push_back(DefinitionFormat{
        "Forename Surname",
        {
            {"{0} {1}{2}",
             {&HumanNames::Forename(), &HumanNames::SurnamePrefix(), &HumanNames::SurnameSuffix()}},
        }});
}

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
