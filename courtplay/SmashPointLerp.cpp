/*
 * Computes the position afresh from the physics clock each step instead of adding to the last one,
 * and reads both markers every time, so they may move.
 */
#include "courtplay/SmashPointLerp.h"

#include "platform/MathUtil.h"
#include "platform/World.h"

namespace zg {

void SmashPointLerp::FixedUpdate() {
    GameObject* a = startMarker.get();
    GameObject* b = endMarker.get();
    // Zero speed or length leaves the object in place and avoids dividing by zero.
    if (!a || !b || !(speed != 0) || !(journeyLength != 0)) return;
    const float t = static_cast<float>(world().time().fixedTime()) - startTime;
    float fraction;
    if (!loop) {
        // Length 10 at speed 2 gives 0.6 after 3 s.
        fraction = math::clamp(t * speed / journeyLength, 0.0f, 1.0f);
    } else {
        const float d = journeyLength / speed;
        fraction = math::clamp(math::pingPong(t, d) / journeyLength, 0.0f, 1.0f);
    }
    transform().setPosition(
        math::lerp(a->transform().position(), b->transform().position(), fraction));
}

}  // namespace zg
