/*
 * Makes a name in three steps: pick a format, pick one of its pairs, then have each part of the
 * pair produce its text for fill to put into the pair's format string. One random source serves
 * all the steps, so their order decides which name a seed gives.
 */
#include "names/fantasy/Definition.h"

#include "names/fantasy/PartDefinition.h"
#include "names/fantasy/generators/IGenerator.h"

namespace zg::RandomGenerator::Scripts {

// Makes a single pass, so braces inside an inserted part are not expanded. With parts {"A", "b",
// "c"}, "{0} {1}{2}" becomes "A bc".
std::string Definition::fill(std::string_view format, const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const size_t close = format.find('}', i);
            // Requires at least one character between the braces, so "{}" is plain text.
            if (close != std::string_view::npos && close > i + 1) {
                size_t n = 0;
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k) {
                    if (format[k] < '0' || format[k] > '9')
                        digits = false;
                    else
                        n = n * 10 + static_cast<size_t>(format[k] - '0');
                }
                if (digits && n < parts.size()) {
                    out += parts[n];
                    // The loop's ++i then steps past the closing brace.
                    i = close;
                    continue;
                }
            }
        }
        // A brace that starts no usable placeholder also lands here: with two parts, "{9}" is
        // copied unchanged.
        out += format[i];
    }
    return out;
}

std::string Definition::Generate(const RandomSource& random,
                                 const DefinitionFormat* definitionFormat,
                                 std::string_view type) const {
    const DefinitionFormat* format = nullptr;
    // Matches by address, so an equal copy of a format does not count as this definition's own.
    for (const DefinitionFormat& f : DefinitionFormats)
        if (&f == definitionFormat) format = &f;
    if (!format) {
        if (DefinitionFormats.empty())
            throw Generators::InvalidOperationError(Name + " has no name formats");
        format = &DefinitionFormats[static_cast<size_t>(
            drawBelow(*random, static_cast<int>(DefinitionFormats.size())))];
    }
    if (format->Formats.empty())
        throw Generators::InvalidOperationError(format->Name + " has no formats");
    const auto& pair = format->Formats[static_cast<size_t>(
        drawBelow(*random, static_cast<int>(format->Formats.size())))];
    std::vector<std::string> parts;
    // With an empty `type`, each part draws its own type separately.
    for (PartDefinition* part : pair.Item2()) parts.push_back(part->GeneratePart(random, type));
    return fill(pair.Item1(), parts);
}

}  // namespace zg::RandomGenerator::Scripts
