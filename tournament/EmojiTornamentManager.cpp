/*
 * Gives each of three images a random face, once per component, whichever of OnEnable and Start
 * runs first.
 */
#include "tournament/EmojiTornamentManager.h"

#include "platform/World.h"

namespace zg {

void EmojiTornamentManager::Start() {
    // An empty face list leaves drawn_ false, so a later call can still draw.
    if (drawn_ || smileyEmoticons.empty()) return;
    drawn_ = true;
    const int n = static_cast<int>(smileyEmoticons.size());
    for (auto [image, id] :
         {std::pair{&position1, &position1ID}, std::pair{&position2, &position2ID},
          std::pair{&position3, &position3ID}}) {
        *id = world().cosmeticRandom().range(0, n);
        if (Image* i = image->get()) i->sprite = smileyEmoticons[static_cast<size_t>(*id)];
    }
}

}  // namespace zg
