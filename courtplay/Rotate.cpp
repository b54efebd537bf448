#include "courtplay/Rotate.h"

#include "platform/World.h"

namespace zg {

void Rotate::Update() { transform().rotate(degreesPerSecond * world().time().deltaTime()); }

}  // namespace zg
