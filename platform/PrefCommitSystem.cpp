/*
 * Commits the store in use at each frame's end and again when pausing; resuming commits nothing.
 */
#include "platform/PrefCommitSystem.h"

#include "platform/PlayerPrefs.h"
#include "platform/PrefStore.h"

namespace zg {

void PrefCommitSystem::endFrame(World&) { PlayerPrefs::store().commit(); }
void PrefCommitSystem::applicationPause(World&, bool paused) {
    if (paused) PlayerPrefs::store().commit();
}

}  // namespace zg
