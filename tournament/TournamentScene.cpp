/*
 * Switches the two matchup models between idling and a celebration, looking their animators up
 * from the model objects on each call and skipping whatever is absent.
 */
#include "tournament/TournamentScene.h"

namespace zg {

namespace {

Ref<Animator> animatorOf(const Ref<GameObject>& o) {
    GameObject* g = o.get();
    Animator* a = g ? g->getComponent<Animator>() : nullptr;
    return a ? Ref<Animator>(*a) : Ref<Animator>();
}

void play(const Ref<Animator>& a, const char* state) {
    if (Animator* p = a.get()) p->Play(state);
}

void show(const Ref<GameObject>& o) {
    if (GameObject* g = o.get()) g->setActive(true);
}

}  // namespace

void TournamentScene::AnimateNext() {
    playerAnim = animatorOf(PlayerAnim);
    play(playerAnim, "Idle");
    enemyAnim = animatorOf(EnemyAnim);
    play(enemyAnim, "Idle");
}

// Looks the animators up afresh instead of using the stored ones, so AnimateNext need not have run
// first.
void TournamentScene::WinScene() {
    show(lightStreaks);
    show(trophy);
    play(animatorOf(PlayerAnim), "TournamentWin");
    play(animatorOf(EnemyAnim), "Loose");
}

}  // namespace zg
