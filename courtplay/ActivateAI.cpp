/*
 * Turns the ball's trigger events into enable switches for the two rigs' FollowBallSmoothly. Start
 * puts both rigs at rest, entering a tagged half enables that side at once, and leaving it
 * disables the side through a coroutine. The two sides are handled independently, so both can
 * follow at the same time during the delay.
 */
#include "courtplay/ActivateAI.h"

#include "courtplay/FollowBallSmoothly.h"
#include "platform/Collider.h"

namespace zg {

namespace {
// Does nothing when the rig reference is empty or the rig has no FollowBallSmoothly.
void follow(const Ref<GameObject>& rig, bool on) {
    if (GameObject* r = rig.get())
        if (auto* f = r->getComponent<FollowBallSmoothly>()) f->setEnabled(on);
}
}  // namespace

void ActivateAI::Start() {
    follow(enemy, false);
    follow(player, false);
}

void ActivateAI::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.compareTag("EnemyField"))
        follow(enemy, true);
    else if (o.compareTag("PlayerField"))
        follow(player, true);
}

void ActivateAI::OnTriggerExit(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.compareTag("EnemyField"))
        StartCoroutine(EnemyStopFollowing());
    else if (o.compareTag("PlayerField"))
        StartCoroutine(PlayerStopFollowing());
}

Co ActivateAI::EnemyStopFollowing() {
    co_await WaitForSeconds(kStopAfterSeconds);
    follow(enemy, false);
}

Co ActivateAI::PlayerStopFollowing() {
    co_await WaitForSeconds(kStopAfterSeconds);
    follow(player, false);
}

}  // namespace zg
