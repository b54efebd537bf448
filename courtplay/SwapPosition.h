#pragma once
// A position held for the scene (metres); nothing reads or moves it. Owned by its object.
#include "platform/Component.h"

namespace zg {

class SwapPosition : public Component {
public:
    float x = 2.62f;
    float y = 1.54f;
    float z = 0.0f;
};

}  // namespace zg
