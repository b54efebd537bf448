/*
 * Checks by table what Text::stripTags removes and what it leaves, then that plainText() strips
 * only while richText is on, as it is in a new Text.
 */
#include <gtest/gtest.h>

#include "platform/Text.h"

using namespace zg;

TEST(TextTest, PlainTextStripsKnownTagsOnly) {
    struct Case {
        const char* in;
        const char* want;
    };
    // A bracket that opens no known tag stays as text: of a doubled one, just the second goes.
    const Case cases[] = {
        {"plain", "plain"},
        {"<b>Round</b> 2", "Round 2"},
        {"<color=#ff0000>Lost</color>!", "Lost!"},
        {"<COLOR=red><size=40>big</size></COLOR>", "big"},
        {"a<br>b", "a\nb"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<unknown>kept</unknown>", "<unknown>kept</unknown>"},
        {"unclosed <b", "unclosed <b"},
        {"<<b>x", "<x"},
        {"客服<i>信息</i>", "客服信息"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text::stripTags(c.in), c.want) << c.in;
}

TEST(TextTest, RichTextOffKeepsTags) {
    Text t;
    t.text = "<b>x</b>";
    EXPECT_EQ(t.plainText(), "x");
    t.richText = false;
    EXPECT_EQ(t.plainText(), "<b>x</b>");
}
