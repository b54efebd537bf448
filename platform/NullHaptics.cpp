/*
 * Keeps each impact in call order and logs it by name; a value outside the enum is still recorded
 * and is logged as "?".
 */
#include "platform/NullHaptics.h"

#include "platform/Log.h"

namespace zg {

namespace {
const char* name(HapticImpact s) {
    switch (s) {
        case HapticImpact::Light:
            return "light";
        case HapticImpact::Medium:
            return "medium";
        case HapticImpact::Heavy:
            return "heavy";
    }
    return "?";
}
}  // namespace

void NullHaptics::impact(HapticImpact strength) {
    impacts_.push_back(strength);
    Log::info(cat("haptics: ", name(strength), " impact"));
}

}  // namespace zg
