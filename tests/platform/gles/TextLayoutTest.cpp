#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gles/FontFace.h"
#include "platform/gles/TextLayout.h"

using namespace zg;

namespace {

constexpr uint32_t kKe = 0x5BA2, kFu = 0x670D, kXin = 0x4FE1, kXi = 0x606F;  // 客服信息

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        face = FontFace::defaultFace();
        if (!face) GTEST_SKIP() << "no font file installed (fonts-wqy-microhei)";
    }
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

}  // namespace

TEST(TextLayoutUtf8Test, DecodesAndReplacesMalformedSequences) {
    using V = std::vector<uint32_t>;
    const uint32_t r = TextLayout::kReplacement;
    struct Case {
        std::string in;
        V want;
    };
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
        EXPECT_NEAR(face->advance(cp, 32), 32.0f, 1.5f) << std::hex << cp;
        EXPECT_FALSE(face->rasterize(cp, 32).coverage.empty());
    }
    EXPECT_LT(face->advance('i', 32), face->advance('W', 32));
    EXPECT_FLOAT_EQ(face->advance('W', 64), 2 * face->advance('W', 32));
}

TEST_F(TextLayoutTest, OneLinePensFollowTheAdvances) {
    const Rect rect{100, 200, 400, 100};
    const TextLayoutResult r = lay("客服信息", rect);
    ASSERT_EQ(r.glyphs.size(), 4u);
    float x = rect.x;
    for (const PlacedGlyph& g : r.glyphs) {
        EXPECT_FLOAT_EQ(g.pen.x, x);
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

TEST_F(TextLayoutTest, WrapsBetweenCjkCharactersAndAtSpaces) {
    const float lh = face->lineHeight(32);
    // Two ideographs fit on a line of 70 px.
    TextLayoutResult cjk = lay("客服信息", {0, 0, 70, 200});
    ASSERT_EQ(cjk.glyphs.size(), 4u);
    EXPECT_EQ(cjk.lineWidths.size(), 2u);
    EXPECT_FLOAT_EQ(cjk.glyphs[2].pen.x, 0);
    EXPECT_NEAR(cjk.glyphs[0].pen.y - cjk.glyphs[2].pen.y, lh, 1e-3f);

    // A word that does not fit moves whole to the next line, without its space.
    const float word = face->advance('a', 32) * 4;
    TextLayoutResult latin = lay("aaaa aaaa", {0, 0, word * 1.5f, 200});
    ASSERT_EQ(latin.glyphs.size(), 8u);
    EXPECT_FLOAT_EQ(latin.glyphs[4].pen.x, 0);
    EXPECT_NEAR(latin.glyphs[0].pen.y - latin.glyphs[4].pen.y, lh, 1e-3f);

    // Without wrapping the line overflows, and an explicit break still breaks.
    EXPECT_EQ(lay("客服信息", {0, 0, 70, 200}, TextAnchor::UpperLeft, false).lineWidths.size(), 1u);
    EXPECT_EQ(lay("客服\n信息", {0, 0, 400, 200}).lineWidths.size(), 2u);
}

TEST_F(TextLayoutTest, RichTextTagsStyleTheirGlyphs) {
    const Rect rect{0, 0, 600, 200};
    TextLayoutResult r = lay("<color=#ff0000>客</color><b>服</b><size=64>信</size>息", rect);
    ASSERT_EQ(r.glyphs.size(), 4u);
    EXPECT_EQ(r.glyphs[0].color, glm::vec4(1, 0, 0, 1));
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
