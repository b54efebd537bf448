/*
 * Keeps an object inside a box chosen by side and by play direction. FlipPlay picks the box into
 * Target, and LateUpdate clamps the position to it, doing nothing while Target is empty.
 */
#include "courtplay/ConstrainToBox.h"

#include <glm/common.hpp>

#include "match/GameManager.h"
#include "platform/BoxCollider.h"

namespace zg {

void ConstrainToBox::FlipPlay() {
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    if (gm && gm->flippedPlay) {
        if (isPlayer) {
            if (GameObject* o = normalGame.get()) o->setActive(false);
            if (GameObject* o = flippedGame.get()) o->setActive(true);
            Target = playerFlipped;
        } else {
            Target = enemyFlipped;
        }
    } else {
        Target = isPlayer ? playerNormal : enemyNormal;
    }
}

void ConstrainToBox::LateUpdate() {
    BoxCollider* box = Target.get();
    if (!box) return;
    Transform& boxSpace = box->transform();
    const glm::vec3 local = boxSpace.inverseTransformPoint(transform().position());
    const glm::vec3 half = box->size() * 0.5f;
    // Clamping in the box's local space also handles a rotated box. With centre 1 and size 4 on an
    // axis, the range is -1 to 3.
    const glm::vec3 clamped = glm::min(glm::max(local, box->center() - half), box->center() + half);
    if (clamped != local) transform().setPosition(boxSpace.transformPoint(clamped));
}

}  // namespace zg
