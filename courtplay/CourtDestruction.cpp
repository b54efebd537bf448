/*
 * Shows the intact court at the start and swaps it for the broken one on a ball's entry, with
 * destroyedActive as the latch that stops a second swap.
 */
#include "courtplay/CourtDestruction.h"

#include "platform/Collider.h"

namespace zg {

void CourtDestruction::Start() {
    if (GameObject* n = normalCourt.get()) n->setActive(true);
}

void CourtDestruction::OnTriggerEnter(Collider& other) {
    if (destroyedActive || !other.gameObject().compareTag("Ball")) return;
    if (GameObject* n = normalCourt.get()) n->setActive(false);
    if (GameObject* d = destroyedCourtLow.get()) d->setActive(true);
    destroyedActive = true;
}

}  // namespace zg
