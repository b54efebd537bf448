#pragma once
// A named way of composing a name: pairs of a format string ("{0} {1}{2}", one numbered
// placeholder per part, in part order) and the parts that fill it. Parts are not owned: they
// are the word-list holders' static parts, which live for the whole run.
#include <string>
#include <vector>

#include "names/fantasy/Tuple.h"

namespace zg::RandomGenerator::Scripts {

class PartDefinition;

struct DefinitionFormat {
    std::string Name;
    std::vector<Tuple<std::string, std::vector<PartDefinition*>>> Formats;
};

}  // namespace zg::RandomGenerator::Scripts
