#pragma once
// Surface properties of a collider. Shared between colliders through std::shared_ptr; a change
// made at run time applies from the next contact. Two touching colliders combine each value as
// the average of the two.
#include <memory>

namespace zg {

struct PhysicMaterial {
    float bounciness = 0.0f;       // 0 = no bounce, 1 = keeps all its speed
    float dynamicFriction = 0.6f;  // friction while sliding
    float staticFriction = 0.6f;   // friction at rest
};

using PhysicMaterialPtr = std::shared_ptr<PhysicMaterial>;

}  // namespace zg
