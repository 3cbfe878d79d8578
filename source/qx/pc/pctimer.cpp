/*
 * Runs periodic callbacks from 16 numbered slots and offers a tick count and a timed wait.
 * QXAddTimer creates the hidden window on first use, starts a host timer and fills a slot; each
 * tick reaches QXTimerWndProc as a message whose code is the slot number, and run_slot calls the
 * callback. Callbacks may change the slots or delete them all, so a slot pointer must not be kept
 * across a call.
 */
#include "qx/pc/pctimer.h"

#include "base/resettable.h"
#include "host/clock.h"
#include "host/host.h"
#include "host/windows/queue.h"
#include "host/windows/window.h"
#include "qx/pc/error_daemon.h"
#include "qx/pc/pump.h"

#include <array>
#include <optional>

namespace qor {
namespace {

constexpr std::string_view source_path = R"(..\SOURCE\QX\PC\PCTIMER)";
constexpr int create_window_line = 93;
constexpr int multimedia_timer_line = 134;
constexpr int window_timer_line = 146;

constexpr host::MessageKind multimedia_tick = host::user_message(0x12C);
constexpr int ms_per_wait_unit = 16;

struct MrTimer {
    struct Slot {
        TimerCallback callback; ///< Empty while the slot is free.
        int repeat_count = 0;
        unsigned serial = 0; ///< Tells a timer from an earlier one in the same slot.
    };

    host::WindowId timer_window;
    std::array<Slot, timer_slot_count> slots;
};

std::optional<MrTimer> qx_timer;
unsigned timers_added = 0;
const OnReset reset_mode{[] { qx_use_window_timers = false; }};

// Null for a number outside 1 to 16 and while no timer window has been set up, so the callers need
// no check of their own for either.
MrTimer::Slot* find_slot(int slot)
{
    return qx_timer && slot >= 1 && slot <= timer_slot_count ? &qx_timer->slots[static_cast<std::size_t>(slot - 1)]
                                                             : nullptr;
}

void run_slot(int number)
{
    MrTimer::Slot* slot = find_slot(number);
    // A tick may still arrive after its slot was freed; the empty callback makes it harmless. A
    // count of 0 also stops a nested tick during the last call.
    if (!slot || !slot->callback || slot->repeat_count == 0)
        return;
    // Counted down before the call, so a timer set to 2 calls back with 1 and then with 0.
    // Negative counts are left alone.
    if (slot->repeat_count > 0)
        --slot->repeat_count;

    // The callback may reset its own slot, start another timer in it or shut the library down.
    const MrTimer::Slot called = *slot;
    called.callback(number, called.repeat_count);
    slot = find_slot(number);
    // A new timer in this slot has another serial and must not be stopped for the old one's end.
    // Until this point the finished timer keeps its slot, even during its last call.
    if (slot && slot->serial == called.serial && slot->repeat_count == 0)
        ResetTimer(number);
}

int QXTimerWndProc(const host::Message& message)
{
    // Both kinds are accepted whatever the mode is now, so switching qx_use_window_timers does not
    // cut off timers already running.
    if (message.kind != host::MessageKind::Timer && message.kind != multimedia_tick)
        return host::default_procedure(message);
    run_slot(message.code);
    return 0;
}

host::WindowId QXInitTimers()
{
    const host::WindowId window =
        host::create_window({.title = "MrTimer", .procedure = QXTimerWndProc, .class_name = "QXMrTimerClass"});
    if (!window)
        qx_error_daemon.Fatal(Severity::CantCreateWindow, ERR_CANTCREATEWINDOW, source_path, create_window_line);
    return window;
}

void QXCloseTimers(host::WindowId window)
{
    host::destroy_window(window);
}

bool QXSetTimer(host::WindowId window, int period_ms, int slot)
{
    if (host::start_timer(window, slot, period_ms, qx_use_window_timers ? host::MessageKind::Timer : multimedia_tick))
        return true;
    qx_error_daemon.Fatal(Severity::TimerSetFailed, ERR_TIMERSETFAILED, source_path,
                          qx_use_window_timers ? window_timer_line : multimedia_timer_line);
    return false;
}

void QXKillTimer(host::WindowId window, int slot)
{
    host::stop_timer(window, slot);
}

} // namespace

int QXAddTimer(TimerCallback callback, int period_ms, int repeat_count)
{
    if (!qx_timer) {
        qx_timer = MrTimer{.timer_window = QXInitTimers()};
        host::at_stop([] { qx_timer.reset(); });
    }
    for (int slot = 1; slot <= timer_slot_count; ++slot) {
        if (find_slot(slot)->callback)
            continue;
        // The slot is filled only after the host timer has started, so a failure leaves it free.
        if (!QXSetTimer(qx_timer->timer_window, period_ms, slot))
            return 0;
        *find_slot(slot) = {std::move(callback), repeat_count, ++timers_added};
        return slot;
    }
    return 0;
}

void ResetTimer(int slot)
{
    if (MrTimer::Slot* const found = find_slot(slot)) {
        found->callback = {};
        QXKillTimer(qx_timer->timer_window, slot);
    }
}

void QXDeleteTimers()
{
    if (!qx_timer)
        return;
    // The slots are reset while the window still exists, because stopping a host timer needs it.
    for (int slot = 1; slot <= timer_slot_count; ++slot)
        ResetTimer(slot);
    QXCloseTimers(qx_timer->timer_window);
    qx_timer.reset();
}

std::uint32_t QXTicks()
{
    // Six hundredths of a tick per millisecond, rounded down: 16 ms give 0, 17 give 1 and 1000
    // give 60.
    return static_cast<std::uint32_t>(host::milliseconds()) * 6 / 100;
}

void QXWait(int n)
{
    // Fixed before the first pump, so time spent pumping counts towards the wait. An `n` of 3
    // waits 48 ms; 0 or less pumps once and returns.
    const std::int64_t end = host::clock_reading() + std::int64_t{n} * ms_per_wait_unit;
    QXPumpMedia();
    while (host::clock_reading() < end) {
        host::idle();
        QXPumpMedia();
    }
}

} // namespace qor
