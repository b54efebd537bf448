#pragma once
// The ball's fire trail after a hard character hit, and the end of a side's run of touches
// when the ball leaves that side's box. Sits on the ball; owned by it.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class ParticleSystem;

class FireBall : public Component {
public:
    Ref<ParticleSystem> fireEffect;

    void OnCollisionEnter(const Collision& c) override;
    void OnTriggerExit(Collider& other) override;

    // Relative contact speeds, m/s: above the first the trail lights, below the second it goes out.
    static constexpr float kLightAbove = 100.0f;
    static constexpr float kOutBelow = 80.0f;
};

}  // namespace zg
