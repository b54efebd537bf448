/*
 * Switches the smash volume's object on when the net zone is entered and off when it is left.
 */
#include "courtplay/EnemySmashTrigger.h"

#include "platform/Collider.h"

namespace zg {

void EnemySmashTrigger::OnTriggerEnter(Collider& other) {
    // The overlap record comes first in the test, so it is told of each collider and not only of
    // the net zone.
    if (!overlaps_.enter(other) || !other.gameObject().compareTag("NetsArea")) return;
    if (GameObject* s = enemySmash.get()) s->setActive(true);
}

void EnemySmashTrigger::OnTriggerExit(Collider& other) {
    if (!overlaps_.exit(other) || !other.gameObject().compareTag("NetsArea")) return;
    if (GameObject* s = enemySmash.get()) s->setActive(false);
}

}  // namespace zg
