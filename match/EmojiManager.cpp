#include "match/EmojiManager.h"

namespace zg {

void EmojiManager::ShowEmoticons(int player) {
    const Ref<GameObject>& bubble = player != 0 ? playerEmoticon : enemyEmoticon;
    if (GameObject* b = bubble.get()) b->setActive(true);
}

}  // namespace zg
