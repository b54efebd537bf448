#pragma once
// Dwarf names of the Korrath clans: a forename and a surname joined from two words.
#include "names/fantasy/Definition.h"
#include "names/fantasy/PartDefinition.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

class DwarfKorrathNameGenerator : public Definition {
public:
    DwarfKorrathNameGenerator();
    // Dwarf forenames (Neutral), shared by every instance.
    static PartDefinition& s_forename();
};

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
