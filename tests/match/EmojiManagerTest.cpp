/*
 * Checks the emoticon bubbles shown after a point and the random picture with its message. The
 * fixture wires an EmojiManager by hand to two hidden bubbles and their image slots, and each
 * fixture test gets a fresh world. The tests then call the manager directly with a side number, 1
 * for the player's bubble and 0 for the opponent's in ShowEmoticons, and read back sprites,
 * visibility and animation time. The RandomEmoji test builds its own small world.
 */
#include <gtest/gtest.h>

#include "match/EmojiManager.h"
#include "match/RandomEmoji.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/World.h"

using namespace zg;

namespace {

struct EmojiFixture : ::testing::Test {
    World w;
    EmojiManager* emoji = nullptr;
    GameObject *playerBubble = nullptr, *enemyBubble = nullptr;

    Ref<Image> slot(GameObject& parent, const char* name) {
        return Ref<Image>(w.createObject(name, &parent).addComponent<Image>());
    }
    // The bubble's only clip grows it from half size to full in 0.3 seconds, which gives the
    // replay test a time to read. It starts hidden, so a bubble seen active was shown by the
    // manager.
    GameObject& bubble(const char* name) {
        GameObject& b = w.createObject(name);
        auto clip = std::make_shared<AnimationClip>("pop");
        clip->scaleKey("", 0, glm::vec3(0.5f)).scaleKey("", 0.3f, glm::vec3(1));
        b.addComponent<Animator>().addState("pop", clip);
        b.setActive(false);
        return b;
    }
    void SetUp() override {
        emoji = &w.createObject("controller").addComponent<EmojiManager>();
        for (int i = 0; i < 4; ++i)
            emoji->angryEmoticons.push_back(
                Sprite::solid("angry" + std::to_string(i), 4, 4, {1, 0, 0, 1}));
        // With a single smiley the random choice has one outcome, so the cheering test can name
        // the exact sprite it expects.
        emoji->smileyEmoticons.push_back(Sprite::solid("smiley", 4, 4, {1, 1, 0, 1}));
        playerBubble = &bubble("playerEmoticon");
        enemyBubble = &bubble("enemyEmoticon");
        emoji->playerEmoticon = *playerBubble;
        emoji->enemyEmoticon = *enemyBubble;
        emoji->position1 = slot(*playerBubble, "p1");
        emoji->position2 = slot(*playerBubble, "p2");
        emoji->position3 = slot(*playerBubble, "p3");
        emoji->position4 = slot(*playerBubble, "p4");
        emoji->position5 = slot(*playerBubble, "p5");
        emoji->position6 = slot(*playerBubble, "p6");
        emoji->enemyposition1 = slot(*enemyBubble, "e1");
        emoji->enemyposition2 = slot(*enemyBubble, "e2");
        emoji->enemyposition3 = slot(*enemyBubble, "e3");
    }
};

}  // namespace

TEST_F(EmojiFixture, APointFillsBothSidesAlikeAndShowsOnlyTheLosersBubble) {
    emoji->ShowEmoticons(1);
    EXPECT_TRUE(playerBubble->activeSelf());
    EXPECT_FALSE(enemyBubble->activeSelf());
    const Ref<Image>* mine[] = {&emoji->position1, &emoji->position2, &emoji->position3};
    const Ref<Image>* theirs[] = {&emoji->enemyposition1, &emoji->enemyposition2,
                                  &emoji->enemyposition3};
    // The picks are random, so the test reads the indices the manager recorded and checks that
    // each slot shows the angry picture at that index.
    const int ids[] = {emoji->position1ID, emoji->position2ID, emoji->position3ID};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE((*mine[i])->sprite);
        EXPECT_EQ((*mine[i])->sprite, (*theirs[i])->sprite);
        EXPECT_EQ((*mine[i])->sprite, emoji->angryEmoticons[static_cast<size_t>(ids[i])]);
    }
    EXPECT_FALSE(emoji->position4->sprite) << "the cheering slots are not touched";
}

TEST_F(EmojiFixture, ABubbleAlreadyUpPopsAgainAndACheerFillsTheCheeringSlots) {
    emoji->ShowEmoticons(0);
    Animator* a = enemyBubble->getComponent<Animator>();
    // Thirty steps make 0.5 seconds, past the end of the 0.3 second clip. The bubble is still
    // active at the second call, so the time falling below 0.1 shows that the clip was restarted
    // and not merely left on.
    for (int i = 0; i < 30; ++i) w.step(1.0 / 60);
    EXPECT_GT(a->normalizedTime(), 0.9f);
    emoji->ShowEmoticons(0);
    EXPECT_LT(a->normalizedTime(), 0.1f);
    EXPECT_TRUE(enemyBubble->activeSelf());

    emoji->ShowEmoticonsPlayerWin(0);  // nothing for the opponent
    EXPECT_FALSE(playerBubble->activeSelf());
    emoji->ShowEmoticonsPlayerWin(1);
    EXPECT_TRUE(playerBubble->activeSelf());
    EXPECT_EQ(emoji->position4->sprite, emoji->smileyEmoticons[0]);
}

TEST(RandomEmoji, ChangeEmojiShowsAPictureAndAMessageFromTheLists) {
    World w;
    auto& r = w.createObject("smash").addComponent<RandomEmoji>();
    r.emojis = {Sprite::solid("a", 2, 2, {1, 0, 0, 1}), Sprite::solid("b", 2, 2, {0, 1, 0, 1})};
    r.randomMessageText = {"one", "two", "three"};
    r.emojiImage = w.createObject("img").addComponent<Image>();
    r.randomMessage = w.createObject("msg").addComponent<Text>();
    // The choice is random, so ten draws are checked for belonging to the lists, not for a certain
    // order or for variety.
    for (int i = 0; i < 10; ++i) {
        r.ChangeEmoji();
        EXPECT_TRUE(r.emojiImage->sprite == r.emojis[0] || r.emojiImage->sprite == r.emojis[1]);
        const std::string t = r.randomMessage->text;
        EXPECT_TRUE(t == "one" || t == "two" || t == "three") << t;
    }
}
