/*
 * Lets the player enter a saved scenario as one of its nations. Each round loads a file, puts the
 * player's own options over those of the file, shows the introduction and asks for nation,
 * difficulty and leader. The answers go straight into the global game, nation and tribe records,
 * so the file must be loaded before the questions run. A cancelled introduction or nation leads to
 * another load; only a failed or cancelled load ends the loop without a game.
 */
#include "shell/start/scenario_start.h"

#include "base/numbers.h"
#include "engine/files/game_file.h"
#include "engine/turn/loop_state.h"
#include "model/calendar.h"
#include "model/nations/nation_texts.h"
#include "model/preferences.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/support/game_files.h"
#include "model/text/labels.h"
#include "model/text/substitution.h"
#include "model/text/text_reader.h"
#include "shell/media/music.h"
#include "shell/media/sound_effects.h"
#include "shell/menus/main_window.h"
#include "shell/popup/popup_pictures.h"
#include "shell/popup/show_popup.h"
#include "shell/start/backdrop.h"
#include "shell/start/new_game.h"
#include "shell/start/setup_popup.h"

#include <cstdlib>

namespace qor {
namespace {

constexpr int usual_last_year = 2000;

bool load_scenario()
{
    if (!music.stopped) {
        stop_music();
        loop_sound(Sound::MenuLoop);
    }
    show_backdrop();
    // A program that is closing never gets as far as the load, which ends the loop in
    // `begin_scenario`.
    return !program_is_closing() && load_game_command(true, true);
}

void take_players_options()
{
    // The whole set is replaced, so options stored in the scenario's file do not survive; cheat
    // mode stays off even if the preferences have it.
    game.options = prefs.game_options;
    game.options.clear(GameOption::CheatMode);
    game.message_options = prefs.message_options;
}

void set_year_slot(int slot, int year)
{
    std::string text;
    append_year(text, year);
    set_string_slot(slot, text);
}

// The questions answer false when they are cancelled.

bool introduce_scenario(const std::string& text_file)
{
    // The slots are filled before either popup below is loaded, as both may draw on them.
    set_string_slot(0, scenario.name);
    number_slots[0] = scenario.research_factor;
    set_year_slot(1, turn_to_year(game.turn));
    // A last turn of 0 means that the scenario sets none, and the usual year 2000 is shown.
    set_year_slot(2, scenario.last_turn != 0 ? turn_to_year(scenario.last_turn) : usual_last_year);
    if (music.stopped) {
        play_sound(Sound::MenuOk);
        play_game_start_sound();
    }

    // A scenario without a text of its own gets the general popup.
    if (!read_section_line(text_file, "SCENARIO", 0, Presence::Optional))
        return show_popup("SCENARIOLOADED", PopupFlag::Cancel) != popup_cancelled;
    Popup popup;
    popup.load_section(text_file, "SCENARIO", {PopupFlag::Cancel, PopupFlag::Append, PopupFlag::KeepEmptyLines});
    if (is_valid_unit(game.active_unit) && units[game.active_unit].owner == scenario.special_nation)
        add_game_picture(popup, Picture::unit_type(units[game.active_unit].type, PictureZoom::Normal));
    return popup.run() != popup_cancelled;
}

bool choose_nation()
{
    Popup popup(PopupFlag::Cancel);
    popup.title = label_text(Label::ScenarioNationTitle);
    // Each option carries its slot number, so the popup's answer is the slot itself.
    for (int slot = first_nation; slot < nation_slots; ++slot) {
        if (game.ever_alive_mask.has(slot))
            popup.add_option(name_with_leader(nation_plural(slot), leader_name(slot)), slot);
    }
    // An empty list counts as cancelled without being shown.
    const int slot = popup.options.empty() ? popup_cancelled : popup.run();
    if (slot < first_nation)
        return false;

    // The old viewing nation must be saved before the next line overwrites it.
    resume_nation = viewing_nation;
    viewing_nation = slot;
    game.player_nation = game.moving_nation = wrap_i8(slot);
    game.human_mask = NationSet::only(slot);
    game.options.clear(GameOption::Tutorial);
    return true;
}

bool choose_difficulty()
{
    const int choice = show_popup("DIFFICULTY", PopupFlag::Cancel, game.difficulty);
    if (choice == popup_cancelled)
        return false;
    // The clamp keeps the stored level within the known difficulties. The tutorial, cleared with
    // the choice of nation, comes back for the easiest one alone.
    game.difficulty = wrap_u8(clamp(choice, 0, difficulty_count - 1));
    game.options.set(GameOption::Tutorial, game.difficulty == Difficulty::Easiest);
    return true;
}

bool choose_leader()
{
    Nation& nation = nations[viewing_nation];
    Tribe& tribe = tribes[nation.tribe];
    if (ask_text(game_text_base, "NAME", max_name_length, leader_name(viewing_nation)) == popup_cancelled)
        return false;
    nation_names[viewing_nation].leader = string_slots[0];
    // A negative handle marks a name of the nation's own. Because of `abs`, a second pass changes
    // nothing: 57 and -57 both become -57.
    tribe.leader = wrap_i16(-std::abs(tribe.leader));

    // The name is already stored by now, so cancelling here does not undo it.
    const int gender = show_popup("GENDER", PopupFlag::Cancel, tribe.female);
    if (gender == popup_cancelled)
        return false;
    tribe.female = wrap_u8(clamp(gender, 0, 1));
    nation.flags.set(NationFlag::FemaleLeader, tribe.female != 0);
    tribe.titles = government_titles;
    return true;
}

// Cancelling the leader asks for the difficulty again; cancelling the difficulty gives up this
// scenario.
bool choose_difficulty_and_leader()
{
    while (choose_difficulty()) {
        if (choose_leader())
            return true;
    }
    return false;
}

} // namespace

bool begin_scenario()
{
    bool ready = false;
    while (!ready && load_scenario()) {
        const std::string text_file = change_extension(text_line, "TXT");
        take_players_options();
        ready = introduce_scenario(text_file) && choose_nation() && choose_difficulty_and_leader();
    }
    resume_with_turn_start = ready;
    play_sound(Sound::MenuOk);
    show_backdrop();
    return ready;
}

} // namespace qor
