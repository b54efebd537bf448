/*
 * Forwards static calls to the installed back end, fetched once per call so that the class check
 * and the call itself go to the same one. Without a back end, exists() is just false, while
 * invokeStatic() logs an error.
 */
#include "platform/PlatformClass.h"

#include "platform/Log.h"
#include "platform/PlatformClassBridge.h"

namespace zg {

bool PlatformClass::exists() const {
    PlatformClassBackend* b = PlatformClassBridge::backend();
    return b && b->hasClass(name_);
}

PlatformClassValue PlatformClass::invokeStatic(std::string_view method,
                                               const PlatformClassArgs& args) const {
    PlatformClassBackend* b = PlatformClassBridge::backend();
    if (!b) {
        Log::error(cat("platform class ", name_, ".", method, ": no back end installed"));
        return {};
    }
    if (!b->hasClass(name_)) {
        Log::error(cat("platform class ", name_, " not found (", b->name(), " back end)"));
        return {};
    }
    return b->callStatic(name_, method, args);
}

}  // namespace zg
