/*
 * Collision and trigger events on the ball both lead to touch, which decides by side and time
 * whether a contact is a new hit.
 */
#include "app/RallyHitCounter.h"

#include "platform/Collider.h"
#include "platform/Contact.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace zg::app {

void RallyHitCounter::touch(int side) {
    const double now = world().time().time();
    if (side == lastSide_ && now - lastAt_ < kSameHitSeconds) {
        // Each contact renews the window: touches at 0.0, 0.2 and 0.4 s are one hit.
        lastAt_ = now;
        return;
    }
    ++hits_;
    lastSide_ = side;
    lastAt_ = now;
}

void RallyHitCounter::OnCollisionEnter(const Collision& c) {
    const GameObject* o = c.gameObject.get();
    if (!o) return;
    if (o->compareTag("Player")) touch(1);
    if (o->compareTag("Enemy")) touch(0);
}

void RallyHitCounter::OnTriggerEnter(Collider& other) {
    const GameObject& o = other.gameObject();
    if (o.compareTag("SmashBall")) touch(1);
    if (o.compareTag("EnemySmashBall")) touch(0);
}

}  // namespace zg::app
