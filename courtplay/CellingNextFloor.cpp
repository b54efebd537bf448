/*
 * Activates the ceiling object on the ball's entry; repeated entries change nothing further.
 */
#include "courtplay/CellingNextFloor.h"

#include "platform/Collider.h"

namespace zg {

void CellingNextFloor::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Ball")) return;
    if (GameObject* c = cellingCollider.get()) c->setActive(true);
}

}  // namespace zg
