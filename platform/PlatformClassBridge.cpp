#include "platform/PlatformClassBridge.h"

#include "platform/Log.h"

namespace zg {
namespace {
struct BridgeState {
    std::shared_ptr<PlatformClassBackend> backend;
    unsigned generation = 0;
};
BridgeState& state() {
    static BridgeState s;
    return s;
}
}  // namespace

void PlatformClassBridge::install(std::shared_ptr<PlatformClassBackend> backend) {
    auto& s = state();
    s.backend = std::move(backend);
    ++s.generation;
    if (s.backend) Log::info(cat("platform classes: ", s.backend->name(), " back end"));
}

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
