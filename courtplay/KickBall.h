#pragma once
// The opponent's striking. Stand-in until court play lands: holds the opponent's spawned model,
// on which the point reactions play.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class KickBall : public Component {
public:
    Ref<GameObject> EnemyAnim;
};

}  // namespace zg
