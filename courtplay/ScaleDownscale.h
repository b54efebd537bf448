#pragma once
// A pulse that never ends: from its first frame the object's local scale tweens to `ScaleTo`
// in `LerpTime` seconds of game time, back to where it started in as long, and again from the
// scale reached. Owned by its object; the pulse stops with it.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class ScaleDownscale : public Component {
public:
    float LerpTime = 3.0f;
    glm::vec3 ScaleTo{3.0f};
    bool _tweenRunning = false;

    void Start() override;

private:
    Co Pulse();
};

}  // namespace zg
