#include "courtplay/LookAtBall.h"

namespace zg {

void LookAtBall::Update() {
    GameObject* t = target.get();
    if (!t) return;
    const glm::vec3 own = transform().position();
    const glm::vec3 at = t->transform().position();
    const glm::vec3 level{at.x, own.y, at.z};
    // Straight above or below: no heading to take.
    if (glm::length(level - own) < 1e-5f) return;
    transform().lookAt(level);
}

void LookAtBall::TryToFindTarget() { target = gameObject(); }

}  // namespace zg
