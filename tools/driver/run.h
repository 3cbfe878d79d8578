// One run of the program under the driver: its turns with the script, and the watch for faults. Private to the driver.
#pragma once

#include "driver/coroutine.h"
#include "driver/driver.h"
#include "host/dialogs/message_box.h"
#include "host/handle.h"
#include "model/support/fatal_error.h"
#include "model/text/missing_text.h"

#include <deque>

namespace qor {

/// How much virtual time may pass before a wait counts as endless.
inline constexpr int driver_patience_ms = 120'000;

class Driver::Run {
public:
    explicit Run(const DriverOptions& options);

    /// Lets the program run until it has been idle for a while, or has ended.
    void settle();
    bool ended() const { return program_.finished(); }
    void post(std::function<void()> action);

    std::deque<std::string> expected_boxes;
    std::function<void()> wait_watcher;

private:
    void hook_into_host();
    void on_idle();
    void on_wait();
    host::BoxAnswer on_message_box(const host::MessageBoxSpec& box);

    bool allow_message_boxes_;
    bool sound_device_;
    std::string faults_;
    int idle_passes_ = 0;
    int active_unit_ = 0;
    std::int64_t resumed_ms_ = 0;
    host::WindowId mailbox_;
    std::deque<std::function<void()>> actions_;
    MissingTextObserver missing_texts_;
    std::optional<FatalErrorTrap> fatal_trap_;
    Coroutine program_; ///< Last, so that the rest is there while it unwinds.
};

} // namespace qor
