/*
 * Shows the main menu again and again until a choice yields a game that is ready to play, or the
 * player cancels. Before each showing the leftovers of the last game or scenario are cleared; then
 * carry_out sends the choice to a function that sets up a game or shows a screen. A setup that is
 * given up answers false and so leads back to the menu. resume_nation tells the code that opens
 * the game's windows whether the game was loaded.
 */
#include "shell/start/main_menu.h"

#include "base/paths.h"
#include "engine/events/triggers.h"
#include "engine/files/game_file.h"
#include "engine/turn/human_turn.h"
#include "engine/turn/loop_state.h"
#include "model/map/world_map.h"
#include "model/preferences.h"
#include "model/records/tables.h"
#include "model/text/section_index.h"
#include "model/text/text_reader.h"
#include "shell/media/music.h"
#include "shell/media/sound_effects.h"
#include "shell/popup/show_popup.h"
#include "shell/shell_hooks.h"
#include "shell/start/new_game.h"
#include "shell/start/scenario_start.h"
#include "shell/start/settings.h"
#include "shell/start/setup_popup.h"
#include "shell/start/world_choice.h"

#include <utility>

namespace qor {
namespace {

/// Few, so that a click is heard at once.
constexpr int menu_wave_buffers = 4;

/// A game stops the sound, and so do the credits and a load that comes to nothing.
void keep_menu_sound_going()
{
    // A set menu_loop_started means that the loop is already under way, so the flag is used up and
    // nothing is started. After that the wave queue decides.
    if (!std::exchange(menu_loop_started, false) && !QXWaveQueued(static_cast<int>(Sound::MenuLoop)))
        loop_sound(Sound::MenuLoop);
}

// Must run before ask_main_menu, which reads its section from game_text_base: a scenario may have
// pointed that at its own text.
void forget_last_game()
{
    game_text_base = "GAME";
    rules_text_base = "RULES";
    load_preferences();
    reset_start_positions();
    clear_scenario_events();
    resume_nation = 0;
    resume_with_turn_start = false;
}

// Answers in the numbers of "MAINMENU" for both menus: in a network game 0 becomes 2, 1 stays 1
// and 2 becomes 4. A missing section counts as Cancel, which ends the loop in main_menu instead of
// repeating it without a menu.
int ask_main_menu()
{
    Popup popup;
    if (!popup.load_section(game_text_base, net_game.active ? "MAINMENU2" : "MAINMENU", PopupFlag::Cancel))
        return popup_cancelled;
    const int choice = run_in_scene(popup, {Placement::Left, StartPicture::Title}).option;
    if (!net_game.active)
        return choice;
    // The shorter menu of a network game: customised world, premade world, saved game.
    return choice == 0 ? MainMenu::CustomWorld : choice == 2 ? MainMenu::LoadGame : choice;
}

bool start_new_game(int choice)
{
    index_text_file(game_text_base);
    set_current_folder(game_folder);
    reload_game_files();

    const bool premade = choice == MainMenu::PremadeWorld;
    if (!(premade ? load_premade_world() : choose_map_size()))
        return false;
    // Only the customised world asks the player for its parameters; a premade one goes through
    // draw_world_parameters like a random one.
    if (choice != MainMenu::CustomWorld)
        draw_world_parameters();
    else if (!customize_world())
        return false;

    if (!premade)
        return new_game_setup(WorldType::Generated);
    // The shape comes from the map just loaded, not from the player's remembered rules.
    return new_game_setup(world_map.flat != 0 ? WorldType::PremadeFlat : WorldType::PremadeRound);
}

bool start_scenario()
{
    // Cleared first, so that the test below sees only what starting this scenario has set.
    wonder_movies_off = false;
    if (!begin_scenario()) {
        // A scenario that was given up must not leave its own folder behind for the next choice.
        scenario_folder = game_folder;
        return false;
    }
    if (wonder_movies_off)
        game.options.clear(GameOption::WonderMovies);
    return true;
}

bool start_saved_game()
{
    wonder_movies_off = false;
    const bool loaded = load_game_command(false, true);
    play_sound(Sound::MenuOk);
    // A nonzero value makes create_game_windows leave the view alone, where a new game's is moved
    // to the nation's start.
    if (loaded)
        resume_nation = viewing_nation;
    return loaded;
}

void offer_credits()
{
    const int page = show_popup("CREDITS", PopupFlag::Cancel);
    if (page == popup_cancelled)
        return close_text_file();
    // The menu's sounds would clash with the music. When the menu comes back,
    // keep_menu_sound_going sees to the loop again.
    stop_sound(Sound::MenuLoop);
    stop_sound(Sound::MenuEnd);
    init_cd_music();
    shell_hooks().show_credits(page);
    stop_music();
    refresh_screen();
}

/// True when a game is ready.
bool carry_out(int choice)
{
    // The hall of fame and the credits fall through to false, since they leave no game to play.
    switch (choice) {
    case MainMenu::RandomWorld:
    case MainMenu::PremadeWorld:
    case MainMenu::CustomWorld: return start_new_game(choice);
    case MainMenu::Scenario: return start_scenario();
    case MainMenu::LoadGame: return start_saved_game();
    case MainMenu::HallOfFame: shell_hooks().show_hall_of_fame(); break;
    case MainMenu::Credits: offer_credits(); break;
    default: break;
    }
    return false;
}

} // namespace

bool main_menu()
{
    set_current_folder(game_folder);
    scenario_folder = game_folder;
    load_preferences();
    game.options = prefs.game_options;
    refresh_screen();
    // Loaded once for all rounds of the loop and released after it, whether a game starts or the
    // player leaves.
    start_win.load_pictures();
    QXSetWaveBuffers(menu_wave_buffers);
    stop_music(); // A game that was played to its end leaves it on, and it would clash with the menu's sound.

    int choice = 0;
    do {
        keep_menu_sound_going();
        forget_last_game();
        choice = ask_main_menu();
    } while (choice != popup_cancelled && !carry_out(choice));
    start_win.release_pictures();
    return choice != popup_cancelled;
}

} // namespace qor
