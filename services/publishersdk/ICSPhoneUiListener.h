#pragma once
// Listener for the customer-service contact text, implementing
// "com.lumora.sdk.ICSPhoneUiListener": onSucceed(text) and onFailed(), possibly from the SDK's
// threads. The bridge wraps the game's listener in one whose actions only queue.
#include <functional>
#include <string>

#include "platform/PlatformClassProxy.h"

namespace zg {

class ICSPhoneUiListener : public PlatformClassProxy {
public:
    static constexpr const char* kInterface = "com.lumora.sdk.ICSPhoneUiListener";

    ICSPhoneUiListener() : PlatformClassProxy(kInterface) {}
    ICSPhoneUiListener(std::function<void(std::string)> succeed, std::function<void()> failed)
        : PlatformClassProxy(kInterface),
          onSucceedAction(std::move(succeed)),
          onFailedAction(std::move(failed)) {}

    std::function<void(std::string)> onSucceedAction;
    std::function<void()> onFailedAction;

    void onSucceed(const std::string& paramString);
    void onFailed();
    PlatformClassValue invoke(std::string_view method, const PlatformClassArgs& args) override;
};

}  // namespace zg
