/*
 * Checks the component that splits a text list into names, draws one and shows it on a label. The
 * first world step runs its setup; calling SetupNames directly appends the list to fullName again
 * and draws anew. Draws come from the world's random source, so seeding the world makes them
 * repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "names/NameGenerator.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "support/LogCapture.h"

using namespace zg;

namespace {

struct NameGeneratorTest : ::testing::Test {
    // Only wires the component up. Nothing is drawn until the world steps or SetupNames is called,
    // so a test can still change the fields or the label first.
    NameGenerator& make(const std::string& list) {
        GameObject& o = world.createObject("enemyNameLabel");
        label = &o.addComponent<Text>();
        auto& g = o.addComponent<NameGenerator>();
        g.nameText = TextAsset::fromString("names", list);
        g.playerName = label;
        return g;
    }
    World world;
    Text* label = nullptr;
};

}  // namespace

// Only '\n' separates, so a text with n of them gives n + 1 pieces: "\n\n" gives three empty ones,
// and an empty text gives one.
TEST_F(NameGeneratorTest, SplitKeepsEmptyPiecesAndCarriageReturns) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"ann\nbo", {"ann", "bo"}},
        {"ann\nbo\n", {"ann", "bo", ""}},
        {"ann\r\nbo\r\n", {"ann\r", "bo\r", ""}},
        {"\n\n", {"", "", ""}},
        {"", {""}},
    };
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(NameGenerator::splitLines(text), pieces) << text;
}

TEST_F(NameGeneratorTest, ShowsADrawnNameBeforeFirstFrameAndCanDrawTheEmptyLastLine) {
    world.random().seed(3);
    NameGenerator& g = make("ann\nbo\n");
    label->setText("editor text");
    world.step(1.0 / 60);
    ASSERT_EQ(g.fullName, (std::vector<std::string>{"ann", "bo", ""}));
    EXPECT_EQ(label->text, g.enemyName);
    EXPECT_NE(std::find(g.fullName.begin(), g.fullName.end(), g.enemyName), g.fullName.end());

    // Over many draws every entry comes up, the empty one too (an empty label).
    std::map<std::string, int> seen;
    for (int i = 0; i < 300; ++i) {
        // SetupNames appends, so without this the list would grow by three entries each time
        // round.
        g.fullName.clear();
        g.SetupNames();
        ++seen[label->text];
    }
    // Checked before seen[""] is read, because operator[] would add the missing key itself.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_GT(seen[""], 0);
}

TEST_F(NameGeneratorTest, RunningTwiceAppendsTheListAgain) {
    NameGenerator& g = make("ann\r\nbo");
    // Stands for an entry already in the list before setup: it is kept, and the file's names go
    // after it.
    g.fullName = {"scene"};
    world.step(1.0 / 60);
    g.SetupNames();
    EXPECT_EQ(g.fullName, (std::vector<std::string>{"scene", "ann\r", "bo", "ann\r", "bo"}));
}

TEST_F(NameGeneratorTest, SameSeedSameName) {
    auto draw = [](uint32_t seed) {
        World w;
        w.random().seed(seed);
        GameObject& o = w.createObject("n");
        // This component gets no label, so drawing has to work without one.
        auto& g = o.addComponent<NameGenerator>();
        g.nameText = TextAsset::fromString("names", "a\nb\nc\nd\ne\nf\ng\nh");
        std::string names;
        // Each pass appends the same eight letters, so the list grows to 64 entries while every
        // letter stays equally likely.
        for (int i = 0; i < 8; ++i) {
            g.SetupNames();
            names += g.enemyName;
        }
        return names;
    };
    EXPECT_EQ(draw(11), draw(11));
    EXPECT_NE(draw(11), draw(12));
}

TEST_F(NameGeneratorTest, MissingListIsLoggedAndLabelKept) {
    test::LogCapture log;
    NameGenerator& g = make("");
    // Marked as not loaded, which differs from a loaded empty text: that one would split into a
    // single empty name.
    g.nameText = TextAsset{"playernames.txt", "", false};
    label->setText("kept");
    world.step(1.0 / 60);
    EXPECT_EQ(label->text, "kept");
    EXPECT_TRUE(g.fullName.empty());
    EXPECT_TRUE(log.contains("name list \"playernames.txt\" is missing"));
}

// Since splitLines keeps empty pieces and '\r', the shipped file must have plain '\n' line ends
// and no newline after its last name, or a blank or odd label could be drawn.
TEST_F(NameGeneratorTest, ShippedListHasOneNonEmptyNamePerLine) {
    const TextAsset list = TextAsset::load(NameGenerator::kNameListPath);
    ASSERT_TRUE(list.loaded);
    const auto names = NameGenerator::splitLines(list.text);
    EXPECT_GE(names.size(), 20u);
    for (const std::string& n : names) {
        EXPECT_FALSE(n.empty());
        EXPECT_EQ(n.find('\r'), std::string::npos) << n;
    }
}
