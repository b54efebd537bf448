#pragma once
// How every built-in word list is set up: its examples come from a data file, and it has
// word-level Markov settings of order 2 and the given mode and maximum length.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "names/fantasy/PartDefinition.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

// The examples of one list: "names/<race>/<part>.<type>.txt" below the assets root, one
// lower-case word a line; blank lines and carriage returns are skipped. A missing file is logged
// and gives an empty list, so the first name drawn from it fails with an error.
std::vector<std::string> loadWordList(std::string_view race, std::string_view part,
                                      std::string_view type);

// A part whose lists (one per type, in the given order) are read from the data files.
PartDefinition wordListPart(Mode mode, int maxLength, std::string_view race, std::string_view part,
                            std::initializer_list<const char*> types);

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
