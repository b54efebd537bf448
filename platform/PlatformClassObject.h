#pragma once
// An object on the platform side (on Android a Java object reached through JNI; on desktop a
// C++ stand-in), answering method calls by name. Shared by whoever holds it; lives as long as
// its last holder.
#include <string>
#include <string_view>

#include "platform/PlatformClassValue.h"

namespace zg {

class PlatformClassObject {
public:
    virtual ~PlatformClassObject() = default;

    // Name of the platform class this object belongs to.
    virtual std::string_view className() const = 0;
    // Calls a method by name. An unknown method, or arguments it cannot take, logs and
    // returns none.
    virtual PlatformClassValue invoke(std::string_view method, const PlatformClassArgs& args) = 0;

    // call<bool>("isAdsEnabled"), call("bannerAd"), call<PlatformObjectRef>("getUser", 3)...
    template <class R = void, class... A>
    R call(std::string_view method, A&&... args) {
        return platformCall<R>([&](const PlatformClassArgs& a) { return invoke(method, a); },
                               method, std::forward<A>(args)...);
    }
};

}  // namespace zg
