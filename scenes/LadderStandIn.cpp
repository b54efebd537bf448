/*
 * The timer and the on-screen control both end in Continue(), where leaving_ lets only the first
 * load scene 0.
 */
#include "scenes/LadderStandIn.h"

#include "platform/World.h"

namespace zg {

void LadderStandIn::Start() { StartCoroutine(BackToMatch()); }

Co LadderStandIn::BackToMatch() {
    co_await WaitForSeconds(seconds);
    Continue();
}

void LadderStandIn::Continue() {
    if (leaving_) return;
    leaving_ = true;
    world().scenes().loadScene(0);
}

}  // namespace zg
