#pragma once
// Listener for an advert, implementing "com.lumora.sdk.IAdsListener". The SDK calls
// onAdsLoaded() and onAdsComplete(), possibly from its own threads; each runs its action if one
// is set. The bridge wraps the game's listener in one whose actions only queue, so the game's
// actions run on the main loop.
#include <functional>

#include "platform/PlatformClassProxy.h"

namespace zg {

class IAdsListener : public PlatformClassProxy {
public:
    static constexpr const char* kInterface = "com.lumora.sdk.IAdsListener";

    IAdsListener() : PlatformClassProxy(kInterface) {}
    IAdsListener(std::function<void()> loaded, std::function<void()> complete)
        : PlatformClassProxy(kInterface),
          onAdsLoadedAction(std::move(loaded)),
          onAdsCompleteAction(std::move(complete)) {}

    std::function<void()> onAdsLoadedAction;
    std::function<void()> onAdsCompleteAction;

    void onAdsLoaded();
    void onAdsComplete();
    PlatformClassValue invoke(std::string_view method, const PlatformClassArgs& args) override;
};

}  // namespace zg
