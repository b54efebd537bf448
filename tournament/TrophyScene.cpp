/*
 * Caches the model's animator at start and plays its win state if one exists.
 */
#include "tournament/TrophyScene.h"

namespace zg {

void TrophyScene::Start() {
    GameObject* p = PlayerAnim.get();
    Animator* a = p ? p->getComponent<Animator>() : nullptr;
    anim = a ? Ref<Animator>(*a) : Ref<Animator>();
    if (a) a->Play("TournamentWin");
}

}  // namespace zg
