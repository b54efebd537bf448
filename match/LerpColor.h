#pragma once
// The background colour cycle. Stand-in until it lands: the match holds a reference and a smash
// asks for a new colour, which changes nothing yet.
#include "platform/Component.h"

namespace zg {

class LerpColor : public Component {
public:
    void ChangeColor() {}
};

}  // namespace zg
