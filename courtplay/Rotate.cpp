/*
 * Applies the three speeds in x, y, z order, though Yspeed is declared first.
 */
#include "courtplay/Rotate.h"

namespace zg {

void Rotate::Update() { transform().rotate({Xspeed, Yspeed, Zspeed}); }

}  // namespace zg
