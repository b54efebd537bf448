#pragma once
// Keeps a rig inside its half of the court. Stand-in until court play lands: FlipPlay() only
// records that the rig plays from the other end.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class ConstrainToBox : public Component {
public:
    bool flipped = false;

    void FlipPlay() { flipped = true; }
};

}  // namespace zg
