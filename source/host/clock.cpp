/*
 * Reads the time from the back end while the host runs and from the machine's clocks otherwise,
 * and sleeps by polling until a deadline is reached.
 */
#include "host/clock.h"

#include "host/backend.h"

#include <chrono>

namespace qor::host {

std::int64_t system_milliseconds()
{
    using namespace std::chrono;
    return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t system_wall_clock_seconds()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t milliseconds()
{
    note_busy_waiting();
    return clock_reading();
}

std::int64_t clock_reading()
{
    return is_running() ? backend().now_ms() : system_milliseconds();
}

std::int64_t wall_clock_seconds()
{
    return is_running() ? backend().wall_clock_seconds() : system_wall_clock_seconds();
}

void sleep_for(int duration_ms)
{
    if (!is_running())
        return;
    const std::int64_t end = backend().now_ms() + duration_ms;
    // Polls once even when the duration is 0. Later rounds read the clock again, because a wait
    // may end before the time asked for.
    poll();
    while (backend().now_ms() < end) {
        backend().wait(static_cast<int>(end - backend().now_ms()));
        poll();
    }
}

} // namespace qor::host
