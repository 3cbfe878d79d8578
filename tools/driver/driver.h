// Plays the real program, on the headless host, from a script written as straight-line code.
//
//     Driver driver;
//     driver.start_new_game({.seed = 7});
//     driver.press('b');
//     driver.answer_text("NAMECITY", "Harbour");
//     EXPECT_EQ(game.city_count, 1);
//     driver.screenshot("/tmp/city.png");
//
// The program runs only inside the driver's calls, each of which returns when it waits for the player again. In between
// the script may read and change the game's tables; whatever might show a popup or wait must go through `invoke`.
//
// A call throws `DriverFailure` when it cannot do as told, when a text or resource is missing, at a message box that
// was not expected, at a fatal error, and when a wait never ends. One driver at a time.
#pragma once

#include "host/input/keys.h"
#include "shell/commands/command_ids.h"
#include "shell/popup/popup_probe.h"
#include "support/files/temp_folder.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>

namespace qor {

struct DriverFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct DriverOptions {
    Size screen{1024, 768};
    /// Leaves QOR.INI empty, so that the program asks what it asks a new player.
    bool first_start = false;
    /// Only the library's report of a fatal error then counts as a failure.
    bool allow_message_boxes = false;
    /// Without one, sounds and music are silently left out, and movies keep time by the clock.
    bool sound_device = true;
};

struct NewGame {
    unsigned seed = 1;
    int map_size = 0;   ///< Small.
    int difficulty = 1; ///< The easiest shows tips.
    int opponents = 3;
    int barbarians = 0;
    int tribe = 0;
};

class Driver {
public:
    /// The program starts at the first call that needs it, so `folder` can be prepared until then.
    explicit Driver(DriverOptions options = {});
    /// Ends the program wherever it is.
    ~Driver();

    /// The private game folder, and the current one. QOR.INI lies in it too.
    const test::GameFolder folder;

    // Getting somewhere

    /// Ends the program wherever it is. The next call starts it afresh, in the same game folder.
    void restart();
    /// Skips the opening movie.
    void reach_main_menu();
    /// Both lead from the start, or the main menu, to the player's first move.
    void start_new_game(const NewGame& wanted = {});
    void start_saved_game(std::string_view path);
    /// Skips the units that still wait, and accepts every popup until the player's next turn.
    void end_turn();

    // Keys and mouse. Points are on the screen.

    void press(host::Key key, std::initializer_list<host::Key> modifiers = {});
    /// A capital letter is typed with Shift.
    void press(char character) { type({&character, 1}); }
    void type(std::string_view text);
    void click(Point at, host::Key button = host::Key::LeftButton);
    void double_click(Point at);
    void drag(Point from, Point to);
    /// In the main map view, which must show the square.
    void click_square(int x, int y, host::Key button = host::Key::LeftButton);
    /// By the start of their texts, in any case and without "&". The item must be enabled.
    void pick_menu(std::string_view menu, std::string_view item);
    void close_desktop_window();

    /// Runs `action` inside the program, as a menu command would be. It may still be waiting in a popup afterwards.
    void invoke(std::function<void()> action);
    /// As if chosen from its menu, even while it is disabled there.
    void command(Command command);

    // Popups. Each waits for the popup with that key; one made wholly by code has an empty key.

    /// The popup that waits for the player now.
    std::optional<ShownPopup> popup();
    /// Fails at once when another popup waits.
    ShownPopup wait_for_popup(std::string_view key);
    /// Selects an option or picture by its id, or toggles a check box, and leaves the popup open.
    void select(std::string_view key, int id);
    /// Replaces the text of an input field, and leaves the popup open.
    void fill(std::string_view key, int field, std::string_view text);
    /// OK.
    void answer(std::string_view key);
    void answer(std::string_view key, int id);
    void answer_text(std::string_view key, std::string_view text);
    void cancel(std::string_view key);
    /// Counted from 1.
    void press_extra_button(std::string_view key, int number = 1);
    /// OK to whatever popups wait, one after another. Answers their keys.
    std::vector<std::string> accept_popups();

    static bool file_dialog_is_up();
    /// Waits for the file dialog and gives it a name or path.
    void choose_file(std::string_view path);
    void cancel_file_dialog();
    /// The next message box must contain `text`. It is answered with Yes or OK. If none has come by the driver's end,
    /// the test fails.
    void expect_message_box(std::string_view text);

    // Time, which is virtual

    /// Lets the program handle the input injected through `host::headless`.
    void settle();
    void wait(int milliseconds);
    /// `what` completes "waiting for ...".
    void wait_until(std::string_view what, const std::function<bool()>& done);
    /// Calls `watcher` over and over while the program holds a picture without taking input. It may only look.
    void while_waiting(std::function<void()> watcher);
    bool has_exited();

    void screenshot(const std::string& path);

private:
    class Run;

    /// The running program, started if need be.
    Run& run();
    void click_button(const ShownPopup& shown, ButtonKind kind, int number = 1);
    void await_first_move();

    DriverOptions options_;
    std::optional<std::string> previous_configuration_folder_;
    std::unique_ptr<Run> run_;
};

} // namespace qor
