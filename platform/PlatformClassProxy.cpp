/*
 * Reports, as a warning naming the interface, a listener call whose method is not recognised.
 */
#include "platform/PlatformClassProxy.h"

#include "platform/Log.h"

namespace zg {

void PlatformClassProxy::unknownMethod(std::string_view method) const {
    Log::warning(cat("listener ", interfaceName_, " has no method ", method));
}

}  // namespace zg
