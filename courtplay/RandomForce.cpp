/*
 * Draws x, y and z in turn and writes them as the velocity itself, so mass plays no part; y starts
 * at 50 or more, always upward.
 */
#include "courtplay/RandomForce.h"

#include "platform/Rigidbody.h"
#include "platform/World.h"

namespace zg {

void RandomForce::Start() {
    Rigidbody* body = getComponent<Rigidbody>();
    if (!body) return;
    Random& r = world().random();
    const float a = static_cast<float>(r.range(-200, 200));
    const float b = static_cast<float>(r.range(50, 300));
    const float c = static_cast<float>(r.range(-200, 200));
    body->setVelocity({a, b, c});
}

}  // namespace zg
