#include "courtplay/TouchScale.h"

#include "platform/Transform.h"
#include "platform/World.h"

namespace zg {

void TouchScale::Update() {
    World& w = world();
    if (!w.input().pointerDown()) return;
    const glm::vec3 s = transform().localScale();
    transform().setLocalScale(
        {s.x - kSqueeze, s.y - kSqueeze, s.z - kSqueeze * speed * w.time().deltaTime()});
}

}  // namespace zg
