/*
 * Runs one endless coroutine whose rounds each make two tweens, out to `ScaleTo` and back to the
 * scale the round began with.
 */
#include "courtplay/ScaleDownscale.h"

#include "platform/MathUtil.h"
#include "platform/World.h"

namespace zg {

void ScaleDownscale::Start() { StartCoroutine(Pulse()); }

Co ScaleDownscale::Pulse() {
    Transform& t = transform();
    for (;;) {
        // Read afresh each round, because the last step of a tween stops just short of its target.
        const glm::vec3 home = t.localScale();
        // The list copies both targets, so a change to `ScaleTo` takes effect in the next round.
        for (const glm::vec3& to : {ScaleTo, home}) {
            _tweenRunning = true;
            const glm::vec3 from = t.localScale();
            float elapsed = 0;
            while (elapsed < LerpTime) {
                t.setLocalScale(math::lerp(from, to, math::clamp01(elapsed / LerpTime)));
                elapsed += world().time().deltaTime();
                co_await NextFrame();
            }
            _tweenRunning = false;
        }
        // A zero length would spin here without ever giving the frame back.
        if (!(LerpTime > 0)) co_await NextFrame();
    }
}

}  // namespace zg
