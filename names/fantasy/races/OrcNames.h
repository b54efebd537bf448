#pragma once
// Orc word lists: forenames by gender, and "gro" (son of) or "gra" (daughter of) before the
// surname. Parts are read from assets/names/ on first use and live for the whole run; all
// entries are lower case.
#include "names/fantasy/PartDefinition.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

class OrcNames {
public:
    static PartDefinition& Forename();
    static PartDefinition& SurnamePrefix();
    static PartDefinition& Surname();
};

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
