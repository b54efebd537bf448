/*
 * Feeds inline XML strings to LanguageDocument::parse and ID strings to parseId, then checks what
 * comes back. A parse result carries a language or an error text, so the tests check r.language
 * before they read through it and print r.error when it is empty. The cases cover which elements
 * become entries, how their text is put together, which input is refused as not well-formed, and
 * very deep nesting.
 */
#include <gtest/gtest.h>

#include "localization/LanguageDocument.h"

using namespace zg;

TEST(LanguageDocument, EveryDirectChildIsAnEntryWithAllItsText) {
    // The ID is written with blanks around the 3 and still reads as 3, so surrounding blanks are
    // accepted here, while parseId refuses a lone blank or one between digits.
    const auto r = LanguageDocument::parse(
        "<?xml version=\"1.0\"?>\n<Language ID=\" 3 \" LANG=\"Deutsch\">\n"
        "  <Text key=\"a\">Eins</Text>\n"
        "  <!-- a remark is no entry -->\n"
        "  <Other key=\"b\">Zw<b>e</b>i<![CDATA[ & drei]]></Other>\n"
        "  <Text key=\"c\"/>\n"
        "  <Text key=\"a\">doppelt</Text>\n"
        "</Language>");
    ASSERT_TRUE(r.language) << r.error;
    EXPECT_EQ(r.language->languageID, 3);
    EXPECT_EQ(r.language->languageString, "Deutsch");
    const auto& e = r.language->textKeyValueList;
    ASSERT_EQ(e.size(), 4u);  // nested <b> is not an entry of its own
    EXPECT_EQ(e[0].key, "a");
    // This entry comes from an element named Other, so the tag name does not matter. Its value
    // joins the pieces in document order: Zw, the nested e, i, then the CDATA text.
    EXPECT_EQ(e[1].key, "b");
    EXPECT_EQ(e[1].value, "Zwei & drei");
    EXPECT_EQ(e[2].value, "");
    EXPECT_EQ(e[3].value, "doppelt");  // kept in document order, duplicates included
}

TEST(LanguageDocument, IdMustBeADecimalInteger) {
    EXPECT_EQ(LanguageDocument::parseId("-4"), -4);
    EXPECT_EQ(LanguageDocument::parseId("+12"), 12);
    // The last value is too large for a 32-bit int and must give an empty result, not a wrapped
    // number.
    for (const char* bad : {"", " ", "1.5", "0x1", "1 2", "99999999999"})
        EXPECT_FALSE(LanguageDocument::parseId(bad)) << bad;
}

// A document that is not well-formed stops loading, whatever the parser would let through.
TEST(LanguageDocument, DocumentsThatAreNotWellFormedAreRejected) {
    const std::string head = "<Language ID=\"2\" LANG=\"English\">";
    // In the byte cases, C3 opens a two-byte sequence but 28 cannot continue it, C0 AF spells in
    // two bytes what fits in one, and E4 B8 lacks the third byte, AD, that the accepted document
    // below supplies.
    const struct {
        const char* name;
        std::string xml;
    } cases[] = {
        {"undefined entity", head + "<Text key=\"a\">x&nbsp;y</Text></Language>"},
        {"entity without its semicolon", head + "<Text key=\"a\">x &amp y</Text></Language>"},
        {"two roots", head + "</Language><Language ID=\"3\" LANG=\"x\"/>"},
        {"invalid UTF-8", head + "<Text key=\"a\">\xC3\x28</Text></Language>"},
        {"overlong UTF-8", head + "<Text key=\"a\">\xC0\xAF</Text></Language>"},
        {"UTF-8 cut short", head + "<Text key=\"a\">\xE4\xB8</Text></Language>"},
    };
    for (const auto& c : cases) {
        const auto r = LanguageDocument::parse(c.xml);
        EXPECT_FALSE(r.language) << c.name;
        EXPECT_NE(r.error.find("not well-formed"), std::string::npos) << c.name << ": " << r.error;
    }
    // What is allowed stays allowed: the five entities, character references, text in comments
    // and CDATA, Chinese text.
    const auto ok = LanguageDocument::parse(
        head +
        "<Text key=\"a\">&lt;&amp;&gt;&quot;&apos;&#65;&#x42;</Text><!-- &nbsp; -->"
        "<Text key=\"b\"><![CDATA[&nbsp;]]>\xE4\xB8\xAD</Text></Language>");
    ASSERT_TRUE(ok.language) << ok.error;
    // Decimal 65 and hexadecimal 42 are the letters A and B.
    EXPECT_EQ(ok.language->textKeyValueList[0].value, "<&>\"'AB");
    EXPECT_EQ(ok.language->textKeyValueList[1].value, "&nbsp;\xE4\xB8\xAD");
}

// Nesting a hundred thousand deep used to overflow the stack in the text walk.
TEST(LanguageDocument, DeepNestingIsReadWithoutRecursion) {
    constexpr int kDepth = 100000;
    std::string xml = "<Language ID=\"2\" LANG=\"English\"><Text key=\"deep\">";
    for (int i = 0; i < kDepth; ++i) xml += "<b>";
    xml += "core";
    for (int i = 0; i < kDepth; ++i) xml += "</b>";
    xml += "</Text></Language>";
    const auto r = LanguageDocument::parse(xml);
    ASSERT_TRUE(r.language) << r.error;
    EXPECT_EQ(r.language->textKeyValueList.at(0).value, "core");
}
