#pragma once
// Human names: a given name and a surname joined from two words.
#include "names/fantasy/Definition.h"
#include "names/fantasy/PartDefinition.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

class HumanNameGenerator : public Definition {
public:
    HumanNameGenerator();
};

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
