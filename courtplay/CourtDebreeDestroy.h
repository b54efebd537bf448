#pragma once
// A loose piece of a broken court: from its first frame its local scale tweens toward `ScaleTo`
// over `LerpTime` seconds of game time (growing or shrinking away), and then the piece is
// destroyed. Owned by the piece; the tween ends with it.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class CourtDebreeDestroy : public Component {
public:
    float LerpTime = 3.0f;  // seconds
    glm::vec3 ScaleTo{3.0f};
    bool _tweenRunning = false;

    void Start() override;

private:
    Co scaleCube(float lerpTime, glm::vec3 scaleTo);
};

}  // namespace zg
