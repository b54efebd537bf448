/*
 * Swaps two camera objects as the ball enters and leaves the volume, always setting them to
 * opposite states; until the first event, the scene's own states stand.
 */
#include "courtplay/CameraTrigger.h"

#include "platform/Collider.h"

namespace zg {

void CameraTrigger::sides(bool playerSide) {
    if (GameObject* p = CameraPlayerSide.get()) p->setActive(playerSide);
    if (GameObject* e = CameraEnemySide.get()) e->setActive(!playerSide);
}

void CameraTrigger::OnTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("Ball")) sides(true);
}

void CameraTrigger::OnTriggerExit(Collider& other) {
    if (other.gameObject().compareTag("Ball")) sides(false);
}

}  // namespace zg
