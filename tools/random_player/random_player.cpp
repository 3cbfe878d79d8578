/*
 * Plays the program with random but repeatable input and reports the first thing that goes wrong.
 * A run starts from a new game or from one the computer has played for a while. It then gives one
 * input at a time, chosen by what is on the screen, and checks the tables whenever the game is at
 * rest. Choices are drawn from one generator seeded by the run, so an added, dropped or reordered
 * draw changes everything after it for the same seed.
 */
#include "random_player/random_player.h"

#include "autoplay/autoplay.h"
#include "autoplay/handover.h"
#include "base/files.h"
#include "base/numbers.h"
#include "driver/driver.h"
#include "engine/turn/loop_state.h"
#include "harness/invariants.h"
#include "host/headless/headless.h"
#include "host/host.h"
#include "host/input/input.h"
#include "host/menus/menu_bar.h"
#include "host/windows/queue.h"
#include "host/windows/window.h"
#include "model/records/tables.h"
#include "shell/start/main_menu.h"

#include <fmt/core.h>

#include <cstdio>
#include <random>

namespace qor {
namespace {

using host::Key;

constexpr std::array screen_sizes{Size{640, 480}, Size{1024, 768}, Size{1280, 800}};
/// None of them is one of the game's own files, which the player could otherwise save a game over.
constexpr std::array file_names{"ONE", "TWO.SAV", "OLD.SAV", "THREE.SCN", "PICTURE.GIF", "NOISE.WAV", "JUNK.SAV"};
constexpr std::array typed_texts{
    "0", "1", "7", "-1", "99", "255", "40000", "3,5", "Ur", "@", "A rather long name, with a comma"};
constexpr std::array editing_keys{Key::Tab,      Key::Backspace, Key::Delete, Key::Home, Key::End,   Key::PageUp,
                                  Key::PageDown, Key::Up,        Key::Down,   Key::Left, Key::Right, Key::Space};

class RandomPlayer {
public:
    // The seed also picks the screen size: seed 7 gives 7 % 3 = 1, the 1024 by 768 one. Message
    // boxes are allowed, so an ordinary one is no failure.
    explicit RandomPlayer(const RandomRun& run)
        : run_(run), dice_(run.seed),
          driver_({.screen = screen_sizes[run.seed % screen_sizes.size()], .allow_message_boxes = true})
    {
    }

    RandomRunResult play()
    {
        RandomRunResult result;
        try {
            start();
            // An input is counted only after the check that follows it, so the one that fails is
            // not included, and a failure in `start` leaves 0.
            for (; result.inputs < run_.inputs && !driver_.has_exited(); ++result.inputs) {
                give_input();
                check_game();
            }
        } catch (const DriverFailure& failure) {
            result.failure = failure.what();
        }
        // Comes after the catch, so a failed run leaves its last screen too.
        if (!run_.screenshot.empty())
            host::headless::save_screenshot(run_.screenshot);
        return result;
    }

private:
    // The count must not be zero, so callers of `any_of` make sure that the list has something in
    // it.
    int below(std::size_t count) { return static_cast<int>(dice_() % count); }
    bool chance(int per_cent) { return below(100) < per_cent; }

    template <typename List>
    auto any_of(const List& list)
    {
        return list[below(list.size())];
    }

    Point point_in(const Rect& area)
    {
        // An area without width or height counts as 1 wide or high, which avoids a remainder by
        // zero and gives its edge.
        const int x = below(std::max(area.width(), 1));
        return area.top_left() + Point{x, below(std::max(area.height(), 1))};
    }

