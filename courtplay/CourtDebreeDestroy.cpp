/*
 * One coroutine, started in Start, rescales the piece once a frame and finally destroys its whole
 * object.
 */
#include "courtplay/CourtDebreeDestroy.h"

#include "platform/MathUtil.h"
#include "platform/World.h"

namespace zg {

void CourtDebreeDestroy::Start() { StartCoroutine(scaleCube(LerpTime, ScaleTo)); }

Co CourtDebreeDestroy::scaleCube(float lerpTime, glm::vec3 scaleTo) {
    _tweenRunning = true;
    Transform& t = transform();
    const glm::vec3 from = t.localScale();
    float elapsed = 0;
    // A LerpTime of zero or less skips the loop, so the division never sees zero and the piece
    // goes at once.
    while (elapsed < lerpTime) {
        t.setLocalScale(math::lerp(from, scaleTo, math::clamp01(elapsed / lerpTime)));
        elapsed += world().time().deltaTime();
        co_await NextFrame();
    }
    world().destroy(gameObject());
}

}  // namespace zg
