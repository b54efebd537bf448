#pragma once
// Switches the lower floor's ceiling on when the ball first reaches its volume; never off.
// Owned by the volume's object.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class CellingNextFloor : public Component {
public:
    Ref<GameObject> cellingCollider;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zg
