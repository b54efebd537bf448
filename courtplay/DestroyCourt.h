#pragma once
// Court destruction. Stand-in until court play lands: the match only holds a reference.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class DestroyCourt : public Component {
public:
};

}  // namespace zg
