/*
 * Turns a typed colour into RGBA floats by trimming whitespace, then taking one of two routes.
 * Text that starts with '#' goes straight to the hex reader; other text is lower-cased and looked
 * up in a name table whose hex strings go through the same reader. Both routes therefore share one
 * set of length and digit checks.
 */
#include "match/HtmlColor.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace zg {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Three or six digits fill only red, green and blue, so alpha keeps the 1.0 it starts with.
// "ffa500" reads as 255, 165, 0 and gives about 1.0, 0.647, 0.0.
std::optional<glm::vec4> fromHex(std::string_view digits) {
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool shortForm = n <= 4;
    const size_t width = shortForm ? 1 : 2;
    glm::vec4 out{1.0f};
    for (size_t c = 0; c < n / width; ++c) {
        int v = 0;
        for (size_t k = 0; k < width; ++k) {
            const int d = hexDigit(digits[c * width + k]);
            if (d < 0) return std::nullopt;
            v = v * 16 + d;
        }
        // Multiplying by 17 repeats the digit: "a" is 10, and 10 * 17 = 170 = 0xaa.
        if (shortForm) v *= 17;  // "f" is "ff"
        out[static_cast<int>(c)] = static_cast<float>(v) / 255.0f;
    }
    return out;
}

}  // namespace

std::optional<glm::vec4> parseHtmlColor(std::string_view text) {
    // The cast matters because isspace is undefined for a negative char.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') return fromHex(text.substr(1));

    static const std::pair<const char*, const char*> kNames[] = {
        {"red", "f00"},          {"cyan", "0ff"},      {"blue", "00f"},      {"darkblue", "0000a0"},
        {"lightblue", "add8e6"}, {"purple", "800080"}, {"yellow", "ff0"},    {"lime", "0f0"},
        {"fuchsia", "f0f"},      {"white", "fff"},     {"silver", "c0c0c0"}, {"grey", "808080"},
        {"black", "000"},        {"orange", "ffa500"}, {"brown", "a52a2a"},  {"maroon", "800000"},
        {"green", "008000"},     {"olive", "808000"},  {"navy", "000080"},   {"teal", "008080"},
        {"aqua", "0ff"},         {"magenta", "f0f"},
    };
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [name, hex] : kNames)
        if (lower == name) return fromHex(hex);
    return std::nullopt;
}

}  // namespace zg
