#pragma once
// Colours typed as HTML text, as the debug panel takes them: "#RGB", "#RGBA", "#RRGGBB",
// "#RRGGBBAA" (hex digits, either case) or one of a few colour names ("red", "white", ...).
// Components come back as 0..1 floats; a missing alpha is 1.
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace zg {

// The colour the text names, or nothing when it names none (callers keep their old colour).
std::optional<glm::vec4> parseHtmlColor(std::string_view text);

}  // namespace zg
