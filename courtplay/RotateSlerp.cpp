/*
 * Draws a heading, then blends toward it until `rotationTime` passes 1, about 10 s at a speed of
 * 0.1.
 */
#include "courtplay/RotateSlerp.h"

#include "platform/MathUtil.h"
#include "platform/World.h"

namespace zg {

void RotateSlerp::Update() {
    World& w = world();
    if (w.input().pointerHeld() || !rotating) {
        const int heading = w.random().range(-kMaxHeading, kMaxHeading);
        targetRotation = math::euler(0, float(heading), 0);
        rotating = true;
        rotationTime = 0;
    }
    rotationTime += w.time().deltaTime() * speed;
    // Blends from the current rotation, not the starting one, so successive steps compound.
    transform().setRotation(math::slerp(transform().rotation(), targetRotation, rotationTime));
    if (rotationTime > 1) rotating = false;
}

}  // namespace zg
