/*
 * Checks how text becomes placed glyphs: first the UTF-8 decoding, then lines, alignment, wrapping
 * and rich text tags through a fixture that lays strings out with the default font. Expected
 * positions are worked out from that font's own advances, ascent and line height instead of fixed
 * pixels. The wrapping tests also run the shipped language tables through many widths, regrouping
 * the glyphs into lines by their baseline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gles/FontFace.h"
#include "platform/gles/TextLayout.h"

using namespace zg;

namespace {

constexpr uint32_t kKe = 0x5BA2, kFu = 0x670D, kXin = 0x4FE1, kXi = 0x606F;  // 客服信息

// Tests on this fixture are skipped when no font is found, which is why their bodies use face
// without a check. The decoding test needs no font and stays outside it.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        face = FontFace::defaultFace();
        if (!face) GTEST_SKIP() << "no font file installed (fonts-wqy-microhei)";
    }
    // Lays the text out at size 32, the size the tests pass when they ask the font for advances
    // and heights.
    TextLayoutResult lay(const std::string& text, Rect rect, TextAnchor a = TextAnchor::UpperLeft,
                         bool wrap = true) {
        TextLayout::Style s;
        s.size = 32;
        s.alignment = a;
        s.wordWrap = wrap;
        return TextLayout::layout(*face, text, rect, s);
    }
    std::shared_ptr<const FontFace> face;
};

// The code points each laid-out line shows (spaces are not placed), top to bottom.
std::vector<std::u32string> linesOf(const TextLayoutResult& r) {
    // A line is opened only when there is a glyph to put in it, so front() and back() are valid on
    // every entry. A laid-out line without glyphs leaves no entry, and indexes would then fall
    // behind lineWidths.
    std::vector<std::u32string> lines;
    float y = 0;
    for (const PlacedGlyph& g : r.glyphs) {
        // The exact comparison works because glyphs of one line share the same baseline value. The
        // test for an empty list opens the first line even if its baseline is 0.
        if (lines.empty() || g.pen.y != y) lines.emplace_back();
        y = g.pen.y;
        lines.back() += static_cast<char32_t>(g.codepoint);
    }
    return lines;
}

// Every text of a shipped language table, by key.
std::vector<std::pair<std::string, std::string>> tableTexts(const std::string& file) {
    std::ifstream in(std::string(ZG_SOURCE_DIR) + "/assets/localization/" + file);
    std::stringstream all;
    // A file that cannot be opened gives an empty string and so an empty table.
    all << in.rdbuf();
    const std::string xml = all.str();
    static const std::regex entry(R"re(<Text key="([^"]*)">([^<]*)</Text>)re");
    std::vector<std::pair<std::string, std::string>> out;
    // Entries with an & are left out, since nothing here turns XML escapes back into characters.
    for (std::sregex_iterator it(xml.begin(), xml.end(), entry), end; it != end; ++it)
        if ((*it)[2].str().find('&') == std::string::npos) out.emplace_back((*it)[1], (*it)[2]);
    return out;
}

// Marks that must not begin a wrapped line; those in kOpening must not end one.
const std::u32string kClosing = U"，。、！？：；」』）】》〉〕”’,.!?:;)]}";
const std::u32string kOpening = U"「『（【《〈〔“‘([{";

}  // namespace

TEST(TextLayoutUtf8Test, DecodesAndReplacesMalformedSequences) {
    using V = std::vector<uint32_t>;
    const uint32_t r = TextLayout::kReplacement;
    struct Case {
        std::string in;
        V want;
    };
    // Some literals are split because 'a' is a hex digit and would be read as part of the escape
    // before it. A malformed sequence gives one replacement, not one per byte: the four bytes of
    // the last bad case become a single one.
    const Case cases[] = {
        {"客服信息", {kKe, kFu, kXin, kXi}},
        {"a客b", {'a', kKe, 'b'}},
        {"\xC3\xA9\xF0\x9F\x8F\x90", {0xE9, 0x1F3D0}},  // two- and four-byte forms
        {"\xFF"
         "a",
         {r, 'a'}},         // never a lead byte
        {"\xE5\xAE", {r}},  // truncated at the end
        {"\xE5\xAE"
         "a",
         {r, 'a'}},                 // truncated before ASCII: ASCII kept
        {"\xC0\xAF", {r}},          // overlong '/'
        {"\xED\xA0\x80", {r}},      // UTF-16 surrogate
        {"\xF4\x90\x80\x80", {r}},  // beyond U+10FFFF
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(TextLayout::decodeUtf8(c.in), c.want) << c.in;
}

TEST_F(TextLayoutTest, CjkGlyphsAreInTheFontAndAdvanceAboutOneEm) {
    for (uint32_t cp : {kKe, kFu, kXin, kXi}) {
        EXPECT_TRUE(face->hasGlyph(cp)) << std::hex << cp;
        // Ideographs are about as wide as the font size, which the width limits of the wrapping
        // tests build on.
        EXPECT_NEAR(face->advance(cp, 32), 32.0f, 1.5f) << std::hex << cp;
        EXPECT_FALSE(face->rasterize(cp, 32).coverage.empty());
    }
    EXPECT_LT(face->advance('i', 32), face->advance('W', 32));
    // Advances grow in proportion to the size, so they are not rounded to whole pixels.
    EXPECT_FLOAT_EQ(face->advance('W', 64), 2 * face->advance('W', 32));
}

TEST_F(TextLayoutTest, OneLinePensFollowTheAdvances) {
    const Rect rect{100, 200, 400, 100};
    const TextLayoutResult r = lay("客服信息", rect);
    ASSERT_EQ(r.glyphs.size(), 4u);
    float x = rect.x;
    for (const PlacedGlyph& g : r.glyphs) {
        EXPECT_FLOAT_EQ(g.pen.x, x);
        // y grows upwards: the first baseline lies one ascent below the rect's top edge, which is
        // 200 + 100 = 300.
        EXPECT_FLOAT_EQ(g.pen.y, rect.yMax() - face->ascent(32));
        x += face->advance(g.codepoint, 32);
    }
    ASSERT_EQ(r.lineWidths.size(), 1u);
    EXPECT_FLOAT_EQ(r.lineWidths[0], x - rect.x);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheLineInTheRect) {
    const Rect rect{0, 0, 400, 300};
    const float w = lay("客服", rect).lineWidths[0];
    struct Case {
        TextAnchor a;
        float firstPenX, baseline;
    };
    const float lh = face->lineHeight(32), asc = face->ascent(32);
    // One line is a block of one line height. In the middle its top is at 150 + lh / 2, and at the
    // bottom at lh; the baseline is one ascent below that top.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 300 - asc},
        {TextAnchor::MiddleCenter, 200 - w / 2, 150 + lh / 2 - asc},
        {TextAnchor::LowerRight, 400 - w, lh - asc},
    };
    for (const Case& c : cases) {
        const TextLayoutResult r = lay("客服", rect, c.a);
        ASSERT_EQ(r.glyphs.size(), 2u);
        EXPECT_NEAR(r.glyphs[0].pen.x, c.firstPenX, 1e-3f) << static_cast<int>(c.a);
        EXPECT_NEAR(r.glyphs[0].pen.y, c.baseline, 1e-3f) << static_cast<int>(c.a);
    }
}

TEST_F(TextLayoutTest, ABoxWhoseMiddleIsOnScreenKeepsItsLineOnScreen) {
    // A name over a figure at the screen's sides: the screen is 0..1280, the box 240 wide.
    const Rect screen{0, 0, 1280, 0};
    struct Case {
        const char* where;
        float boxX;       // the box's left side
        float firstPenX;  // where its line starts; NAN: where the box's alignment puts it
    };
    const float w = lay("Smashley", {0, 0, 240, 48}).lineWidths[0];
    ASSERT_GT(w, 100.0f);
    // The second box starts at 1100, so its middle, 1220, is on screen and the line is pushed left
    // to end at 1280. The third has its middle at 30 and its line is pushed right to 0. The last
    // has its middle at 1300, off screen, so its line stays centred in the box.
    const Case cases[] = {
        {"well inside", 500, NAN},
        {"running past the right side", 1280 - 60 - 120, 1280 - w},
        {"running past the left side", 30 - 120, 0},
        {"middle beyond the right side: left to go with its figure", 1300 - 120, NAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const Rect box{c.boxX, 100, 240, 48};
        TextLayout::Style s;
        s.size = 32;
        s.alignment = TextAnchor::MiddleCenter;
        s.keepWithin = true;
        s.within = screen;
        const TextLayoutResult r = TextLayout::layout(*face, "Smashley", box, s);
        ASSERT_FALSE(r.glyphs.empty());
        // NAN equals nothing, not even itself, so it has to be asked for with isnan.
        const float want = std::isnan(c.firstPenX) ? box.center().x - w / 2 : c.firstPenX;
        EXPECT_NEAR(r.glyphs[0].pen.x, want, 1e-3f);
    }
}

TEST_F(TextLayoutTest, WrapsBetweenCjkCharactersAndAtSpaces) {
    const float lh = face->lineHeight(32);
    // Two ideographs fit on a line of 70 px.
    TextLayoutResult cjk = lay("客服信息", {0, 0, 70, 200});
    ASSERT_EQ(cjk.glyphs.size(), 4u);
    EXPECT_EQ(cjk.lineWidths.size(), 2u);
    // Two ideographs take about 64 of the 70 px and a third would need about 96, so the third
    // glyph opens the second line.
    EXPECT_FLOAT_EQ(cjk.glyphs[2].pen.x, 0);
    EXPECT_NEAR(cjk.glyphs[0].pen.y - cjk.glyphs[2].pen.y, lh, 1e-3f);

    // A word that does not fit moves whole to the next line, without its space.
    const float word = face->advance('a', 32) * 4;
    TextLayoutResult latin = lay("aaaa aaaa", {0, 0, word * 1.5f, 200});
    // The space is not placed, so there are eight glyphs and index 4 is the first letter of the
    // second word.
    ASSERT_EQ(latin.glyphs.size(), 8u);
    EXPECT_FLOAT_EQ(latin.glyphs[4].pen.x, 0);
    EXPECT_NEAR(latin.glyphs[0].pen.y - latin.glyphs[4].pen.y, lh, 1e-3f);

    // Without wrapping the line overflows, and an explicit break still breaks.
    EXPECT_EQ(lay("客服信息", {0, 0, 70, 200}, TextAnchor::UpperLeft, false).lineWidths.size(), 1u);
    // 400 px would hold all four characters, so only the line break can make the second line.
    EXPECT_EQ(lay("客服\n信息", {0, 0, 400, 200}).lineWidths.size(), 2u);
}

TEST_F(TextLayoutTest, RichTextTagsStyleTheirGlyphs) {
    const Rect rect{0, 0, 600, 200};
    TextLayoutResult r = lay("<color=#ff0000>客</color><b>服</b><size=64>信</size>息", rect);
    ASSERT_EQ(r.glyphs.size(), 4u);
    EXPECT_EQ(r.glyphs[0].color, glm::vec4(1, 0, 0, 1));
    // Closing a tag brings back the style from before it: white here after the red, and size 32
    // after the 64 below.
    EXPECT_EQ(r.glyphs[1].color, glm::vec4(1));
    EXPECT_TRUE(r.glyphs[1].bold);
    EXPECT_FALSE(r.glyphs[0].bold);
    EXPECT_FLOAT_EQ(r.glyphs[2].size, 64);
    EXPECT_FLOAT_EQ(r.glyphs[3].size, 32);

    // Unknown tags are text; other known ones vanish; <br> breaks the line.
    EXPECT_EQ(lay("<foo>", rect).glyphs.size(), 5u);
    EXPECT_EQ(lay("<u>ab</u>", rect).glyphs.size(), 2u);
    EXPECT_EQ(lay("a<br>b", rect).lineWidths.size(), 2u);
}

TEST_F(TextLayoutTest, ChineseLinesNeverStartWithClosingOrEndWithOpeningPunctuation) {
    const std::string consentKey =
        "We use your data to show ads and to improve the game. Please confirm your age to play.";
    std::vector<std::string> texts;
    for (const char* table : {"Language0_zh-Hans.xml", "Language1_zh-Hant.xml"}) {
        const auto entries = tableTexts(table);
        // Guards against a table that was not found or no longer matches the pattern, which would
        // leave nothing to check.
        ASSERT_GT(entries.size(), 100u) << table;
        bool consent = false;
        for (const auto& [key, value] : entries) {
            texts.push_back(value);
            consent = consent || key == consentKey;
        }
        EXPECT_TRUE(consent) << table << " lost the consent text";
    }
    // Opening marks, which the tables do not use yet, and quotes.
    texts.push_back("点击「开始」按钮（或者屏幕）即可“开始”游戏，《规则》见【设置】。");

    const float em = face->advance(kKe, 32);
    int wrapped = 0;
    for (const std::string& text : texts) {
        size_t shown = 0;
        // Counts the characters that should be placed, leaving out spaces and control characters
        // such as line breaks. Table texts hold no tags to discount, because the pattern stops at
        // '<'.
        for (uint32_t cp : TextLayout::decodeUtf8(text)) shown += cp > ' ';
        // Half-em steps shift the break along the text, so that punctuation lands on the edge of a
        // line at some widths.
        for (float w = 3.0f * em; w <= 16.0f * em; w += 0.5f * em) {
            const TextLayoutResult r = lay(text, {0, 0, w, 1e5f});
            const auto lines = linesOf(r);
            size_t total = 0;
            for (size_t i = 0; i < lines.size(); ++i) {
                const std::u32string& l = lines[i];
                total += l.size();
                // The first line is exempt, since its start is the text's own and not a break; so
                // is the end of the last line below.
                if (i > 0) {
                    EXPECT_EQ(kClosing.find(l.front()), std::u32string::npos)
                        << text << " at " << w / em << " em: line " << i << " starts with a "
                        << "closing mark";
                }
                if (i + 1 < lines.size()) {
                    EXPECT_EQ(kOpening.find(l.back()), std::u32string::npos)
                        << text << " at " << w / em << " em: line " << i << " ends with an "
                        << "opening mark";
                }
            }
            // Moving a mark to another line must not drop or repeat it.
            EXPECT_EQ(total, shown) << text << " at " << w / em << " em lost characters";
            for (float lw : r.lineWidths) EXPECT_LE(lw, w + 1e-3f) << text << " at " << w / em;
            wrapped += lines.size() > 1;
        }
    }
    EXPECT_GT(wrapped, 100);  // the widths do make the texts wrap
}

TEST_F(TextLayoutTest, LatinTextStillBreaksAtSpaces) {
    for (const auto& [key, value] : tableTexts("Language2_en.xml")) {
        if (value.size() < 60) continue;  // the long sentences: consent, analytics
        const float em = face->advance('a', 32);
        // The widths are in advances of 'a', not of an ideograph as in the test above.
        for (float w = 14.0f * em; w <= 40.0f * em; w += 2.5f * em) {  // longest word fits
            const auto lines = linesOf(lay(value, {0, 0, w, 1e5f}));
            ASSERT_GT(lines.size(), 1u) << value;
            // Glyph k is the k-th character that is not a space.
            const std::vector<uint32_t> cps = TextLayout::decodeUtf8(value);
            // Maps the number of a glyph to its place in the decoded text. For "ab cd" it holds 0,
            // 1, 3, 4.
            std::vector<size_t> at;
            for (size_t i = 0; i < cps.size(); ++i)
                if (cps[i] != ' ') at.push_back(i);
            size_t k = 0;
            for (size_t i = 0; i < lines.size(); k += lines[i++].size())
                if (i > 0) {
                    EXPECT_EQ(cps[at[k] - 1], uint32_t(' ')) << value << " line " << i;
                }
            // After the last line k has counted every glyph, which must be all the characters that
            // are not spaces.
            EXPECT_EQ(k, at.size()) << value;
        }
    }
}

TEST_F(TextLayoutTest, AWordLongerThanTheLineBreaksWhereItOverflows) {
    const float em = face->advance('a', 32);
    const float w = 6.0f * em;
    const std::string word = "Supercalifragilisticexpialidocious";
    const TextLayoutResult r = lay("Go " + word, {0, 0, w, 1e5f});
    // The checks below use one index for these lines and for lineWidths, which holds as long as
    // each laid-out line shows at least one glyph.
    const auto lines = linesOf(r);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], U"Go");  // the space is still the better break
    std::u32string rest;
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].empty());
        rest += lines[i];
    }
    // Joined again, the pieces give the word unchanged, with no hyphen put in at the breaks.
    // Copying char by char into a u32string works because the word is plain ASCII.
    EXPECT_EQ(rest, std::u32string(word.begin(), word.end()));
    for (float lw : r.lineWidths) EXPECT_LE(lw, w);
    // Each piece is as long as fits: one more letter would overflow.
    for (size_t i = 1; i + 1 < lines.size(); ++i)
        EXPECT_GT(r.lineWidths[i] + face->advance(lines[i + 1].front(), 32), w) << i;
}
