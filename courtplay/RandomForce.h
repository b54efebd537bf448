#pragma once
// Gives its loose piece a random velocity once before its first frame: x and z whole numbers
// in [-200, 200), y in [50, 300), m/s. The three fields are kept but never used. Owned by the
// piece.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class Rigidbody;

class RandomForce : public Component {
public:
    float upForce = 1;
    float sideForce = 0.1f;
    Ref<Rigidbody> rb;

    void Start() override;
};

}  // namespace zg
