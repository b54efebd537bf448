#pragma once
// The engine's bridge to platform classes: the app installs one back end at start-up (the
// desktop SDK, or a JNI one on Android); game code finds classes by name through it and never
// sees which back end answers. Main thread only, except that listener proxies handed to the
// platform may be called from its threads (see PlatformClassProxy).
#include <memory>
#include <string_view>

#include "platform/PlatformClass.h"
#include "platform/PlatformClassBackend.h"
#include "platform/PlatformClassObject.h"
#include "platform/PlatformClassProxy.h"

namespace zg {

class PlatformClassBridge {
public:
    // Replaces the back end (nullptr removes it). Objects fetched from an earlier back end may
    // depend on it and must not be called once it is gone: generation() tells holders that cache
    // objects to fetch them again.
    static void install(std::shared_ptr<PlatformClassBackend> backend);
    static PlatformClassBackend* backend();
    // Changes with every install.
    static unsigned generation();

    static PlatformClass findClass(std::string_view name);
    // The back end's current activity, or nullptr (logged) without a back end.
    static PlatformObjectRef currentActivity();
};

}  // namespace zg
