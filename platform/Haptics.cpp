/*
 * Sends impacts to the installed back end, or to the fallback NullHaptics while gCurrent holds
 * none.
 */
#include "platform/Haptics.h"

#include "platform/NullHaptics.h"
#include "platform/WorldLocal.h"

namespace zg {

namespace {
WorldService<Haptics> gCurrent;
WorldFallback<NullHaptics> gFallback;
}  // namespace

Haptics& Haptics::current() {
    Haptics* h = gCurrent.get();
    return h ? *h : gFallback.get();
}

void Haptics::setCurrent(Haptics* h) { gCurrent.install(h); }

}  // namespace zg
