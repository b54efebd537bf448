#pragma once
// Lays a label's text out in its rectangle: UTF-8 decoding, the rich-text tags the renderer
// draws (<b>, <i>, <size=N>, <color=#rrggbb[aa]|name>, <br>; other known tags are dropped as
// Text::plainText drops them), line breaks, word wrap where Unicode's line-breaking rules allow
// (libunibreak), and the nine alignments. Units are the rectangle's (screen pixels in the renderer;
// sizes scale with `scale`); y is up and glyph pens sit on the baseline. No GL: a pure function of
// the face.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Rect.h"
#include "platform/Text.h"

namespace zg {

class FontFace;

struct PlacedGlyph {
    uint32_t codepoint;
    glm::vec2 pen;  // baseline origin
    float size;     // pixels per em
    glm::vec4 color;
    bool bold = false;
    bool italic = false;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;  // spaces and line breaks are not listed
    std::vector<float> lineWidths;
    glm::vec2 extent{0.0f};  // width of the widest line, height of all lines
};

class TextLayout {
public:
    static constexpr uint32_t kReplacement = 0xFFFD;

    struct Style {
        float size = 32.0f;  // pixels per em, before `scale`
        float scale = 1.0f;  // applied to size and <size=N> values
        TextAnchor alignment = TextAnchor::MiddleCenter;
        FontStyle fontStyle = FontStyle::Normal;
        bool wordWrap = true;
        bool richText = true;
        glm::vec4 color{1.0f};
        // With keepWithin on, a box whose middle lies inside `within` keeps its lines inside it
        // too: a line that would run past a side is moved in (one wider than `within` starts at
        // its left side).
        bool keepWithin = false;
        Rect within{};
    };

    // Code points of UTF-8 text; a malformed or truncated sequence gives one U+FFFD.
    static std::vector<uint32_t> decodeUtf8(std::string_view text);
    static TextLayoutResult layout(const FontFace& face, std::string_view text, const Rect& rect,
                                   const Style& style);
    // A colour name or #rgb / #rrggbb / #rrggbbaa; false when it is neither.
    static bool parseColor(std::string_view value, glm::vec4& out);
};

}  // namespace zg
