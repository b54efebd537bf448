/*
 * Turns rich text into plain text in one pass: each '<' is tested as the start of a known tag,
 * which is skipped whole, and everything else is copied through character by character.
 */
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zg {

namespace {
constexpr std::array<std::string_view, 22> kTags = {
    "b",         "i",       "u",      "s",           "size",     "color", "alpha",     "mark",
    "sup",       "sub",     "font",   "align",       "material", "nobr",  "lowercase", "uppercase",
    "smallcaps", "voffset", "cspace", "line-height", "indent",   "br"};

bool knownTag(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(kTags.begin(), kTags.end(), lower) != kTags.end();
}

// Length of a tag starting at s[i] == '<', or 0 when it is not one this label removes.
size_t tagLength(std::string_view s, size_t i, bool& lineBreak) {
    const size_t close = s.find('>', i + 1);
    if (close == std::string_view::npos) return 0;
    std::string_view body = s.substr(i + 1, close - i - 1);
    // A second '<' before the '>' means this one is plain text: in "x < y" followed by a bold tag,
    // the first '<' is kept and the later tag is still found when the scan reaches it.
    if (body.find('<') != std::string_view::npos) return 0;
    if (!body.empty() && body.front() == '/') body.remove_prefix(1);
    // Cuts off a value or attributes, so "size=40" is looked up as "size"; without either, end is
    // npos and the whole body is the name.
    const size_t end = body.find_first_of("= ");
    const std::string_view name = body.substr(0, end);
    if (name.empty() || !knownTag(name)) return 0;
    lineBreak = name == "br" || name == "BR";
    // Counts both brackets: a bold tag at i = 5 closes at 7 and gives 3.
    return close - i + 1;
}
}  // namespace

std::string Text::stripTags(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            bool lineBreak = false;
            if (const size_t n = tagLength(s, i, lineBreak)) {
                if (lineBreak) out.push_back('\n');
                i += n;
                continue;
            }
        }
        out.push_back(s[i++]);
    }
    return out;
}

std::string Text::plainText() const { return richText ? stripTags(text) : text; }

}  // namespace zg
