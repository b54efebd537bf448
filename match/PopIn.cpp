/*
 * Poses the object from one clock, t_, which OnEnable rewinds and Update advances; both then call
 * apply, so the small first pose is set as soon as the object is enabled.
 */
#include "match/PopIn.h"

#include <cmath>

#include <glm/glm.hpp>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace zg {

void PopIn::OnEnable() {
    t_ = 0;
    apply();
}

void PopIn::Update() {
    t_ += world().time().unscaledDeltaTime();
    apply();
}

void PopIn::apply() {
    float turn = 0;
    if (t_ < kGrowSeconds) {
        // At t_ = 0.06, k is 0.5, so the scale is 0.35 + 0.9 * 0.5 = 0.8 and the turn is 8 * 0.75
        // = 6 degrees.
        const float k = t_ / kGrowSeconds;
        scale_ = kFrom + (kOvershoot - kFrom) * k;
        turn = kTurn * (1 - k * 0.5f);
    } else if (t_ < kGrowSeconds + kSettleSeconds) {
        // Starts from scale 1.25 and 4 degrees, exactly where the growth ends, so the pose doesn't
        // jump.
        const float k = (t_ - kGrowSeconds) / kSettleSeconds;
        scale_ = kOvershoot + (1 - kOvershoot) * k;
        turn = kTurn * 0.5f * (1 - k);
    } else {
        scale_ = 1 + 0.04f * std::sin((t_ - kGrowSeconds - kSettleSeconds) * 7.0f);
    }
    transform().setLocalScale(glm::vec3(scale_, scale_, 1));
    transform().setLocalEulerAngles({0, 0, turn});
}

}  // namespace zg
