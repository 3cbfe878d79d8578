/*
 * Keeps one shared host state and drives the back end, the screen and the window system from it.
 * `start` creates the back end before it opens the rest, and `stop` takes things down with the
 * back end last. In between, `poll` serves the desktop and then the services, while `idle` and
 * `note_busy_waiting` also sleep. Whether the host runs is simply whether the back end pointer is
 * set.
 */
#include "host/host.h"

#include "base/scoped_value.h"
#include "host/backend.h"
#include "host/graphics/screen.h"
#include "host/handle_table.h"
#include "host/input/cursor_display.h"
#include "host/windows/window_tree.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <vector>

namespace qor::host {
namespace {

constexpr int no_deadline_ms = 1000;
constexpr Size largest_screen_size{7680, 4320};
/// A loop that asks this often within one millisecond is only waiting.
constexpr int busy_wait_threshold = 16;

struct Host {
    std::unique_ptr<Backend> backend;
    BackendKind kind = BackendKind::Headless;
    std::vector<std::function<void()>> stop_actions;
    std::map<ServiceId, std::function<void()>> services;
    // `stop` does not reset this, so a later run does not hand out the ids of an earlier one.
    ServiceId last_service = 0;
    bool serving = false;
    std::int64_t busy_ms = 0;
    int busy_count = 0;
};

Host& the_host()
{
    return lasting<Host>();
}

void run_services()
{
    Host& host = the_host();
    // A service that polls, for instance by asking for a live key, comes back here; this check
    // keeps the services from being re-entered.
    if (host.serving)
        return;
    const ScopedValue serving(host.serving, true);
    // A service may add or remove services, itself included.
    for (auto next = host.services.begin(); next != host.services.end();) {
        // Works on a copy, because a service that removes itself destroys the stored function
        // while it is running.
        const auto [id, service] = *next;
        service();
        // Searches by id, since the iterator may be gone. If service 2 of 1, 2, 3 removes itself
        // and 3, the search ends the pass; one added meanwhile has a higher id and still gets its
        // turn.
        next = host.services.upper_bound(id);
    }
}

void serve_desktop()
{
    backend().collect_input();
    update_cursor_display();
    present_screen_if_due();
}

} // namespace

Backend& backend()
{
    assert(is_running());
    return *the_host().backend;
}

// `room` matters only when no size is wanted: room of 1024 x 768 gives just that. The limits come
// last, so room of 500 x 400 still gives 640 x 480.
Size choose_screen_size(Size wanted, Size room)
{
    if (wanted.empty())
        wanted = {std::min(preferred_screen_size.width, room.width),
                  std::min(preferred_screen_size.height, room.height)};
    return {std::clamp(wanted.width, smallest_screen_size.width, largest_screen_size.width),
            std::clamp(wanted.height, smallest_screen_size.height, largest_screen_size.height)};
}

bool start(const Options& options)
{
    assert(!is_running());
    Host& host = the_host();
    host.kind = options.backend;
    host.backend = options.backend == BackendKind::Sdl ? make_sdl_backend(options) : make_headless_backend(options);
    if (!host.backend)
        return false;
    host.busy_count = 0;
    // `screen_size` asks the back end, so this must follow its creation.
    open_screen(screen_size());
    open_window_system();
    return true;
}

void stop()
{
    Host& host = the_host();
    while (!host.stop_actions.empty()) {
        // Taken off the list before it runs, so an action may register another, which then runs
        // next.
        const auto action = std::move(host.stop_actions.back());
        host.stop_actions.pop_back();
        action();
    }
    host.services.clear();
    close_window_system();
    forget_cursors();
    close_screen();
    host.backend.reset();
}

bool is_running()
{
    return the_host().backend != nullptr;
}

BackendKind backend_kind()
{
    return the_host().kind;
}

void at_stop(std::function<void()> action)
{
    the_host().stop_actions.push_back(std::move(action));
}

ServiceId add_service(std::function<void()> service)
{
    Host& host = the_host();
    host.services.emplace(++host.last_service, std::move(service));
    return host.last_service;
}

void remove_service(ServiceId id)
{
    the_host().services.erase(id);
}

void poll()
{
    if (!is_running())
        return;
    serve_desktop();
    run_services();
}

void idle()
{
    if (!is_running())
        return;
    poll();
    backend().wait(no_deadline_ms);
}

void stay_alert()
{
    if (is_running())
        backend().stay_alert();
}

void note_busy_waiting()
{
    Host& host = the_host();
    if (!is_running() || host.serving)
        return;
    backend().stay_alert();
    if (const std::int64_t now = backend().now_ms(); now != host.busy_ms) {
        host.busy_ms = now;
        host.busy_count = 0;
    }
    // The 16th call within one millisecond serves the desktop and sleeps; a call in a new
    // millisecond starts the count again.
    if (++host.busy_count < busy_wait_threshold)
        return;
    host.busy_count = 0;
    // No services here: whoever merely reads the clock does not expect to be re-entered.
    serve_desktop();
    backend().wait(no_deadline_ms);
}

void present()
{
    if (!is_running())
        return;
    update_cursor_display();
    present_screen();
}

Size screen_size()
{
    return is_running() ? backend().screen_size() : Size{};
}

void raise_desktop_window()
{
    if (is_running())
        backend().raise();
}

} // namespace qor::host
