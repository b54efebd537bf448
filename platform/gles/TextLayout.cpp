/*
 * Turns a label's text into positioned glyphs. parse decodes UTF-8 and applies the rich-text tags,
 * giving one Char per code point with its own size, colour and style. layout then measures the
 * chars, cuts them into lines, measures each line and finally places the glyphs from the top line
 * down, with y pointing up. Lines are index ranges into the one char array, so that array must
 * keep its length and order once line cutting begins.
 */
#include "platform/gles/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>

#include "platform/gles/FontFace.h"

namespace zg {
namespace {

struct Char {
    uint32_t cp;
    float size;
    glm::vec4 color;
    bool bold, italic;
    // Filled in by layout; it stays 0 for a line feed.
    float advance = 0;
};

// Open tags at one point in the text. The bottom entry of each stack is the label's own style and
// is not popped, so back() is valid once parse has filled them. Bold and italic are depths, so
// nested tags close one at a time.
struct RichState {
    std::vector<float> sizes;
    std::vector<glm::vec4> colors;
    int bold = 0, italic = 0;
};

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendText(std::string_view s, const RichState& st, const TextLayout::Style& style,
                std::vector<Char>& out) {
    const float size = st.sizes.back();
    const glm::vec4 color = st.colors.back();
    // A style that is bold or italic itself stays so whatever the tags do, since tags only add to
    // it.
    const bool bold = st.bold > 0 || style.fontStyle == FontStyle::Bold ||
                      style.fontStyle == FontStyle::BoldAndItalic;
    const bool italic = st.italic > 0 || style.fontStyle == FontStyle::Italic ||
                        style.fontStyle == FontStyle::BoldAndItalic;
    for (uint32_t cp : TextLayout::decodeUtf8(s)) out.push_back({cp, size, color, bold, italic});
}

// Applies the tag s[0..len) when the renderer understands it; false leaves it as text.
bool applyTag(std::string_view tag, RichState& st, const TextLayout::Style& style,
              std::vector<Char>& out) {
    // The tag comes with both angle brackets, so it has at least two characters.
    std::string_view body = tag.substr(1, tag.size() - 2);
    const bool closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    const size_t eq = body.find('=');
    // For color=red the name is color and the value red. A space also ends the name, and with
    // neither mark min gives npos, which takes the whole body.
    const std::string name = lower(body.substr(0, std::min(eq, body.find(' '))));
    std::string_view value =
        eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
        value = value.substr(1, value.size() - 2);

    if (name == "b") {
        // A closing tag without an opening one is ignored, so the depth does not go below zero.
        st.bold += closing ? (st.bold > 0 ? -1 : 0) : 1;
    } else if (name == "i") {
        st.italic += closing ? (st.italic > 0 ? -1 : 0) : 1;
    } else if (name == "br") {
        out.push_back({'\n', st.sizes.back(), st.colors.back(), false, false});
    } else if (name == "size") {
        if (closing) {
            if (st.sizes.size() > 1) st.sizes.pop_back();
        } else {
            const float v = std::strtof(std::string(value).c_str(), nullptr);
            // A size that is not a positive number repeats the current one: the push still has to
            // happen so that the closing tag removes this entry and not an outer one. With scale
            // 1.5, size=20 gives 30.
            st.sizes.push_back(v > 0 ? v * style.scale : st.sizes.back());
        }
    } else if (name == "color") {
        glm::vec4 c;
        if (closing) {
            if (st.colors.size() > 1) st.colors.pop_back();
        } else {
            // The label's alpha multiplies the tag's, so fading a label fades its coloured words
            // too. An unreadable colour repeats the current one, to keep the stack matched with
            // its closing tag.
            st.colors.push_back(TextLayout::parseColor(value, c)
                                    ? c * glm::vec4(1, 1, 1, style.color.a)
                                    : st.colors.back());
        }
    } else {
        // Other tags a label knows are dropped unseen; anything else stays as written.
        return Text::stripTags(tag).empty();
    }
    return true;
}

std::vector<Char> parse(std::string_view text, const TextLayout::Style& style) {
    RichState st;
    st.sizes.push_back(style.size * style.scale);
    st.colors.push_back(style.color);
    std::vector<Char> out;
    size_t plainFrom = 0;
    // Without rich text the loop does not run, and the whole string is appended below as plain
    // text.
    for (size_t i = 0; style.richText && i < text.size(); ++i) {
        if (text[i] != '<') continue;
        const size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) break;
        const std::string_view tag = text.substr(i, close - i + 1);
        // Another < before the > means this one is plain text; the scan goes on and tries the
        // inner one as a tag.
        if (tag.find('<', 1) != std::string_view::npos) continue;
        // The tag works on a copy, because the text before it must still be appended in the old
        // state, and a rejected tag must leave no trace.
        RichState next = st;
        std::vector<Char> emitted;
        if (!applyTag(tag, next, style, emitted)) continue;  // stays as text
        appendText(text.substr(plainFrom, i - plainFrom), st, style, out);
        out.insert(out.end(), emitted.begin(), emitted.end());
        st = std::move(next);
        plainFrom = close + 1;
        // The loop's own step then moves past the >.
        i = close;
    }
    appendText(text.substr(plainFrom), st, style, out);
    return out;
}

// Half open: end is one past the last char, and a line feed that ends a line belongs to no line.
struct Line {
    size_t begin, end;
};

bool inRange(uint32_t cp, uint32_t lo, uint32_t hi) { return cp >= lo && cp <= hi; }

// The break library's language tag for the text, from its script: kana reads as Japanese,
// Hangul as Korean, ideographs as Chinese (the shipped tables); anything else gets Unicode's
// default rules. The tag decides ambiguous-width punctuation and curly quotes.
const char* languageOf(const std::vector<Char>& chars) {
    bool han = false;
    for (const Char& c : chars) {
        // Kana or Hangul settles the answer at once, while ideographs are only remembered, because
        // Japanese text may have kana after them.
        if (inRange(c.cp, 0x3040, 0x30FF) || inRange(c.cp, 0x31F0, 0x31FF)) return "ja";
        if (inRange(c.cp, 0xAC00, 0xD7AF) || inRange(c.cp, 0x1100, 0x11FF)) return "ko";
        han = han || inRange(c.cp, 0x3400, 0x9FFF) || inRange(c.cp, 0xF900, 0xFAFF) ||
              inRange(c.cp, 0x20000, 0x3FFFF);
    }
    return han ? "zh" : nullptr;
}

// Where a line may end: brk[i] says whether a line may break between chars i and i+1.
std::vector<char> breakOpportunities(const std::vector<Char>& chars) {
    // The library's setup runs once per process, even if several threads lay out text at the same
    // time.
    static std::once_flag once;
    std::call_once(once, init_linebreak);
    std::vector<utf32_t> text(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) text[i] = chars[i].cp;
    std::vector<char> brk(chars.size(), LINEBREAK_NOBREAK);
    if (!text.empty())
        set_linebreaks_utf32(text.data(), text.size(), languageOf(chars), brk.data());
    return brk;
}

}  // namespace

