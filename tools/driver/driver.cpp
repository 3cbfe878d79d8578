/*
 * Turns a script's calls into input for the program, and returns once the program has settled.
 * Most calls first ask `run`, which starts the program if none is running and throws if it has
 * ended. They then inject keys, clicks, messages or actions and let `settle` have them handled.
 * Waiting means settling over and over until the host's clock or a condition says stop. The
 * constructor points the configuration variable at the driver's own folder, and the destructor
 * puts the former value back.
 */
#include "driver/driver.h"

#include "base/paths.h"
#include "base/strings.h"
#include "driver/run.h"
#include "host/clock.h"
#include "host/headless/headless.h"
#include "host/menus/menu_bar.h"
#include "host/system/folders.h"
#include "host/windows/queue.h"
#include "host/windows/window.h"
#include "shell/commands/dispatch.h"
#include "shell/map/map_win.h"
#include "shell/start/settings.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace qor {
namespace {

namespace headless = host::headless;

constexpr const char* configuration_variable = "XDG_CONFIG_HOME";

// Matches the start of the text once "&" is removed, so "save" finds "&Save Game". The first match
// decides: if it is disabled the search fails, even if a later item would match too.
const host::MenuItem& find_item(host::MenuHandle menu, std::string_view wanted)
{
    for (int position = 0; position < host::menu_item_count(menu); ++position) {
        const host::MenuItem& item = *host::menu_item_at(menu, position);
        std::string text = item.text;
        std::erase(text, '&');
        if (!starts_with_ignoring_case(text, wanted))
            continue;
        if (!item.enabled)
            throw DriverFailure(fmt::format("the menu item \"{}\" is disabled", text));
        return item;
    }
    throw DriverFailure(fmt::format("there is no menu item \"{}\"", wanted));
}

} // namespace

Driver::Driver(DriverOptions options) : options_(options)
{
    if (const char* previous = std::getenv(configuration_variable))
        previous_configuration_folder_ = previous;
    ::setenv(configuration_variable, folder.path().c_str(), 1);
    if (!options.first_start) {
        write_setting(IniKey::Language, "1");
        write_setting(IniKey::HeraldWarningShown, "1");
    }
}

Driver::~Driver()
{
    // A destructor cannot throw, so this one fault is reported straight to the running test.
    if (run_ && !run_->expected_boxes.empty())
        ADD_FAILURE() << "the expected message box \"" << run_->expected_boxes.front() << "\" never appeared";
    // The program is ended before the environment is restored, so that it still sees the private
    // folder while it unwinds.
    run_.reset();
    host::set_program_folder({});
    if (previous_configuration_folder_)
        ::setenv(configuration_variable, previous_configuration_folder_->c_str(), 1);
    else
        ::unsetenv(configuration_variable);
}

void Driver::restart()
{
    // Only ends the old run. The new one is made by the next call that reaches `has_exited`.
    run_.reset();
    set_current_folder(folder.path());
}

Driver::Run& Driver::run()
{
    if (has_exited())
        throw DriverFailure("the program has ended");
    return *run_;
}

bool Driver::has_exited()
{
    // Even this question starts the program when there is no run, and settles it once, so callers
    // always find a run behind `run_` afterwards.
    if (!run_) {
        run_ = std::make_unique<Run>(options_);
        run_->settle();
    }
    return run_->ended();
}

void Driver::settle()
{
    run().settle();
}

void Driver::wait(int milliseconds)
{
    // Comes before the clock is read, so that the time the program takes to start is not counted
    // as part of the wait.
    run();
    const std::int64_t end = host::clock_reading() + milliseconds;
    while (!has_exited() && host::clock_reading() < end)
        settle();
}

void Driver::while_waiting(std::function<void()> watcher)
{
    run().wait_watcher = std::move(watcher);
}

void Driver::wait_until(std::string_view what, const std::function<bool()>& done)
{
    run();
    const std::int64_t deadline = host::clock_reading() + driver_patience_ms;
    // The condition is tested before the exit and the deadline, so one that already holds returns
    // without settling, and one met at the last moment still counts. `done` may itself press keys
    // or click, as the one in `end_turn` does.
    while (!done()) {
        if (has_exited() || host::clock_reading() > deadline) {
            const std::string instead = has_exited() ? "; the program has ended"
                                        : popup()    ? fmt::format("; the popup \"{}\" is up", popup()->key)
                                                     : "";
            throw DriverFailure(fmt::format("gave up waiting for {}{}", what, instead));
        }
        settle();
    }
}

// The modifiers go down in the order given, before the tap. If the key ends the program they are
// not released, because settling an ended program would throw and a shortcut that quits would look
// like a failure.
void Driver::press(host::Key key, std::initializer_list<host::Key> modifiers)
{
    run();
    for (const host::Key modifier : modifiers)
        headless::press(modifier);
    headless::tap(key);
    settle();
    // Held until now, for a command that asks whether they still are.
    if (modifiers.size() != 0 && !has_exited()) {
        for (const host::Key modifier : modifiers)
            headless::release(modifier);
        settle();
    }
}

void Driver::type(std::string_view text)
{
    // One at a time, since redraws and closing popups discard the input that waits.
    for (const char character : text) {
        // Asked again for each character, so text that goes on after the program has ended throws
        // instead of being lost.
        run();
        headless::type({&character, 1});
        settle();
    }
}

void Driver::click(Point at, host::Key button)
{
    run();
    headless::click(at, button);
    settle();
}

void Driver::double_click(Point at)
{
    run();
    headless::double_click(at);
    settle();
}

void Driver::drag(Point from, Point to)
{
    run();
    headless::drag(from, to);
    settle();
}

void Driver::click_square(int x, int y, host::Key button)
{
    run();
    const MapWin& view = main_map_view();
    if (!view.has_window() || !view.is_tile_visible(x, y))
        throw DriverFailure(fmt::format("the square ({}, {}) is not in view", x, y));
    // The point is moved by half a tile each way and turned from the view's coordinates into the
    // screen's, which `click` expects.
    click(QXClientToScreen(view, view.tile_to_pixel(x, y) + Point{view.half_w, view.half_h}), button);
}

void Driver::pick_menu(std::string_view menu, std::string_view item)
{
    run();
    const host::WindowId window = WindowRef(main_window).hwnd();
    // The command is posted to the window rather than clicked in the menu, so whether a player
    // could reach the menu bar has to be checked here.
    if (!host::is_enabled(window))
        throw DriverFailure(fmt::format("the menu bar is out of reach of \"{}\"", item));
    // The inner search finds the menu in the bar, the outer one the item in its submenu. Either
    // throws if its text is absent or disabled.
    const host::MenuItem& chosen = find_item(find_item(host::window_menu(window), menu).submenu, item);
    host::post_message({window, host::MessageKind::Command, chosen.command});
    settle();
}

void Driver::close_desktop_window()
{
    run();
    headless::close_desktop_window();
    settle();
}

void Driver::invoke(std::function<void()> action)
{
    run().post(std::move(action));
    settle();
}

void Driver::command(Command command)
{
    invoke([command] { dispatch_menu_command(MenuId::None, command); });
}

void Driver::expect_message_box(std::string_view text)
{
    // To be called before the step that brings up the box, since the run has to know the text by
    // then.
    run().expected_boxes.emplace_back(text);
}

void Driver::screenshot(const std::string& path)
{
    run();
    if (!headless::save_screenshot(path))
        throw DriverFailure("cannot write " + path);
}

} // namespace qor
