#include "scenes/LadderStandIn.h"

#include "platform/World.h"

namespace zg {

void LadderStandIn::Start() { StartCoroutine(BackToMatch()); }

Co LadderStandIn::BackToMatch() {
    co_await WaitForSeconds(seconds);
    world().scenes().loadScene(0);
}

}  // namespace zg
