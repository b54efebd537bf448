/*
 * Copies the sprite and colour of one list entry's Image onto the panel's own Image at start,
 * choosing the entry by the stored unlockingNextSkingRandom index, then logs the related skin
 * preferences.
 */
#include "shop/LoadSkinForPanel.h"

#include "match/store/PrefKeys.h"
#include "platform/Image.h"
#include "platform/Log.h"

namespace zg {

void LoadSkinForPanel::Start() {
    SetupSkinsLaterGameLater();
    Log::info(cat("skin panel: currentCustomCharacterSkin ",
                  prefs::get(prefs::currentCustomCharacterSkin), ", skinreceivedfromrv ",
                  prefs::get(prefs::skinreceivedfromrv), ", currentCharaterSkin ",
                  prefs::get(prefs::currentCharaterSkin), ", unlockingNextSkingRandom ",
                  prefs::get(prefs::unlockingNextSkingRandom)));
}

void LoadSkinForPanel::SetupSkinsLaterGameLater() {
    GameObject* target = imageOFSkin.get();
    Image* shown = target ? target->getComponent<Image>() : nullptr;
    // Without a target Image or any entries nothing changes; the empty check also keeps the
    // fallback to index 0 below valid.
    if (!shown || skinImagesList.empty()) return;
    int k = prefs::get(prefs::unlockingNextSkingRandom);
    if (k < 0 || static_cast<size_t>(k) >= skinImagesList.size()) {
        Log::warning(cat("skin panel: skin ", k, " has no picture; skin 0's is shown"));
        k = 0;
    }
    GameObject* source = skinImagesList[static_cast<size_t>(k)].get();
    // An entry that is gone or has no Image leaves the panel's picture as it was.
    if (Image* picture = source ? source->getComponent<Image>() : nullptr) {
        shown->sprite = picture->sprite;
        shown->color = picture->color;
    }
}

}  // namespace zg