std::vector<uint32_t> TextLayout::decodeUtf8(std::string_view s) {
    std::vector<uint32_t> out;
    // One code point takes at least one byte, so this is enough room for any input.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int n = 0;
        // min is the smallest value that needs this many bytes; a lower result is an overlong form
        // and is rejected below.
        uint32_t cp = 0, min = 0;
        if (c < 0x80) {
            cp = c;
            n = 0;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            n = 1;
            min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            n = 2;
            min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            n = 3;
            min = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k <= static_cast<size_t>(n); ++k) {
            if (i + k >= s.size()) break;
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) break;
            // Each following byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // For E2 82 41, k stops at 2: one replacement is written, and decoding resumes at 41, so
        // the letter A is kept.
        if (k <= static_cast<size_t>(n)) {  // truncated: resume at the byte that broke it
            out.push_back(kReplacement);
            i += k;
            continue;
        }
        // Overlong forms, values past Unicode's end and surrogates become one replacement for the
        // whole sequence.
        const bool bad = cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
        out.push_back(bad ? kReplacement : cp);
        i += k;
    }
    return out;
}

// Reads a colour name in any case, or # with 3, 4, 6 or 8 hex digits. On failure out is left
// untouched.
bool TextLayout::parseColor(std::string_view v, glm::vec4& out) {
    struct Named {
        const char* name;
        glm::vec4 c;
    };
    static const Named kNames[] = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},       {"purple", {0.5f, 0, 0.5f, 1}},
    };
    if (v.empty()) return false;
    if (v.front() != '#') {
        const std::string l = lower(v);
        for (const Named& n : kNames)
            if (l == n.name) return out = n.c, true;
        return false;
    }
    v.remove_prefix(1);
    if (v.size() != 3 && v.size() != 4 && v.size() != 6 && v.size() != 8) return false;
    for (char c : v)
        if (hexDigit(c) < 0) return false;
    const bool shortForm = v.size() <= 4;
    const size_t parts = shortForm ? v.size() : v.size() / 2;
    // Alpha starts at 1 and keeps that value when only three parts are given.
    glm::vec4 c(1.0f);
    for (size_t k = 0; k < parts; ++k) {
        // Multiplying by 17 doubles a digit: 8 becomes 136, the same as 88, and f becomes 255.
        const int value =
            shortForm ? hexDigit(v[k]) * 17 : hexDigit(v[2 * k]) * 16 + hexDigit(v[2 * k + 1]);
        c[static_cast<int>(k)] = value / 255.0f;
    }
    out = c;
    return true;
}

