// Starting and stopping the host: the small window system, clock and devices that the program runs on.
// The host may be started and stopped any number of times in one process; each run begins afresh.
#pragma once

#include "base/geometry.h"

#include <functional>
#include <string>

namespace qor::host {

enum class BackendKind {
    Sdl,      ///< One desktop window, real input, real time.
    Headless, ///< No display, injected input, a virtual clock: see host/headless/headless.h.
};

constexpr Size preferred_screen_size{1280, 800};
constexpr Size smallest_screen_size{640, 480};

struct Options {
    BackendKind backend = BackendKind::Headless;
    std::string title = {}; ///< Of the desktop window.
    Size screen = {};       ///< The logical screen; 0 x 0 picks the preferred size, or less on a small desktop.
};

/// False, with the reason on standard error, when there is no display to open.
[[nodiscard]] bool start(const Options& options = {});
/// Runs the `at_stop` actions, then forgets every window (without messages), timer, cursor, icon and service.
void stop();
bool is_running();
BackendKind backend_kind();

/// Keeps the host running for its own lifetime.
class Session {
public:
    explicit Session(const Options& options = {}) : started_(start(options)) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session()
    {
        if (started_)
            stop();
    }
    bool started() const { return started_; }

private:
    bool started_;
};

/// Runs `action` once, at the next `stop`, latest first. This is how a module resets its state between runs.
void at_stop(std::function<void()> action);

/// A service runs on the main thread at every poll (peeks, waits and live input queries) until it is removed or the
/// host stops. It must be quick, may post messages, and is never re-entered.
using ServiceId = int;
ServiceId add_service(std::function<void()> service);
void remove_service(ServiceId id);

/// Collects input, runs the services and shows what was drawn, if that is due. Dispatches nothing and never sleeps.
void poll();
/// One pass of a wait loop: polls, then gives the processor away for a moment (headless: one virtual millisecond).
void idle();

/// For a pump that waits for a moment of its own, such as a movie's next frame: keeps the next sleep to a few
/// milliseconds. Reading `milliseconds` does so too.
void stay_alert();
/// Shows what was drawn at once.
void present();

Size screen_size();

/// Brings the desktop window to the front, restoring it if need be.
void raise_desktop_window();

} // namespace qor::host
