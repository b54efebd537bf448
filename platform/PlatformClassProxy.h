#pragma once
// A listener the game hands to the platform: it implements a platform interface named by its
// full name ("com.lumora.sdk.IAdsListener") and receives the interface's calls by method name.
// The platform may call it from any of its threads; an implementation that touches game state
// must hand the work over to the main loop. Shared by the game and the platform side.
#include <string>
#include <string_view>

#include "platform/PlatformClassValue.h"

namespace zg {

class PlatformClassProxy {
public:
    explicit PlatformClassProxy(std::string interfaceName)
        : interfaceName_(std::move(interfaceName)) {}
    virtual ~PlatformClassProxy() = default;
    PlatformClassProxy(const PlatformClassProxy&) = delete;
    PlatformClassProxy& operator=(const PlatformClassProxy&) = delete;

    const std::string& interfaceName() const { return interfaceName_; }

    // One call of the interface. An unknown method logs and returns none.
    virtual PlatformClassValue invoke(std::string_view method, const PlatformClassArgs& args) = 0;

    // For the platform side: call("onSucceed", text).
    template <class R = void, class... A>
    R call(std::string_view method, A&&... args) {
        return platformCall<R>([&](const PlatformClassArgs& a) { return invoke(method, a); },
                               method, std::forward<A>(args)...);
    }

protected:
    void unknownMethod(std::string_view method) const;

private:
    std::string interfaceName_;
};

}  // namespace zg
