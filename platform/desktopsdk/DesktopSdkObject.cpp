/*
 * Runs a method by looking its name up in the table that define fills; an unknown name logs a
 * warning and returns an empty value.
 */
#include "platform/desktopsdk/DesktopSdkObject.h"

#include "platform/Log.h"

namespace zg {

PlatformClassValue DesktopSdkObject::invoke(std::string_view method,
                                            const PlatformClassArgs& args) {
    auto it = methods_.find(method);
    if (it == methods_.end()) {
        Log::warning(cat("desktop SDK: ", className_, " has no method ", method));
        return {};
    }
    return it->second(args);
}

}  // namespace zg
