/*
 * Turns an impact's strength into a vibration length for the page's script, and logs the impact
 * when the script returns zero.
 */
#include "platform/web/WebHaptics.h"

#include "platform/Log.h"

extern "C" int zg_vibrate(int milliseconds);  // platform/web/library.js

namespace zg {

WebHaptics::~WebHaptics() {
    // The comparison lets a destroyed instance clear the slot only while it is the installed one.
    if (&Haptics::current() == this) Haptics::setCurrent(nullptr);
}

void WebHaptics::impact(HapticImpact strength) {
    const unsigned ms = strength == HapticImpact::Light    ? kLightMs
                        : strength == HapticImpact::Medium ? kMediumMs
                                                           : kHeavyMs;
    if (zg_vibrate(static_cast<int>(ms))) return;
    if (!warned_) Log::info("haptics: the browser cannot vibrate; impacts are logged");
    warned_ = true;
    log_.impact(strength);
}

}  // namespace zg
