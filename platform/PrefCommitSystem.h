#pragma once
// Ends every frame by committing the installed preference store, so what a frame wrote is
// durable once the frame is over. Add one to the World (world.addSystem<PrefCommitSystem>()).
#include "platform/WorldSystem.h"

namespace zg {

class PrefCommitSystem : public WorldSystem {
public:
    void endFrame(World&) override;
    // What the pause handlers wrote must not wait for a frame that may never come.
    void applicationPause(World&, bool paused) override;
};

}  // namespace zg
