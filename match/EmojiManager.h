#pragma once
// Crowd emoji reactions. Stand-in until the emoji bubbles land: ShowEmoticons shows the bubble
// object of the side it names, nothing more.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class EmojiManager : public Component {
public:
    Ref<GameObject> playerEmoticon;
    Ref<GameObject> enemyEmoticon;

    // `player` not 0: the bubble over the player; 0: over the opponent.
    void ShowEmoticons(int player);
};

}  // namespace zg
