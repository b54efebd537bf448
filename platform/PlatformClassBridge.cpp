/*
 * Holds the installed back end and a counter of installs, and routes every access through state(),
 * which chooses between a per-world and a process-wide copy. The choice is made anew at each call,
 * so the same call can reach different back ends as the current world changes.
 */
#include "platform/PlatformClassBridge.h"

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/WorldLocal.h"

namespace zg {
namespace {
struct BridgeState {
    std::shared_ptr<PlatformClassBackend> backend;
    unsigned generation = 0;
};
// A world that keeps its own services talks to its own back end; others share the process's.
BridgeState gProcess;
WorldLocal<BridgeState> gPerWorld;

BridgeState& state() {
    World* w = World::currentOrNull();
    return w && w->ownsServices() ? gPerWorld.in(*w) : gProcess;
}
}  // namespace

void PlatformClassBridge::install(std::shared_ptr<PlatformClassBackend> backend) {
    auto& s = state();
    s.backend = std::move(backend);
    // Counts removals as well, so holders of cached objects also notice a nullptr install.
    ++s.generation;
    if (s.backend) Log::info(cat("platform classes: ", s.backend->name(), " back end"));
}

// The pointer is not owning: a later install() may release the back end behind it, so fetch it
// again rather than keep it.
PlatformClassBackend* PlatformClassBridge::backend() { return state().backend.get(); }
unsigned PlatformClassBridge::generation() { return state().generation; }

PlatformClass PlatformClassBridge::findClass(std::string_view name) {
    return PlatformClass(std::string(name));
}

PlatformObjectRef PlatformClassBridge::currentActivity() {
    if (PlatformClassBackend* b = backend()) return b->currentActivity();
    Log::error("platform classes: no back end installed");
    return nullptr;
}

}  // namespace zg
