/*
 * Sets the world's time scale when a collider tagged Player enters the trigger.
 */
#include "courtplay/Fatality.h"

#include "platform/Collider.h"
#include "platform/World.h"

namespace zg {

void Fatality::OnTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("Player")) world().time().setTimeScale(kTimeScale);
}

}  // namespace zg
