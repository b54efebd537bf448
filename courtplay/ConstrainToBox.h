#pragma once
// Keeps a character rig inside its movement box: after every frame's updates, a rig found
// outside `Target` is put on the nearest point of the box in the box's own axes; a rig inside is
// never touched, so physics and ball following keep full control there. FlipPlay() picks the box
// for the play direction. The boxes are box colliders elsewhere in the scene (centre and size in
// their object's local space); the component holds them by handle and owns nothing.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class BoxCollider;

class ConstrainToBox : public Component {
public:
    Ref<BoxCollider> Target;
    Ref<BoxCollider> playerNormal, playerFlipped;
    Ref<BoxCollider> enemyNormal, enemyFlipped;
    bool isPlayer = false;
    Ref<GameObject> flippedGame, normalGame;

    // Called by the match on both rigs when the scene starts in flipped play.
    void FlipPlay();
    void LateUpdate() override;
};

}  // namespace zg
