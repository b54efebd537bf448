/*
 * Returns the date from the system clock, or from a set start plus the current world's real time.
 */
#include "platform/DeviceClock.h"

#include <chrono>

#include "platform/World.h"

namespace zg::deviceclock {
namespace {
std::optional<int64_t> start;
}

int64_t now() {
    if (start) {
        World* w = World::currentOrNull();
        const double run = w ? w->time().realtimeSinceStartup() : 0.0;
        // The cast drops the fraction: start 1000 and 2.9 seconds of run time give 1002. Without a
        // world the clock stands at the start.
        return *start + static_cast<int64_t>(run);
    }
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void set(std::optional<int64_t> unixSeconds) { start = unixSeconds; }

}  // namespace zg::deviceclock
