#pragma once
// How every built-in word list is set up: word-level Markov settings of order 2 and the given
// mode and maximum length.
#include "names/fantasy/PartDefinition.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

inline PartDefinition wordListPart(Mode mode, int maxLength, PartDefinition::SourceList source) {
    PartDefinition p;
    p.Source = std::move(source);
    p.Mode = mode;
    p.MaxLength = maxLength;
    p.MarkovMode = MarkovMode::Word;
    p.MarkovOrder = 2;
    return p;
}

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
