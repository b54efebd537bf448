#pragma once
// Marks an effect object in the scene; it has no behaviour of its own.
#include "platform/Component.h"

namespace zg {

class PEDestoryTimed : public Component {};

}  // namespace zg
