#pragma once
// What a platform-class back end provides: static calls on classes by name and the current
// activity. The desktop SDK implements it in platform/desktopsdk/; an Android back end would
// forward the same calls through JNI. Installed once at start-up (PlatformClassBridge).
#include <string_view>

#include "platform/PlatformClassValue.h"

namespace zg {

class PlatformClassBackend {
public:
    virtual ~PlatformClassBackend() = default;

    // "desktop", "android", ...: for log lines.
    virtual std::string_view name() const = 0;
    virtual bool hasClass(std::string_view className) const = 0;
    // Calls a static method of a class. An unknown class or method logs and returns none.
    virtual PlatformClassValue callStatic(std::string_view className, std::string_view method,
                                          const PlatformClassArgs& args) = 0;
    // The engine's current activity, passed to SDKs that want one (a stand-in on desktop).
    virtual PlatformObjectRef currentActivity() = 0;
};

}  // namespace zg
