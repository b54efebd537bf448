#pragma once
// A text label. With richText on, tags such as <b>, <i>, <size=40>, <color=#ff0000> or
// <color=red> stay in `text` for the renderer; plainText() is the text a player reads, tags
// removed. Rich and plain labels are the same class. fontSize is in canvas pixels. Labels are not
// raycast targets by default, so a caption never blocks the button beneath it.
// Owned by its GameObject.
#include <string>
#include <string_view>

#include "platform/Graphic.h"

namespace zg {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 32.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    FontStyle fontStyle = FontStyle::Normal;
    bool richText = true;
    // Wraps at the rectangle's width when true; otherwise one line overflows.
    bool wordWrap = true;
    // Name of a font from assets' font list; empty is the default font.
    std::string font;
    // A drop shadow under the glyphs (offset right and down by a twelfth of the font size) when
    // its alpha is above 0 and the text is light; it keeps light text readable over a busy scene
    // (dark text sits on light panels and needs none).
    glm::vec4 shadowColor{0.0f};
    // An outline round every glyph, `outlineWidth` canvas pixels wide, when its alpha is above 0:
    // for a callout that must read over anything.
    glm::vec4 outlineColor{0.0f};
    float outlineWidth = 3.0f;
    // A label pinned over something that may stand near the screen's side (a name over a
    // figure): while the middle of its box is on the screen, its lines are drawn whole, moved in
    // from the side they would run past.
    bool keepOnScreen = false;

    void setText(std::string t) { text = std::move(t); }
    // The text without rich-text tags (unchanged when richText is off).
    std::string plainText() const;
    // Removes the tags this label understands; unknown or unclosed "<...>" stays as written.
    static std::string stripTags(std::string_view s);
};

}  // namespace zg
