/*
 * Turns one label on or off as a collider tagged "Player" enters, stays in or leaves the trigger;
 * colliders with other tags change nothing, and an empty reference is skipped.
 */
#include "tournament/CanvasNames.h"

#include "platform/Collider.h"

namespace zg {

namespace {

void showIfPlayer(Collider& other, const Ref<GameObject>& label, bool shown) {
    if (!other.gameObject().compareTag("Player")) return;
    if (GameObject* g = label.get()) g->setActive(shown);
}

}  // namespace

void CanvasNames::OnTriggerEnter(Collider& other) { showIfPlayer(other, canvasCurrent, true); }
void CanvasNames::OnTriggerStay(Collider& other) { showIfPlayer(other, canvasCurrent, true); }
void CanvasNames::OnTriggerExit(Collider& other) { showIfPlayer(other, canvasCurrent, false); }

}  // namespace zg
