#pragma once
// Grows or shrinks its object on request (controls and animation events): ScaleMeUp() tweens
// the local scale to `ScaleUp`, ScaleMeDown() to `ScaleDown`, each over `LerpTime` seconds of
// game time. A call during a running tween starts a second one; both write until each ends.
// Owned by its object.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class ObjectsScaleUp : public Component {
public:
    float LerpTime = 3.0f;
    glm::vec3 ScaleUp{2.0f};
    glm::vec3 ScaleDown{1.0f};
    bool _tweenRunning = false;

    void ScaleMeUp();
    void ScaleMeDown();
};

}  // namespace zg
