#pragma once
// Asks the platform for 60 frames per second when created.
#include "platform/Component.h"

namespace zg {

class TargetFrameRate : public Component {
public:
    void Awake() override;
};

}  // namespace zg
