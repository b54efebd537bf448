#pragma once
// Crowd emoji reactions: a bubble over the player or over the opponent filled with three random
// emoji pictures and popped up after every point (over the side that lost it) and after a long run
// of touches. On the match controller's object; its sprites and bubbles are scene settings.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class Image;
class Sprite;

class EmojiManager : public Component {
public:
    using SpriteList = std::vector<std::shared_ptr<const Sprite>>;

    SpriteList smileyEmoticons, angryEmoticons;
    // Held for reactions nobody uses yet.
    SpriteList trollEmoticons, positiveEmoticons, richEmoticons;
    Ref<Image> position1, position2, position3;  // the player's bubble
    Ref<Image> position4, position5, position6;  // the player's cheering bubble
    Ref<Image> enemyposition1, enemyposition2, enemyposition3;
    int position1ID = 0, position2ID = 0, position3ID = 0;
    Ref<GameObject> playerEmoticon;
    Ref<GameObject> enemyEmoticon;

    // `player` not 0: the angry bubble over the player; 0: over the opponent.
    void ShowEmoticons(int player);
    // The cheerful bubble over the player; nothing for 0.
    void ShowEmoticonsPlayerWin(int player);

private:
    bool smileysHidden() const;
    // Draws three sprites of `list` into the slot indices and the given images.
    void fill(const SpriteList& list, Ref<Image>* const (&slots)[3],
              Ref<Image>* const (&mirror)[3]);
    void pop(const Ref<GameObject>& bubble);
};

}  // namespace zg
