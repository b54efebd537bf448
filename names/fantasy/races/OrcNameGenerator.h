#pragma once
// Orc names: a forename, then "gro-" or "gra-" and a surname.
#include "names/fantasy/Definition.h"
#include "names/fantasy/PartDefinition.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

class OrcNameGenerator : public Definition {
public:
    OrcNameGenerator();
};

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
