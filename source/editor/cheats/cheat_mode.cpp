/*
 * Switches cheat mode and scenario editing, and makes the folder that an edited scenario lives in.
 * Both switches first ask for consent in a game that shows no sign of cheating, and a refusal
 * leaves everything as it was. Editing also needs a separate scenario folder, so its flag is set
 * only once that folder exists. The menus are refreshed after the flags and options have changed.
 */
#include "editor/cheats/cheat_mode.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "editor/prompts.h"
#include "editor/rules_rewriter.h"
#include "engine/files/game_file.h"
#include "engine/outside/question.h"
#include "model/records/tables.h"
#include "shell/menus/menu_state.h"

#include <cerrno>

namespace qor {
namespace {

constexpr int max_folder_name_length = 8;

// Both are tested because the option can be switched off again while the mark stays; a marked game
// is not asked twice.
bool never_cheated()
{
    return !option_on(GameOption::CheatMode) && !game.game_flags.has(GameFlag::Cheated);
}

/// The mark is saved with the game and never cleared, so the player is asked first. Only the first answer
/// declines: the question has no Cancel button.
bool mark_as_cheated()
{
    if (ask("REALLYCHEAT", Picture::notice()) == 0)
        return false;
    game.game_flags.set(GameFlag::Cheated);
    return true;
}

void show_editing_warning()
{
    show_popup(help_text_base, "WARNING");
}

/// The new folder's path; nothing after Cancel.
std::optional<std::string> ask_new_folder()
{
    while (ask_editor_text(debug_text_base, "NEWFOLDER", max_folder_name_length, "") == 0) {
        std::string name = string_slots[0];
        if (name.empty())
            continue;
        // This also puts `name` in upper case, so it has to run before the path is built.
        if (find_bad_name_char(name) != 0) {
            show_popup(debug_text_base, "BADNAME");
            continue;
        }
        // `native_path` finds an existing entry in any case, so ABC also collides with a folder
        // spelled "Abc".
        const std::string path = native_path(join_path(join_path(game_folder, "SCENARIO"), name));
        if (!is_folder(path) && !is_file(path))
            return path;
        set_string_slot(0, path);
        show_popup(debug_text_base, "DIREXISTS");
    }
    return std::nullopt;
}

} // namespace

// Changes `name` to upper case and returns the first character outside the set, or '\0'. An empty
// name passes, so the caller tests for that itself. Full stops and separators are outside the set,
// which keeps the name a single component without an extension.
char find_bad_name_char(std::string& name)
{
    constexpr std::string_view folder_name_chars = "!#$%&'()-0123456789@ABCDEFGHIJKLMNOPQRSTUVWXYZ^_`{}~";
    name = to_upper(name);
    const std::size_t bad = name.find_first_not_of(folder_name_chars);
    return bad == std::string::npos ? '\0' : name[bad];
}

bool create_scenario_folder()
{
    if (has_separate_scenario_folder())
        return true;
    const std::optional<std::string> folder = ask_new_folder();
    if (!folder)
        return false;

    const std::string sounds = join_path(*folder, "SOUND");
    // Cleared so that a value left by an earlier call cannot pass for the reason of this failure.
    errno = 0;
    // Making SOUND also makes the scenario folder above it. The first file is named after the
    // folder: ABC gets ABC/ABC.SCN.
    if (!make_folder(sounds) ||
        !write_game_file(join_path(*folder, std::string(file_name_of(*folder)) + ".SCN"), true)) {
        // Reported before the clean-up, which may change `errno`. SOUND is then removed first,
        // because a folder that holds anything is left alone.
        tell_system_error("SAVEERROR");
        remove_empty_folder(sounds); // so that the same name can be tried again
        remove_empty_folder(*folder);
        return false;
    }
    // Set only after both steps succeed, so a failure keeps the previous folder.
    scenario_folder = *folder;
    return true;
}

void toggle_cheat_mode()
{
    if (never_cheated()) {
        if (!mark_as_cheated())
            return;
        if (in_scenario())
            show_editing_warning();
    }
    game.options.toggle(GameOption::CheatMode);
    update_menu_state();
}

void toggle_scenario_editing()
{
    if (never_cheated()) {
        if (!mark_as_cheated())
            return;
        // Comes before the folder is asked for: a player who cancels there still has cheat mode,
        // but no editing.
        game.options.set(GameOption::CheatMode);
        if (create_scenario_folder()) {
            show_editing_warning();
            game.game_flags.set(GameFlag::Scenario);
        }
    } else if (option_on(GameOption::CheatMode) && in_scenario() && has_separate_scenario_folder()) {
        // Cheat mode and the folder stay, so the next call takes the last branch and resumes
        // editing without asking for a name.
        game.game_flags.clear(GameFlag::Scenario);
    } else {
        // Tested before the folder is made, since afterwards there would be a separate one and the
        // warning would not appear.
        if (!has_separate_scenario_folder())
            show_editing_warning();
        if (!create_scenario_folder())
            return;
        game.options.set(GameOption::CheatMode);
        game.game_flags.set(GameFlag::Scenario);
    }
    update_menu_state();
}

void save_scenario()
{
    save_game_command(true);
}

} // namespace qor
