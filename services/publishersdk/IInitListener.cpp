/*
 * Dispatches the SDK's start result by method name and logs it before running the matching action,
 * if one is set.
 */
#include "services/publishersdk/IInitListener.h"

#include "platform/Log.h"

namespace zg {

void IInitListener::onInitialized(const PlatformObjectRef& userInfo) {
    UserInfo info = UserInfo::fromPlatform(userInfo);
    Log::info(cat("onInitialized ", info.userId));
    // Moved only now, because the log line above still needs the user id.
    if (onInitializedAction) onInitializedAction(std::move(info));
}

void IInitListener::onInitializeFailed(const std::string& message) {
    Log::warning(cat("onInitializeFailed ", message));
    if (onInitializeFailedAction) onInitializeFailedAction(message);
}

PlatformClassValue IInitListener::invoke(std::string_view method, const PlatformClassArgs& args) {
    const PlatformClassValue none;
    // A call without arguments is read as a none value, which becomes a null user or an empty
    // message below.
    const PlatformClassValue& first = args.empty() ? none : args.front();
    if (method == "onInitialized")
        onInitialized(first.isNone() ? nullptr : first.asObject(method));
    else if (method == "onInitializeFailed")
        onInitializeFailed(first.isNone() ? std::string() : first.asString(method));
    else
        unknownMethod(method);
    return {};
}

}  // namespace zg
