#pragma once
// Makes a callout arrive with a punch: each time its object is shown it grows from small past
// its size and settles, with a little turn, then keeps a slow pulse while it stays. On real time,
// so it moves in the slow-motion finish too. Owned by the callout's object.
#include "platform/Component.h"

namespace zg {

class PopIn : public Component {
public:
    static constexpr float kGrowSeconds = 0.12f;
    static constexpr float kSettleSeconds = 0.14f;
    static constexpr float kFrom = 0.35f, kOvershoot = 1.25f;
    static constexpr float kTurn = 8.0f;  // degrees at the start, back to 0 as it settles

    void OnEnable() override;
    void Update() override;
    float scale() const { return scale_; }

private:
    void apply();
    float t_ = 0;
    float scale_ = kFrom;
};

}  // namespace zg
