#pragma once
// A breakable court's breaking volume: the first ball to crash into it swaps the intact court
// for its broken version; later entries change nothing. Once per scene load (every point reloads
// the scene, which brings the intact court back). Owned by the volume's object; holds the two
// courts by handle.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class CourtDestruction : public Component {
public:
    Ref<GameObject> normalCourt, destroyedCourtLow;
    bool destroyedActive = false;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zg
