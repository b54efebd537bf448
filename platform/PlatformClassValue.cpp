/*
 * Turns a stored variant back into the one kind a caller asks for. Each typed read returns the
 * held value when the kind fits; otherwise it goes through the shared mismatch log, which names
 * the call, the wanted kind and the actual kind, and returns false, zero, an empty string or
 * nullptr.
 */
#include "platform/PlatformClassValue.h"

#include "platform/Log.h"

namespace zg {

const char* PlatformClassValue::kindName() const {
    // Indexed by the variant's position, so the names must keep the order of Storage: index 2 is
    // int. An alternative added there needs its name at the same place here.
    static constexpr const char* kNames[] = {"none",   "bool",   "int",  "float",
                                             "string", "object", "proxy"};
    return kNames[v_.index()];
}

void PlatformClassValue::mismatch(const char* wanted, std::string_view context) const {
    // A method without a result reads as none: only a value of another kind is worth a line.
    Log::error(cat("platform call ", context.empty() ? std::string_view("?") : context, ": wanted ",
                   wanted, ", got ", kindName()));
}

bool PlatformClassValue::asBool(std::string_view context) const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    mismatch("bool", context);
    return false;
}

int PlatformClassValue::asInt(std::string_view context) const {
    if (auto* i = std::get_if<int>(&v_)) return *i;
    mismatch("int", context);
    return 0;
}

float PlatformClassValue::asFloat(std::string_view context) const {
    if (auto* f = std::get_if<float>(&v_)) return *f;
    // An int also reads as a float, so 3 gives 3.0f. The reverse does not hold: asInt() on a float
    // logs and gives 0.
    if (auto* i = std::get_if<int>(&v_)) return static_cast<float>(*i);
    mismatch("float", context);
    return 0.0f;
}

std::string PlatformClassValue::asString(std::string_view context) const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    mismatch("string", context);
    return {};
}

PlatformObjectRef PlatformClassValue::asObject(std::string_view context) const {
    if (auto* o = std::get_if<PlatformObjectRef>(&v_)) return *o;
    mismatch("object", context);
    return nullptr;
}

PlatformProxyRef PlatformClassValue::asProxy(std::string_view context) const {
    if (auto* p = std::get_if<PlatformProxyRef>(&v_)) return *p;
    mismatch("proxy", context);
    return nullptr;
}

}  // namespace zg
