#pragma once
// A court volume that switches the play view to the player's side while the ball is inside it
// and back to the opponent's side when it leaves. Owned by the volume's object.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class CameraTrigger : public Component {
public:
    Ref<GameObject> CameraPlayerSide, CameraEnemySide;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void sides(bool playerSide);
};

}  // namespace zg
