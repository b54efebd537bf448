/*
 * Loads scene 1 as soon as its own component starts.
 */
#include "match/MoveToGame.h"

#include "platform/World.h"

namespace zg {

void MoveToGame::Start() { world().scenes().loadScene(1); }

}  // namespace zg
