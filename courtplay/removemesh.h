#pragma once
// Hides its object's mesh before the first frame; the object itself stays (an invisible
// collider or anchor laid out with a mesh in the scene). Owned by its object.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class removemesh : public Component {
public:
    void Start() override;
};

}  // namespace zg
