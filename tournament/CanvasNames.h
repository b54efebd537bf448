#pragma once
// Shows a label while a character tagged "Player" stands in this object's trigger volume.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class CanvasNames : public Component {
public:
    Ref<GameObject> canvasCurrent;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace zg
