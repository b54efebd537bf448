#pragma once
// Holds the matchup scene's animated models: the beaten opponent (PlayerAnim) and the next one
// (EnemyAnim), placed there by TornamentRoaster.
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class TournamentScene : public Component {
public:
    Ref<GameObject> PlayerAnim;
    Ref<GameObject> lightStreaks, trophy;
    Ref<GameObject> EnemyAnim;
    Ref<Animator> playerAnim, enemyAnim;

    // Both models stand idle.
    void AnimateNext();
    // A celebration: light streaks and the trophy, the beaten one cheering, the next one bowing.
    void WinScene();
    void Tournament() {}
};

}  // namespace zg
