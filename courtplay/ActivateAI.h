#pragma once
// Switches each rig's ball following on while the ball is over that rig's half: entering the
// volume tagged "EnemyField" starts the opponent's FollowBallSmoothly, leaving it stops it 0.2 s
// later; "PlayerField" does the same for the player's rig. Sits on the ball; owned by it.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class ActivateAI : public Component {
public:
    Ref<GameObject> enemy, player;  // the two rigs, each with a FollowBallSmoothly

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static constexpr double kStopAfterSeconds = 0.2;

private:
    Co EnemyStopFollowing();
    Co PlayerStopFollowing();
};

}  // namespace zg
