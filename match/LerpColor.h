#pragma once
// The background colour cycle. Stand-in until it lands: the match only holds a reference.
#include "platform/Component.h"

namespace zg {

class LerpColor : public Component {};

}  // namespace zg
