#pragma once
// The shop controller. Stand-in until the shop lands: it owns the player's current character
// model and its animator, and counts locked character skins for the match's offers from
// lockedSkinCount (the catalogue is not built yet).
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class Animator;

class ShopManager : public Component {
public:
    Ref<GameObject> currentCharacter;
    Ref<Animator> currentAnimator;
    int count = 0;           // locked skins, set by IsTHereSkinForRv
    int freeSkinsCount = 0;  // raised by CheckIfThereAreSkinsToUnlock
    int lockedSkinCount = 0;

    void IsTHereSkinForRv() { count = lockedSkinCount; }
    void CheckIfThereAreSkinsToUnlock() { freeSkinsCount += lockedSkinCount; }
};

}  // namespace zg
