/*
 * Runs as a coroutine that writes one blend per frame; with zero `seconds` the loop is skipped and
 * the scale stays unchanged.
 */
#include "courtplay/ScaleTween.h"

#include "platform/MathUtil.h"
#include "platform/World.h"

namespace zg {

Co ScaleTween(Ref<GameObject> object, glm::vec3 to, float seconds, bool* running) {
    GameObject* o = object.get();
    if (!o) co_return;
    if (running) *running = true;
    const glm::vec3 from = o->transform().localScale();
    float elapsed = 0;
    while (elapsed < seconds) {
        // The object may be destroyed between frames, so the handle is resolved again. `running`
        // is not touched then, as its owner may be gone too.
        o = object.get();
        if (!o) co_return;
        o->transform().setLocalScale(math::lerp(from, to, math::clamp01(elapsed / seconds)));
        elapsed += o->world().time().deltaTime();
        co_await NextFrame();
    }
    if (running) *running = false;
}

}  // namespace zg
