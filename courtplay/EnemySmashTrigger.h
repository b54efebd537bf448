#pragma once
// Opens the opponent's smash volume (tag "EnemySmashBall") exactly while its rig stands in the
// net zone ("NetsArea"), jumping or not. Sits on the opponent's body; owned by it.
#include "courtplay/RigOverlaps.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class EnemySmashTrigger : public Component {
public:
    Ref<GameObject> enemySmash;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    RigOverlaps overlaps_;
};

}  // namespace zg
