#include "scenes/EmojiBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "courtplay/BallConstantForce.h"
#include "localization/LocalizationManager.h"
#include "match/EmojiManager.h"
#include "match/PopIn.h"
#include "match/RandomEmoji.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "scenes/UiKit.h"

namespace zg {
namespace {

constexpr int kEmojiPixels = 64;
constexpr glm::vec2 kSlotSize{56, 56};
constexpr glm::vec2 kBubbleSize{210, 90};
// Over the two sides, and clear of the lost card's edges, which the bubble stays beside.
constexpr glm::vec2 kPlayerBubblePos{350, 150};
constexpr glm::vec2 kEnemyBubblePos{-350, 150};
constexpr glm::vec4 kBubbleColour{1.0f, 1.0f, 1.0f, 0.9f};
constexpr int kBubbleRadius = 22;
constexpr glm::vec2 kTailSize{28, 18};

// A white triangle pointing down, anti-aliased, for a bubble's tail.
std::shared_ptr<const Sprite> tailSprite() {
    static const auto sprite = Sprite::draw(
        "bubbleTail", static_cast<int>(kTailSize.x), static_cast<int>(kTailSize.y),
        [](int x, int y) {
            const float u = (x + 0.5f) / kTailSize.x * 2 - 1;  // -1..1 across
            const float v = (y + 0.5f) / kTailSize.y;          // 0 at the tip, 1 at the top
            const float edge = (v - std::abs(u)) * kTailSize.x * 0.5f;  // pixels inside
            return glm::vec4(1, 1, 1, std::clamp(edge + 0.5f, 0.0f, 1.0f));
        });
    return sprite;
}

enum class Mouth { Smile, Grin, Frown, Flat, Open };

// A round face: `skin`, two eyes, a mouth; `brows` slant the eyebrows down to the middle.
std::shared_ptr<const Sprite> face(const std::string& name, glm::vec4 skin, Mouth mouth,
                                   bool brows) {
    return Sprite::draw(name, kEmojiPixels, kEmojiPixels, [=](int x, int y) {
        const float u = (x + 0.5f) / kEmojiPixels * 2 - 1, v = (y + 0.5f) / kEmojiPixels * 2 - 1;
        const float r = std::sqrt(u * u + v * v);
        if (r > 0.95f) return glm::vec4(0);
        const glm::vec4 ink{0.25f, 0.15f, 0.1f, 1};
        if (r > 0.88f) return ink;
        for (float ex : {-0.33f, 0.33f})
            if ((u - ex) * (u - ex) + (v - 0.25f) * (v - 0.25f) < 0.012f) return ink;
        if (brows)
            for (float ex : {-0.33f, 0.33f}) {
                const float along = (u - ex) * (ex < 0 ? 1 : -1);
                if (std::abs(along) < 0.2f && std::abs(v - (0.5f - along * 0.5f)) < 0.04f)
                    return ink;
            }
        const float mv = v + 0.35f;
        switch (mouth) {
            case Mouth::Smile:  // corners up (v grows upwards)
                if (std::abs(u) < 0.45f && std::abs(mv - (u * u * 0.9f - 0.12f)) < 0.05f)
                    return ink;
                break;
            case Mouth::Grin:
                if (std::abs(u) < 0.45f && mv < 0.08f && mv > -0.05f - (0.2f - u * u)) return ink;
                break;
            case Mouth::Frown:  // corners down
                if (std::abs(u) < 0.4f && std::abs(mv - (0.12f - u * u * 0.9f)) < 0.05f) return ink;
                break;
            case Mouth::Flat:
                if (std::abs(u) < 0.35f && std::abs(mv) < 0.04f) return ink;
                break;
            case Mouth::Open:
                if (u * u / 0.05f + mv * mv / 0.03f < 1) return ink;
                break;
        }
        return skin;
    });
}

// The faces never change: drawn once per process, shared by every build of the scene (a reload
// between points would otherwise redraw them all).
EmojiManager::SpriteList smileys() {
    const glm::vec4 yellow{1.0f, 0.84f, 0.2f, 1};
    static const EmojiManager::SpriteList made = {face("emojiSmile", yellow, Mouth::Smile, false),
                                                  face("emojiGrin", yellow, Mouth::Grin, false),
                                                  face("emojiWow", yellow, Mouth::Open, false)};
    return made;
}

EmojiManager::SpriteList angries() {
    const glm::vec4 red{0.95f, 0.42f, 0.3f, 1}, yellow{1.0f, 0.84f, 0.2f, 1};
    static const EmojiManager::SpriteList made = {face("emojiAngry", red, Mouth::Frown, true),
                                                  face("emojiCross", red, Mouth::Flat, true),
                                                  face("emojiSad", yellow, Mouth::Frown, false),
                                                  face("emojiShock", yellow, Mouth::Open, true)};
    return made;
}

// The pop-up: the bubble's body swells past full size and settles.
std::shared_ptr<const AnimationClip> popClip() {
    auto clip = std::make_shared<AnimationClip>("bubblePop");
    clip->scaleKey("bubbleBody", 0.0f, glm::vec3(0.2f))
        .scaleKey("bubbleBody", 0.15f, glm::vec3(1.15f))
        .scaleKey("bubbleBody", 0.3f, glm::vec3(1.0f));
    return clip;
}

// A hidden bubble: a rounded panel holding three picture slots.
GameObject& bubble(World& w, GameObject& parent, const char* name, glm::vec2 pos,
                   Ref<Image>* slots[3], const char* slotPrefix) {
    GameObject& root = w.createObject(name, &parent);
    RectTransform::of(root).setFixed({0.5f, 0.5f}, kBubbleSize, pos);
    root.addComponent<Animator>().addState("bubblePop", popClip());
    GameObject& body = w.createObject("bubbleBody", &root);
    RectTransform::of(body).stretchToParent();
    Image& rounded = body.addComponent<Image>();
    rounded.color = kBubbleColour;
    rounded.sprite = ui::roundedBox(static_cast<int>(kBubbleSize.x),
                                    static_cast<int>(kBubbleSize.y), kBubbleRadius);
    // The bubble's tail points down at the character it speaks for.
    GameObject& tail = w.createObject("bubbleTail", &root);
    RectTransform::of(tail).setFixed({0.5f, 0.5f}, kTailSize,
                                     {0, -(kBubbleSize.y + kTailSize.y) * 0.5f + 1});
    Image& tailImage = tail.addComponent<Image>();
    tailImage.sprite = tailSprite();
    tailImage.color = kBubbleColour;
    tailImage.raycastTarget = false;
    for (int i = 0; i < 3; ++i) {
        GameObject& s = w.createObject(std::string(slotPrefix) + std::to_string(i + 1), &body);
        RectTransform::of(s).setFixed({0.5f, 0.5f}, kSlotSize, {(i - 1) * 64.0f, 0});
        Image& img = s.addComponent<Image>();
        img.raycastTarget = false;
        *slots[i] = img;
    }
    body.getComponent<Image>()->raycastTarget = false;
    root.setActive(false);
    return root;
}

}  // namespace

std::vector<std::shared_ptr<const Sprite>> EmojiBuilder::smileySprites() { return smileys(); }

void EmojiBuilder::build(World& w, EmojiManager& emoji, GameObject& hud, GameObject& enemyCanvas,
                         BallConstantForce* ball) {
    emoji.smileyEmoticons = smileys();
    emoji.angryEmoticons = angries();
    Ref<Image>* mine[3] = {&emoji.position1, &emoji.position2, &emoji.position3};
    emoji.playerEmoticon = bubble(w, hud, "playerEmoticon", kPlayerBubblePos, mine, "position");
    Ref<Image>* theirs[3] = {&emoji.enemyposition1, &emoji.enemyposition2, &emoji.enemyposition3};
    emoji.enemyEmoticon =
        bubble(w, enemyCanvas, "enemyEmoticon", kEnemyBubblePos, theirs, "enemyposition");
    // The cheering slots share the player's bubble: one more row under it.
    Transform* bodyT = emoji.playerEmoticon->transform().find("bubbleBody");
    GameObject* body = bodyT ? &bodyT->gameObject() : nullptr;
    Ref<Image>* cheer[3] = {&emoji.position4, &emoji.position5, &emoji.position6};
    for (int i = 0; body && i < 3; ++i) {
        GameObject& s = w.createObject("position" + std::to_string(i + 4), body);
        RectTransform::of(s).setFixed({0.5f, 0.5f}, kSlotSize * 0.6f, {(i - 1) * 40.0f, -60});
        Image& img = s.addComponent<Image>();
        img.raycastTarget = false;
        img.color.a = 0.0f;  // unseen until a cheer fills it
        *cheer[i] = img;
    }

    // The smash message: a picture and a line, changed at every smash hit.
    GameObject& smash = w.createObject("smashEmoji", &hud);
    RectTransform::of(smash).setFixed({0.5f, 0.5f}, {640, 130}, {0, 170});
    smash.addComponent<PopIn>();
    auto& random = smash.addComponent<RandomEmoji>();
    random.emojis = smileys();
    GameObject& pic = w.createObject("emojiImage", &smash);
    RectTransform::of(pic).setFixed({0.5f, 0.5f}, {110, 110}, {-240, 0});
    Image& picImage = pic.addComponent<Image>();
    picImage.raycastTarget = false;
    picImage.sprite = random.emojis.front();
    random.emojiImage = picImage;
    // The messages are drawn at run time, so they are taken in the player's language here.
    for (const char* key : {"Smash!", "What a hit!", "Boom!"}) {
        LocalizationManager* loc = LocalizationManager::Instance();
        random.randomMessageText.push_back(loc ? loc->GetText(key) : key);
    }
    Text& callout =
        ui::label(w, smash, "randomMessage", random.randomMessageText.front(), {50, 0}, {500, 120});
    // Big, bright and outlined: it reads over the sky, the crowd and the court alike.
    callout.fontSize = 72;
    callout.color = {1.0f, 0.92f, 0.3f, 1};
    callout.outlineColor = {0.12f, 0.05f, 0.22f, 1};
    callout.outlineWidth = 4;
    random.randomMessage = callout;
    smash.setActive(false);  // the ball shows it at a smash hit
    if (ball) {
        ball->changeRandomEmoji = random;
        ball->message = smash;
    }
}

}  // namespace zg