    void start()
    {
        // A source file that cannot be read leaves an empty file under that name, so the file
        // still exists to be chosen.
        driver_.folder.write("PICTURE.GIF", read_text_file("UNITS.GIF").value_or(""));
        driver_.folder.write("NOISE.WAV", read_text_file("SOUND/BUY.WAV").value_or(""));
        driver_.folder.write("JUNK.SAV", "no saved game");
        // Three runs in ten start a new game with 2 to 6 opponents; the others load a game that
        // the computer has played for 40 to 379 turns.
        if (chance(30)) {
            driver_.start_new_game(
                {.seed = run_.seed, .difficulty = below(6), .opponents = 2 + below(5), .barbarians = below(4)});
        } else {
            save_game_in_progress("OLD.SAV");
            driver_.reach_main_menu();
            driver_.answer("MAINMENU", MainMenu::LoadGame);
            driver_.choose_file("OLD.SAV");
        }
        game.options.set(GameOption::CheatMode, chance(50));
    }

    /// The computer plays for a while; then the player takes over its strongest nation.
    void save_game_in_progress(std::string_view path)
    {
        autoplay::play(
            {.seed = run_.seed, .size = {32, 40}, .difficulty = below(6), .nations = 5, .turns = 40 + below(340)});
        if (!autoplay::save_for_human(path))
            throw DriverFailure("the game to start from could not be saved");
    }

    void check_game()
    {
        // Between orders is the one time the tables must agree. In the middle of a turn or under a
        // dialog a step of the rules may be half done.
        if (driver_.has_exited() || !game_running || !awaiting_orders || !on_the_map())
            return;
        // Only the first fault is reported, since it ends the run.
        if (const std::vector<std::string> faults = check_invariants(); !faults.empty())
            throw DriverFailure(faults.front());
    }

    static bool on_the_map()
    {
        return host::is_enabled(host::main_window()) && host::active_window() == host::main_window();
    }

    void give_input()
    {
        // Random input in the file dialog could reach any file on the machine.
        if (Driver::file_dialog_is_up())
            answer_file_dialog();
        else if (const auto popup = driver_.popup(); popup && !popup->modeless && chance(85))
            answer_popup(*popup);
        else if (on_the_map())
            play_on_map();
        else
            fiddle_with(host::active_window());
    }

    void answer_file_dialog()
    {
        const char* name = any_of(file_names);
        note("file {}", name);
        if (chance(30))
            driver_.cancel_file_dialog();
        else
            driver_.choose_file(driver_.folder.path(name));
    }

    void answer_popup(const ShownPopup& popup)
    {
        note("in {}", popup.key);
        // For these three the usual answer is a plain Enter; 15 times in 100 they go through the
        // same random choices as other popups.
        const bool would_leave = popup.key == "REALLYQUIT" || popup.key == "REALLYRETIRE" || popup.key == "MAINMENU";
        if (would_leave && chance(85))
            press(Key::Enter);
        else if (!popup.inputs.empty() && chance(40))
            type(any_of(typed_texts));
        else if (!popup.options.empty() && chance(55))
            click(any_of(popup.options).rect.centre());
        else if (!popup.pictures.empty() && chance(20))
            click(any_of(popup.pictures).rect.centre());
        else if (!popup.buttons.empty() && chance(35))
            click(any_of(popup.buttons).rect.centre());
        else
            press(Key::Enter);
    }

    void play_on_map()
    {
        // The limits add up: 35 in 100 press a keypad digit, 20 Space or Enter, 13 any key, 12
        // pick from the menu and 20 fiddle with the window.
        const int roll = below(100);
        if (roll < 35)
            press(static_cast<Key>(static_cast<int>(Key::Keypad1) + below(9)));
        else if (roll < 55)
            press(chance(50) ? Key::Space : Key::Enter);
        else if (roll < 68)
            press_any_key();
        else if (roll < 80)
            pick_any_menu_item();
        else
            fiddle_with(host::main_window());
    }

