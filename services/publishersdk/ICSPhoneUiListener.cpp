/*
 * Turns the SDK's calls, told apart by method name, into the contact-text actions, and logs a line
 * when the matching action is unset.
 */
#include "services/publishersdk/ICSPhoneUiListener.h"

#include "platform/Log.h"

namespace zg {

void ICSPhoneUiListener::onSucceed(const std::string& paramString) {
    if (onSucceedAction)
        onSucceedAction(paramString);
    else
        Log::info("onSucceed null");
}

void ICSPhoneUiListener::onFailed() {
    if (onFailedAction)
        onFailedAction();
    else
        Log::info("onFailed null");
}

PlatformClassValue ICSPhoneUiListener::invoke(std::string_view method,
                                              const PlatformClassArgs& args) {
    // onSucceed without arguments still counts as a success and delivers an empty text.
    if (method == "onSucceed")
        onSucceed(args.empty() ? std::string() : args.front().asString(method));
    else if (method == "onFailed")
        onFailed();
    else
        unknownMethod(method);
    return {};
}

}  // namespace zg
