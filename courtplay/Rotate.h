#pragma once
// Spins its object while enabled (the idle ball before a rally). Stand-in until court play
// lands: only the enabled flag is used by the match.
#include "platform/Component.h"
#include "platform/GameObject.h"

#include <glm/glm.hpp>

namespace zg {

class Rotate : public Component {
public:
    glm::vec3 degreesPerSecond{0.0f, 90.0f, 0.0f};

    void Update() override;
};

}  // namespace zg