    void fiddle_with(host::WindowId window)
    {
        // The whole screen serves when the window is gone, and otherwise one time in ten, so that
        // clicks outside it occur too.
        const Rect area = host::is_window(window) && chance(90) ? host::window_screen_rect(window)
                                                                : Rect::from_size(host::screen_size());
        const std::vector<host::WindowId> controls = host::child_windows(window);
        const int roll = below(100);
        // Without controls these rolls fall through to the next case, so a click anywhere in the
        // area then has 66 chances in 100 instead of 26.
        if (roll < 40 && !controls.empty()) {
            click(point_in(host::window_screen_rect(any_of(controls))));
        } else if (roll < 66) {
            click(point_in(area));
        } else if (roll < 72) {
            // Drawn in separate statements because the order in which a call's arguments are
            // evaluated is not fixed, and the same seed must give the same drag.
            const Point from = point_in(area);
            const Point to = point_in(area);
            note("drag {} {} to {} {}", from.x, from.y, to.x, to.y);
            driver_.drag(from, to);
        } else if (roll < 82) {
            press(any_of(editing_keys));
        } else if (roll < 87) {
            press_any_key();
        } else if (roll < 90) {
            type(any_of(typed_texts));
        } else if (roll < 92) {
            note("wait");
            driver_.wait(below(700));
        } else {
            press(chance(50) ? Key::Escape : Key::Enter);
        }
    }

    void press_any_key()
    {
        // Seventy in 100 are letters, ten are digits and twenty are function keys, F1 to F12.
        const int roll = below(100);
        const int code = roll < 70   ? 'A' + below(26)
                         : roll < 80 ? '0' + below(10)
                                     : static_cast<int>(Key::F1) + below(12);
        const Key key = static_cast<Key>(code);
        // Of ten values, 0 holds both modifiers, 1 Control and 2 Shift; the other seven press the
        // key alone.
        const int modifiers = below(10);
        note("key {} with {}", code, modifiers);
        if (modifiers == 0)
            driver_.press(key, {Key::Control, Key::Shift});
        else if (modifiers <= 2)
            driver_.press(key, {modifiers == 1 ? Key::Control : Key::Shift});
        else
            driver_.press(key);
    }

    void pick_any_menu_item()
    {
        // An empty menu is still asked for its item 0, so the result may be null and is tested
        // before use.
        const auto any_item = [this](host::MenuHandle menu) {
            return host::menu_item_at(menu, below(std::max(host::menu_item_count(menu), 1)));
        };
        const host::MenuItem* title = any_item(host::window_menu(host::main_window()));
        const host::MenuItem* item = title != nullptr && title->enabled ? any_item(title->submenu) : nullptr;
        if (item == nullptr || !item->enabled || item->kind != host::MenuItem::Kind::Command)
            return press(Key::Space);
        note("menu {}", item->text);
        // The command is posted straight to the main window rather than clicked, so the program
        // must be given a turn to take it.
        host::post_message({host::main_window(), host::MessageKind::Command, item->command});
        driver_.settle();
    }

    void press(Key key)
    {
        note("key {}", static_cast<int>(key));
        driver_.press(key);
    }

    void type(std::string_view text)
    {
        note("type {}", text);
        // Looked at again before each character, because one of them may end the program or open
        // the file dialog, where the rest must not land.
        for (std::size_t i = 0; i < text.size() && !driver_.has_exited() && !Driver::file_dialog_is_up(); ++i)
            driver_.press(text[i]);
    }

    void click(Point at)
    {
        // One click in ten is double and one uses the right button; the other eight are plain left
        // clicks.
        const int kind = below(10);
        note("click {} {} of kind {}", at.x, at.y, kind);
        if (kind == 0)
            driver_.double_click(at);
        else
            driver_.click(at, kind == 1 ? Key::RightButton : Key::LeftButton);
    }

    template <typename... Values>
    void note(fmt::format_string<Values...> format, Values&&... values)
    {
        // Callers note an input before they give it, so after a crash the last line names the one
        // that led to it.
        if (run_.trace)
            fmt::print(stderr, "{}\n", fmt::format(format, std::forward<Values>(values)...));
    }

    RandomRun run_;
    std::mt19937 dice_;
    Driver driver_;
};

} // namespace

RandomRunResult play_at_random(const RandomRun& run)
{
    return RandomPlayer(run).play();
}

} // namespace qor
