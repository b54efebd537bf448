#pragma once
// A platform class reached by its full name ("com.lumora.sdk.LumoraSDK"). A plain value: it
// holds only the name and asks the installed back end at each call; with no back end or no such
// class, calls log and return none.
#include <string>
#include <string_view>

#include "platform/PlatformClassValue.h"

namespace zg {

class PlatformClass {
public:
    explicit PlatformClass(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // The installed back end knows this class.
    bool exists() const;

    PlatformClassValue invokeStatic(std::string_view method, const PlatformClassArgs& args) const;
    // callStatic<PlatformObjectRef>("getInstance").
    template <class R = void, class... A>
    R callStatic(std::string_view method, A&&... args) const {
        return platformCall<R>([&](const PlatformClassArgs& a) { return invokeStatic(method, a); },
                               method, std::forward<A>(args)...);
    }

private:
    std::string name_;
};

}  // namespace zg
