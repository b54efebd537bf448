#pragma once
// Holds a transform (through its object) for the scene; it does nothing with it.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class PositionMe : public Component {
public:
    Ref<GameObject> mytrans;
};

}  // namespace zg
