#pragma once
// A desktop stand-in for a platform-side object: a class name and a table of methods by name.
// Methods run on the calling thread. Owned by the desktop SDK back end and whoever fetched it.
#include <functional>
#include <map>
#include <string>

#include "platform/PlatformClassObject.h"

namespace zg {

class DesktopSdkObject : public PlatformClassObject {
public:
    using Method = std::function<PlatformClassValue(const PlatformClassArgs&)>;

    explicit DesktopSdkObject(std::string className) : className_(std::move(className)) {}

    // Adds or replaces a method.
    void define(std::string name, Method m) { methods_[std::move(name)] = std::move(m); }

    std::string_view className() const override { return className_; }
    PlatformClassValue invoke(std::string_view method, const PlatformClassArgs& args) override;

private:
    std::string className_;
    std::map<std::string, Method, std::less<>> methods_;
};

}  // namespace zg
