#include "platform/Haptics.h"

#include "platform/NullHaptics.h"

namespace zg {

namespace {
Haptics* gCurrent = nullptr;
}  // namespace

Haptics& Haptics::current() {
    static NullHaptics fallback;
    return gCurrent ? *gCurrent : fallback;
}

void Haptics::setCurrent(Haptics* h) { gCurrent = h; }

}  // namespace zg
