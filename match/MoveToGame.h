#pragma once
// Leaves its scene for the tournament ladder (scene 1) before the first frame.
#include "platform/Component.h"

namespace zg {

class MoveToGame : public Component {
public:
    void Start() override;
};

}  // namespace zg
