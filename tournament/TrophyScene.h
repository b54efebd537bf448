#pragma once
// The trophy room's character: it plays its tournament-win celebration from the start.
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class TrophyScene : public Component {
public:
    Ref<GameObject> PlayerAnim;
    Ref<Animator> anim;

    void Start() override;
};

}  // namespace zg
