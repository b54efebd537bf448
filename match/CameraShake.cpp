/*
 * Pushes a view off its place by one fading sine per axis. shake sets the clock and strength;
 * LateUpdate takes back the previous push, then adds a new one until time runs out.
 */
#include "match/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace zg {

void CameraShake::shake(float seconds, float amplitude) {
    // applied_ and shakenAt_ stay as they are, so restarting mid-shake still lets the last push be
    // undone.
    left_ = length_ = seconds;
    amplitude_ = amplitude;
    t_ = 0;
}

void CameraShake::shakeAll(World& w, float seconds, float amplitude) {
    for (const auto& o : w.objects())
        if (!o->destroyPending())
            if (auto* c = o->getComponent<CameraShake>()) c->shake(seconds, amplitude);
}

void CameraShake::LateUpdate() {
    // Undo last frame's push unless something else has placed the view since.
    if (applied_ != glm::vec3(0) && transform().position() == shakenAt_)
        transform().setPosition(shakenAt_ - applied_);
    applied_ = glm::vec3(0);
    if (left_ <= 0) return;
    const float dt = world().time().unscaledDeltaTime();
    t_ += dt;
    left_ -= dt;
    // The clamp makes the frame that overruns the end push by zero; without it, squaring would
    // turn a negative fade into a new push.
    const float fade = std::max(left_, 0.0f) / length_;
    const float a = amplitude_ * fade * fade;
    applied_ = glm::vec3(std::sin(t_ * 71.0f), std::sin(t_ * 53.0f + 1.3f) * 0.7f,
                         std::sin(t_ * 61.0f + 2.1f) * 0.4f) *
               a;
    shakenAt_ = transform().position() + applied_;
    transform().setPosition(shakenAt_);
}

}  // namespace zg
