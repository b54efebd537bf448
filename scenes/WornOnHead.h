#pragma once
// Puts its object on the head of the model spawned under `holder` as the scene starts, where
// hats sit, so a prop made for a spot above the mount (a crown) sits on whoever stands there,
// short or tall, and bobs with the head. Without such a model it stays where it was built.
// Owned by its GameObject; the holder is only referred to.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class WornOnHead : public Component {
public:
    Ref<GameObject> holder;
    glm::vec3 offset{0.0f};  // from the hat point, in the head's space
    float scale = 1.0f;      // in the head's space

    // After the component that spawns the model under the holder.
    int executionOrder() const override { return 10; }
    void Start() override;
};

}  // namespace zg
