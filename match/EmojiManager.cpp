/*
 * Fills emoji bubbles with random pictures and pops them up. Both public calls first check the
 * debug switch, then let fill set the images and pop show the bubble; the position IDs are shared,
 * so they hold the latest draw of either kind.
 */
#include "match/EmojiManager.h"

#include "match/GameManager.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/World.h"

namespace zg {

bool EmojiManager::smileysHidden() const {
    const GameManager* gm = GameManager::_theGamemanagerInstance.get();
    return gm && gm->isDebug && gm->showSmile == 1;
}

void EmojiManager::fill(const SpriteList& list, Ref<Image>* const (&slots)[3],
                        Ref<Image>* const (&mirror)[3]) {
    if (list.empty()) return;
    int* ids[3] = {&position1ID, &position2ID, &position3ID};
    // Slots draw independently, so one bubble can show the same picture twice. A missing image
    // still uses up its draw.
    for (int i = 0; i < 3; ++i) {
        *ids[i] = world().random().range(0, static_cast<int>(list.size()));
        const auto& sprite = list[static_cast<size_t>(*ids[i])];
        if (Image* img = slots[i]->get()) img->sprite = sprite;
        if (mirror[i])
            if (Image* img = mirror[i]->get()) img->sprite = sprite;
    }
}

void EmojiManager::pop(const Ref<GameObject>& bubble) {
    GameObject* b = bubble.get();
    if (!b) return;
    b->setActive(true);
    // Again from the start: a bubble already up pops once more with its new pictures.
    if (Animator* a = b->getComponent<Animator>(); a && !a->currentStateName().empty())
        a->play(a->currentStateName(), 0.0f);
}

void EmojiManager::ShowEmoticons(int player) {
    if (smileysHidden()) return;
    // Both sides' bubbles receive the same angry pictures, but only the one chosen below is
    // popped.
    fill(angryEmoticons, {&position1, &position2, &position3},
         {&enemyposition1, &enemyposition2, &enemyposition3});
    pop(player != 0 ? playerEmoticon : enemyEmoticon);
}

void EmojiManager::ShowEmoticonsPlayerWin(int player) {
    if (player == 0 || smileysHidden()) return;
    fill(smileyEmoticons, {&position4, &position5, &position6}, {nullptr, nullptr, nullptr});
    pop(playerEmoticon);
}

}  // namespace zg
