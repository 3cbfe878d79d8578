// Ticks, timed waits and periodic timers. There is one thread: a timer's callback runs when a pump dispatches its
// message to the library's hidden timer window.
#pragma once

#include <cstdint>
#include <functional>

namespace qor {

inline constexpr int timer_slot_count = 16;

/// A repeat count that runs until `ResetTimer`; any negative one does.
inline constexpr int repeat_forever = -1;

/// Gets the slot and the number of calls still to come (a negative count is passed unchanged).
using TimerCallback = std::function<void(int slot, int remaining)>;

/// Starts the timer of the first free slot and answers that slot, from 1; 0 when none is free or the timer failed.
/// After `repeat_count` calls the slot is free again; with a count of 0 it stays taken and calls nothing.
int QXAddTimer(TimerCallback callback, int period_ms, int repeat_count);

/// Stops a timer and frees its slot. Ignores numbers that name no slot.
void ResetTimer(int slot);

/// Stops every timer and destroys the timer window; the next `QXAddTimer` makes a new one.
void QXDeleteTimers();

/// Both kinds of timer are one mechanism here: the choice shows only in the kind of message and in a failure report.
inline bool qx_use_window_timers = false;

/// Sixtieths of a second on the system's clock. It wraps, so compare differences.
std::uint32_t QXTicks();

/// Waits n x 16 milliseconds, keeping sound and movies going but delivering no input, paints or timers. It pumps at
/// least once.
void QXWait(int n);

} // namespace qor
