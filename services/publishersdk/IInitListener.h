#pragma once
// Listener for the SDK's start, implementing "com.lumora.sdk.IInitListener":
// onInitialized(user object) and onInitializeFailed(message). Its actions run on the thread the
// SDK calls from (the bridge passes it on unchanged).
#include <functional>
#include <string>

#include "platform/PlatformClassProxy.h"
#include "services/publishersdk/UserInfo.h"

namespace zg {

class IInitListener : public PlatformClassProxy {
public:
    static constexpr const char* kInterface = "com.lumora.sdk.IInitListener";

    IInitListener() : PlatformClassProxy(kInterface) {}
    IInitListener(std::function<void(UserInfo)> initialized,
                  std::function<void(std::string)> failed)
        : PlatformClassProxy(kInterface),
          onInitializedAction(std::move(initialized)),
          onInitializeFailedAction(std::move(failed)) {}

    std::function<void(UserInfo)> onInitializedAction;
    std::function<void(std::string)> onInitializeFailedAction;

    void onInitialized(const PlatformObjectRef& userInfo);
    void onInitializeFailed(const std::string& message);
    PlatformClassValue invoke(std::string_view method, const PlatformClassArgs& args) override;
};

}  // namespace zg
