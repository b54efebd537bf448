/*
 * Writes the player's x and z straight across, with no smoothing or speed limit.
 */
#include "courtplay/pointerFollow.h"

namespace zg {

void pointerFollow::Update() {
    GameObject* p = player.get();
    if (!p) return;
    const glm::vec3 at = p->transform().position();
    transform().setPosition({at.x, transform().position().y, at.z});
}

}  // namespace zg
