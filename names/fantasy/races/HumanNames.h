#pragma once
// Human word lists: given names by gender, surnames from two English words.
// Parts are read from assets/names/ on first use and live for the whole run; all entries are
// lower case.
#include "names/fantasy/PartDefinition.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

class HumanNames {
public:
    static PartDefinition& Forename();
    static PartDefinition& SurnamePrefix();
    static PartDefinition& SurnameSuffix();
};

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
