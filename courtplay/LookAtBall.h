#pragma once
// Keeps its object (the referee) facing the ball, turning only about the vertical axis. The
// match switches it off and turns the referee round when a point is awarded. Owned by its
// object.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class LookAtBall : public Component {
public:
    Ref<GameObject> target;  // its transform is looked at
    float speed = 5;         // not used

    void Update() override;
    // Sets `target` to this component's own object.
    void TryToFindTarget();
};

}  // namespace zg
