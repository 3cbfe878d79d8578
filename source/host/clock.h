// Time as the program sees it. Headless, all of it is virtual and the same in every run.
#pragma once

#include <cstdint>

namespace qor::host {

/// Monotonic milliseconds from an arbitrary start, never 0. A loop that does little but read the clock is recognised
/// as a wait: the host then shows what was drawn and sleeps (headless: lets virtual time pass).
std::int64_t milliseconds();

/// The same clock for the host's own services: reading it never counts as a wait.
std::int64_t clock_reading();

/// Seconds since 1970.
std::int64_t wall_clock_seconds();

/// Waits, serving the desktop and the services but dispatching no message.
void sleep_for(int duration_ms);

} // namespace qor::host
