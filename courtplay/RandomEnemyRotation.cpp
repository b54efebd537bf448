/*
 * Each frame steps the rotation toward the heading that `RotateMe` selects; the trigger callbacks
 * only change that flag or show the return volume, and do not turn the body themselves.
 */
#include "courtplay/RandomEnemyRotation.h"

#include "platform/Collider.h"
#include "platform/MathUtil.h"
#include "platform/World.h"

namespace zg {

void RandomEnemyRotation::Start() { transform().setRotation(math::euler(0, kStartHeading, 0)); }

void RandomEnemyRotation::Update() {
    const glm::quat target = math::euler(0, RotateMe ? to : from, 0);
    const glm::quat now = transform().rotation();
    // The step scales with frame time: going from -120 to a `from` of 0 takes 120 / 350, about
    // 0.34 s.
    const glm::quat next =
        math::rotateTowards(now, target, kDegreesPerSecond * world().time().deltaTime());
    // A body already on its heading is left alone, so physics sees no move.
    if (next != now) transform().setRotation(next);
}

void RandomEnemyRotation::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("RotateTo")) return;
    if (GameObject* back = RotateBackTrigger.get()) back->setActive(true);
}

// Outside both volumes `RotateMe` keeps its last value.
void RandomEnemyRotation::OnTriggerStay(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.compareTag("RotateTo"))
        RotateMe = true;
    else if (o.compareTag("RotateBack"))
        RotateMe = false;
}

}  // namespace zg
