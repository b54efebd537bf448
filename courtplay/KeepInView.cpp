/*
 * Places the view from the target's position and then turns it toward the aim point, shifted
 * sideways by sideShift.
 */
#include "courtplay/KeepInView.h"

#include "platform/MathUtil.h"

namespace zg {

void KeepInView::follow() {
    GameObject* t = target.get();
    if (!t) return;
    const glm::vec3 aim = t->transform().position() + glm::vec3(0, aimHeight, 0);
    // The offset must be neither zero nor vertical, or one of these two normalizations has no
    // direction to work with.
    const glm::vec3 forward = glm::normalize(-offset);
    const glm::vec3 left = glm::normalize(glm::cross(forward, glm::vec3(0, 1, 0)));
    transform().setPosition(aim + offset);
    // The position must be set first, since the look direction is measured from it.
    transform().setRotation(math::lookRotation(aim + left * sideShift - transform().position()));
}

}  // namespace zg
