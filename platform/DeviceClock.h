#pragma once
// The date as the game reads it: seconds since 1970-01-01 00:00 UTC. Normally the system clock;
// a run started with a set time (--now) starts there and advances with the current world's
// real-time clock, so day rules can be tried on the virtual clock of a headless run.
#include <cstdint>
#include <optional>

namespace zg::deviceclock {

int64_t now();
// Starts the device clock at `unixSeconds` at the current world's real time 0; nullopt goes
// back to the system clock.
void set(std::optional<int64_t> unixSeconds);

}  // namespace zg::deviceclock
