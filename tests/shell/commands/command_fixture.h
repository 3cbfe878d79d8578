// A game in progress in the real main window and map windows, with a log of what reaches the layers above the shell.
#pragma once

#include "engine/turn/loop_state.h"
#include "host/dialogs/message_box.h"
#include "host/headless/headless.h"
#include "host/host.h"
#include "host/system/folders.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "qx/pc/library.h"
#include "qx/pc/pump.h"
#include "qx/pc/resources.h"
#include "shell/art/art_sprites.h"
#include "shell/commands/command_table.h"
#include "shell/commands/dispatch.h"
#include "shell/commands/map_mouse.h"
#include "shell/map/map_win.h"
#include "shell/map/map_windows.h"
#include "shell/map/overview.h"
#include "shell/menus/main_window.h"
#include "shell/menus/menu_model.h"
#include "shell/menus/menu_state.h"
#include "shell/popup/popup_probe.h"
#include "shell/shell_hooks.h"
#include "shell/status/status_window.h"
#include "support/rules/rules_test.h"

#include <cstdlib>
#include <stdexcept>

namespace qor::test {

// Starts a complete shell around a rules game and offers helpers to play it by key and mouse.
// Helpers that act on the map pump until the input is handled. Popup helpers only queue a step, so
// they must be called before the command that opens the popup.
class CommandTest : public RulesTest {
protected:
    using Key = host::Key;
    using Log = std::vector<std::string>;

    // Takes the place of the screens and hooks above the shell and writes each call as one line of
    // text, in order of arrival.
    struct Above : ShellHooks, Screens, MapDisplay {
        void open_pedia(Command topic, int index) override { note("pedia", static_cast<int>(topic), index); }
        using Screens::open_pedia;
        // Tests set the flag to make the shell believe that a city window is open, without needing
        // one.
        bool is_city_window_shown() const override { return city_shown; }
        void run_city_command(CityCommand command) override { note("city command", static_cast<int>(command)); }
        void show_city_modal_notice() override { note("notice"); }
        void open_city_window(int city) override { note("city", city); }
        void show_power_graph() override { note("graph"); }
        void show_score_report(int) override { note("score"); }
        void show_loser_screen(int) override { note("loser"); }
        void show_wonder_screen(int wonder) override { note("wonder", wonder); }
        // Passed on to the real function, because aiming tests look at the cursor. Without the
        // qualifier it would call itself.
        void set_target_cursor() override { qor::set_target_cursor(); }

        template <typename... Numbers>
        void note(std::string entry, Numbers... numbers)
        {
            // Appends each number after a space, so note("pedia", 2315, 4) logs "pedia 2315 4".
            // With no numbers the entry stands alone.
            log.push_back((entry + ... + (" " + std::to_string(numbers))));
        }

        Log log;
        bool city_shown = false;
    };

    CommandTest() : session_({.screen = {800, 600}})
    {
        // Sends the settings to a temporary folder, so that tests neither read nor change the
        // user's own.
        setenv("XDG_CONFIG_HOME", settings_.path().c_str(), 1);
        EXPECT_TRUE(QXInitLibrary());
        // Counts idle passes over the whole test and turns an endless wait into a failure.
        host::headless::set_idle_hook([passes = 0]() mutable {
            if (++passes > 20'000)
                throw std::runtime_error("a loop is waiting for input that will never come");
        });
        // The commands work without the pictures, so a missing one must not stop them with its error box.
        host::intercept_message_boxes([](const host::MessageBoxSpec&) { return host::BoxAnswer::Ok; });
        // The recorder is plugged in before any window exists, so calls made during setup already
        // reach it.
        plugged_shell_hooks = &above;
        outside.screens = &above;
        outside.map_display = &above;
        set_popup_colours();
        init_screen_metrics();
        host::set_program_folder(folder.path());
        const ResourceFile tiles("TILES.DLL");
        load_game_art();
        create_main_window();

        // With the whole map seen by the player, no square is hidden from clicks and movement.
        for (const auto [x, y] : all_squares())
            set_tile_seen(x, y, human, true);
        // Set before the map windows open, so that they open onto a running game with an open
        // turn.
        game_running = turn_open = true;
        view_mode = ViewMode::MovePieces;
        create_overview_window();
        create_status_window();
        open_map_views();
        // Centres on the square where activate() puts a unit by default. The pump then clears the
        // messages of the setup, so a test starts with nothing pending.
        view.centre_on(20, 20);
        QXPumpAll();
    }

    ~CommandTest() override
    {
        // Windows close in the reverse order of their opening, and the library after them. The
        // host session is a member and ends only after this body, so it is still running here.
        close_map_views();
        close_status_window();
        close_overview_window();
        destroy_main_window();
        QXCloseLibrary();
        // The recorder dies with the fixture, so the global pointer to it must not outlive it.
        plugged_shell_hooks = nullptr;
        host::set_program_folder("");
    }

    static Unit& activate(int type, int x = 20, int y = 20)
    {
        // Places a unit of the player and puts the game into the state of moving it, with the
        // cursor on its square. The menu state is refreshed last because it depends on the active
        // unit. The reference points into the shared unit table, so it shows later changes.
        game.active_unit = wrap_i16(place_unit(type, human, x, y));
        view_mode = ViewMode::MovePieces;
        cursor_x = x;
        cursor_y = y;
        update_menu_state();
        return units[game.active_unit];
    }

    static void tap(Key key, std::initializer_list<Key> modifiers = {})
    {
        // Returns only after the key and everything it set off have been handled, so results can
        // be checked directly.
        host::headless::tap(key, modifiers);
        QXPumpAll();
    }

    static void type(std::string_view text)
    {
        host::headless::type(text);
        QXPumpAll();
    }

    /// Queues one thing for the player to do once a popup waits.
    static void in_popup(std::function<void(const ShownPopup&)> action)
    {
        // Runs once the program is idle. If no popup is up by then, value() throws and shows that
        // the steps are out of order.
        host::headless::when_idle([action] { action(shown_popup().value()); });
    }
    static void popup_key(Key key)
    {
        in_popup([key](const ShownPopup&) { host::headless::tap(key); });
        // A button that a key presses pumps before it acts, which would take the next step too early.
        host::headless::when_idle([] {});
    }
    static void popup_click(int option)
    {
        // The place of the option is looked up when the step runs, since the popup does not exist
        // yet when it is queued.
        in_popup([option](const ShownPopup& shown) { host::headless::click(shown.option(option)->rect.centre()); });
    }

    void log_action(Command command, std::string entry)
    {
        // Replaces what the command does by a log entry, so a test can see that a key reached the
        // command without its effects.
        set_command_action(command, [this, entry] { above.note(entry); });
    }
    // Empties the log as well, so each check covers only what came since the last one.
    Log take_log() { return std::exchange(above.log, {}); }

    Above above;
    // Refers to the shared main map view, whose window is opened later by the constructor.
    MapWin& view = main_map_view();

private:
    TempFolder settings_;
    // Declared last, so it is destroyed first among the members, before the recorder and the
    // settings folder.
    host::Session session_;
};

} // namespace qor::test
