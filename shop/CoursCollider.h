#pragma once
// Court selection. Stand-in until the courts panel lands: the match only holds a reference.
#include "platform/Component.h"

namespace zg {

class CoursCollider : public Component {};

}  // namespace zg
