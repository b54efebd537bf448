#pragma once
// A slow-motion volume: the player's character entering it slows the game to 0.2. Nothing here
// puts the speed back. Owned by the volume's object.
#include "platform/Component.h"

namespace zg {

class Fatality : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

    static constexpr float kTimeScale = 0.2f;
};

}  // namespace zg