TextLayoutResult TextLayout::layout(const FontFace& face, std::string_view text, const Rect& rect,
                                    const Style& style) {
    std::vector<Char> chars = parse(text, style);
    for (size_t i = 0; i < chars.size(); ++i) {
        Char& c = chars[i];
        if (c.cp == '\n') continue;
        c.advance = face.advance(c.cp, c.size);
        // A pair is kerned only if both chars have the same size and no line feed lies between
        // them, as the lookup takes a single size.
        if (i > 0 && chars[i - 1].cp != '\n' && chars[i - 1].size == c.size)
            c.advance += face.kerning(chars[i - 1].cp, c.cp, c.size);
    }

    // Greedy lines: once a character would overflow, break at the last opportunity Unicode's
    // line-breaking rules allow (after spaces, between ideographs, never before a closing mark
    // or after an opening one); a run without any is cut where it overflows.
    const std::vector<char> brk = style.wordWrap
                                      ? breakOpportunities(chars)
                                      : std::vector<char>(chars.size(), LINEBREAK_NOBREAK);
    std::vector<Line> lines;
    // lastBreak is the index where the next line could begin; while it equals start, the current
    // line has no allowed break.
    size_t start = 0, lastBreak = 0;
    float x = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const uint32_t cp = chars[i].cp;
        if (cp == '\n') {
            lines.push_back({start, i});
            start = lastBreak = i + 1;
            x = 0;
            continue;
        }
        if (i > start && brk[i - 1] == LINEBREAK_ALLOWBREAK) lastBreak = i;
        // Spaces may hang over the edge without starting a new line. Requiring i > start leaves at
        // least one char on each wrapped line, however narrow the rect is.
        if (style.wordWrap && cp != ' ' && i > start && x + chars[i].advance > rect.width) {
            // With width 5 and every char 1 wide, "abc def" overflows at e, index 5. The break
            // after the space set lastBreak to 4, so the first line is 0 to 4 and d starts the
            // next.
            const size_t at = lastBreak > start ? lastBreak : i;
            lines.push_back({start, at});
            start = at;
            while (start < i && chars[start].cp == ' ') ++start;
            lastBreak = start;
            x = 0;
            // The chars between the break and i have moved to the new line, so their width is
            // counted again.
            for (size_t k = start; k < i; ++k) x += chars[k].advance;
        }
        x += chars[i].advance;
    }
    // This last line is added even for empty text, so there is at least one line and max_element
    // below has something to point to.
    lines.push_back({start, chars.size()});

    TextLayoutResult result;
    std::vector<float> heights, ascents;
    float total = 0;
    for (const Line& l : lines) {
        float size = 0;
        for (size_t k = l.begin; k < l.end; ++k) size = std::max(size, chars[k].size);
        // An empty line has no char to take a size from and uses the label's own, so blank lines
        // keep their height.
        if (size <= 0) size = style.size * style.scale;
        heights.push_back(face.lineHeight(size));
        ascents.push_back(face.ascent(size));
        total += heights.back();
        // Spaces at the end are left out of the width, so that centred and right-aligned lines
        // follow their visible text.
        size_t end = l.end;
        while (end > l.begin && chars[end - 1].cp == ' ') --end;
        float w = 0;
        for (size_t k = l.begin; k < end; ++k) w += chars[k].advance;
        result.lineWidths.push_back(w);
    }
    result.extent = {*std::max_element(result.lineWidths.begin(), result.lineWidths.end()), total};

    // Relies on the enum's values running row by row, three to a row: 5 gives column 2 and row 1,
    // the middle right.
    const int a = static_cast<int>(style.alignment);
    const int column = a % 3, row = a / 3;  // 0 upper / left, 1 middle, 2 lower / right
    // The top edge of the first line. Text taller than the rect spills below it when upper, above
    // it when lower, and equally both ways when in the middle.
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + total / 2 : rect.y + total;
    const Rect& in = style.within;
    // Only the horizontal centre is tested: a label centred outside the area is left where it is
    // instead of being pulled in.
    const bool keep = style.keepWithin && rect.center().x >= in.x && rect.center().x <= in.xMax();
    for (size_t li = 0; li < lines.size(); ++li) {
        const float w = result.lineWidths[li];
        float pen = column == 0 ? rect.x : column == 1 ? rect.center().x - w / 2 : rect.xMax() - w;
        if (keep) pen = std::max(in.x, std::min(pen, in.xMax() - w));
        const float baseline = top - ascents[li];
        for (size_t k = lines[li].begin; k < lines[li].end; ++k) {
            const Char& c = chars[k];
            // Spaces and control characters give no glyph, but the pen still moves on by their
            // advance.
            if (c.cp != ' ' && c.cp >= 0x20)
                result.glyphs.push_back({c.cp, {pen, baseline}, c.size, c.color, c.bold, c.italic});
            pen += c.advance;
        }
        // Each line has its own height, so a larger size pushes down only the lines below it.
        top -= heights[li];
    }
    return result;
}

}  // namespace zg
