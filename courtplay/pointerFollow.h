#pragma once
// Keeps its object over `player` (a marker on the court): each frame it takes player's x and z
// and keeps its own height. Without a player it stays where it is. Owned by its object.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class pointerFollow : public Component {
public:
    Ref<GameObject> player;

    void Update() override;
};

}  // namespace zg
