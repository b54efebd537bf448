#pragma once
// Elf names: a two-piece forename and a surname.
#include "names/fantasy/Definition.h"
#include "names/fantasy/PartDefinition.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

class ElfNameGenerator : public Definition {
public:
    ElfNameGenerator();
};

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
