#pragma once
// What contact handlers receive.
#include <glm/glm.hpp>

#include "platform/Handle.h"

namespace zg {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    Ref<Collider> collider;      // the other collider
    Ref<GameObject> gameObject;  // the other collider's object
    Ref<Rigidbody> rigidbody;    // the other body, if any
    glm::vec3 point{0.0f};       // first contact point, world space
    glm::vec3 normal{0.0f};      // contact normal, pointing from the other collider to this one
    glm::vec3 relativeVelocity{0.0f};
    float relativeSpeed = 0.0f;  // |relativeVelocity| at the moment of contact
};

}  // namespace zg
