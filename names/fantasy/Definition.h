#pragma once
// Base of the race definitions: a display name, the types it supports and its formats.
// Generate() draws a format (when none is given), then a pair of it, then fills each part.
#include <string>
#include <string_view>
#include <vector>

#include "names/fantasy/DefinitionFormat.h"
#include "names/fantasy/RandomSource.h"

namespace zg::RandomGenerator::Scripts {

class Definition {
public:
    virtual ~Definition() = default;

    std::string Name;
    std::vector<std::string> SupportedTypes;
    std::vector<DefinitionFormat> DefinitionFormats;

    // `definitionFormat` may be null or a format of another definition (then one is drawn);
    // `type` may be empty. Throws Generators::InvalidOperationError when there is nothing to
    // draw from or a part fails.
    std::string Generate(const RandomSource& random,
                         const DefinitionFormat* definitionFormat = nullptr,
                         std::string_view type = {}) const;

    // Replaces "{n}" in `format` by parts[n]; other text is copied.
    static std::string fill(std::string_view format, const std::vector<std::string>& parts);
};

}  // namespace zg::RandomGenerator::Scripts
