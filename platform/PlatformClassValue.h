#pragma once
// A value passed to or returned from a platform-class call: none, bool, int, float, string, a
// platform-side object or a listener proxy. Reading it as the wrong kind logs the mismatch and
// yields a fallback, so a platform answering with an unexpected type never crashes the game.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zg {

class PlatformClassObject;
class PlatformClassProxy;
using PlatformObjectRef = std::shared_ptr<PlatformClassObject>;
using PlatformProxyRef = std::shared_ptr<PlatformClassProxy>;

class PlatformClassValue {
public:
    using Storage = std::variant<std::monostate, bool, int, float, std::string, PlatformObjectRef,
                                 PlatformProxyRef>;

    PlatformClassValue() = default;
    PlatformClassValue(bool v) : v_(v) {}
    PlatformClassValue(int v) : v_(v) {}
    PlatformClassValue(float v) : v_(v) {}
    PlatformClassValue(double v) : v_(static_cast<float>(v)) {}
    PlatformClassValue(std::string v) : v_(std::move(v)) {}
    PlatformClassValue(std::string_view v) : v_(std::string(v)) {}
    PlatformClassValue(const char* v) : v_(std::string(v ? v : "")) {}
    PlatformClassValue(PlatformObjectRef v) : v_(std::move(v)) {}
    template <class P>
    requires std::is_convertible_v<P*, PlatformClassProxy*> PlatformClassValue(std::shared_ptr<P> v)
        : v_(PlatformProxyRef(std::move(v))) {}
    template <class O>
    requires(std::is_convertible_v<O*, PlatformClassObject*> &&
             !std::is_same_v<O, PlatformClassObject>) PlatformClassValue(std::shared_ptr<O> v)
        : v_(PlatformObjectRef(std::move(v))) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(v_); }
    template <class T>
    bool holds() const {
        return std::holds_alternative<T>(v_);
    }
    // "none", "bool", "int", "float", "string", "object" or "proxy".
    const char* kindName() const;

    // Typed reads. `context` names the call for the log line on a mismatch.
    bool asBool(std::string_view context = {}) const;
    int asInt(std::string_view context = {}) const;
    float asFloat(std::string_view context = {}) const;
    std::string asString(std::string_view context = {}) const;
    PlatformObjectRef asObject(std::string_view context = {}) const;
    PlatformProxyRef asProxy(std::string_view context = {}) const;

    // The read matching T (void reads nothing).
    template <class T>
    T as(std::string_view context = {}) const {
        if constexpr (std::is_same_v<T, bool>)
            return asBool(context);
        else if constexpr (std::is_same_v<T, int>)
            return asInt(context);
        else if constexpr (std::is_same_v<T, float>)
            return asFloat(context);
        else if constexpr (std::is_same_v<T, std::string>)
            return asString(context);
        else if constexpr (std::is_same_v<T, PlatformObjectRef>)
            return asObject(context);
        else if constexpr (std::is_same_v<T, PlatformProxyRef>)
            return asProxy(context);
        else
            static_assert(std::is_void_v<T>, "no platform value of this type");
    }

    const Storage& storage() const { return v_; }

private:
    void mismatch(const char* wanted, std::string_view context) const;
    Storage v_;
};

using PlatformClassArgs = std::vector<PlatformClassValue>;

// Calls `invoke(args)` and reads the result as R; shared by classes, objects and proxies.
template <class R, class F, class... A>
R platformCall(F&& invoke, std::string_view method, A&&... args) {
    PlatformClassValue result =
        invoke(PlatformClassArgs{PlatformClassValue(std::forward<A>(args))...});
    if constexpr (!std::is_void_v<R>) return result.template as<R>(method);
}

}  // namespace zg
