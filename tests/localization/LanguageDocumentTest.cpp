#include <gtest/gtest.h>

#include "localization/LanguageDocument.h"

using namespace zg;

TEST(LanguageDocument, EveryDirectChildIsAnEntryWithAllItsText) {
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
    EXPECT_EQ(e[1].key, "b");
    EXPECT_EQ(e[1].value, "Zwei & drei");
    EXPECT_EQ(e[2].value, "");
    EXPECT_EQ(e[3].value, "doppelt");  // kept in document order, duplicates included
}

TEST(LanguageDocument, IdMustBeADecimalInteger) {
    EXPECT_EQ(LanguageDocument::parseId("-4"), -4);
    EXPECT_EQ(LanguageDocument::parseId("+12"), 12);
    for (const char* bad : {"", " ", "1.5", "0x1", "1 2", "99999999999"})
        EXPECT_FALSE(LanguageDocument::parseId(bad)) << bad;
}
