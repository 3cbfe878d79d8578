/*
 * Takes the program from start-up through any number of games to its end. run_game_program
 * prepares everything once, then alternates between the main menu and a game, whose windows are
 * made before play and destroyed after it. Most start-up steps depend on earlier ones: the
 * language comes before the text files, and the text before the windows. A fatal error takes
 * another way out, through fatal_cleanup, which does the whole teardown itself and notes this in
 * shutdown_done.
 */
#include "shell/start/program.h"

#include "ai/production/city_production.h"
#include "base/paths.h"
#include "base/random.h"
#include "base/resettable.h"
#include "engine/outside/screens.h"
#include "engine/turn/game_loop.h"
#include "engine/turn/human_turn.h"
#include "engine/turn/loop_state.h"
#include "host/clock.h"
#include "model/map/world_map.h"
#include "model/preferences.h"
#include "model/records/tables.h"
#include "model/rules/rules_file.h"
#include "model/support/fatal_error.h"
#include "model/support/game_files.h"
#include "model/text/labels.h"
#include "model/text/section_index.h"
#include "model/text/string_heap.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"
#include "model/units/unit_queries.h"
#include "qx/pc/media/wave.h"
#include "qx/pc/pctimer.h"
#include "qx/pc/resources.h"
#include "shell/art/art_sprites.h"
#include "shell/art/startup_art.h"
#include "shell/map/map_win.h"
#include "shell/map/map_windows.h"
#include "shell/map/overview.h"
#include "shell/menus/main_window.h"
#include "shell/popup/show_popup.h"
#include "shell/shell_hooks.h"
#include "shell/start/backdrop.h"
#include "shell/start/language.h"
#include "shell/start/main_menu.h"
#include "shell/start/settings.h"
#include "shell/status/status_window.h"

namespace qor {
namespace {

bool shutdown_done = false;
const OnReset reset_program{[] { game_windows_open = shutdown_done = false; }};

// There are two generators to seed, the C library's rand and the game's own; one gets the clock's
// seconds and the other the tick count.
void seed_generators()
{
    srand(static_cast<unsigned>(host::wall_clock_seconds()));
    set_random_seed(QXTicks());
}

/// Without its main menu the program could only end at once, and the player would never learn why.
void require_main_menu()
{
    if (!open_text_section(game_text_base, "MAINMENU"))
        fatal_error(FatalCode::FileOrSectionMissing, Module::GameFiles,
                    add_default_extension(game_text_base, text_extension) + " @MAINMENU");
    close_text_file();
}

void ask_about_heralds_once()
{
    if (read_setting(IniKey::HeraldWarningShown) != 0)
        return;
    const bool animated = show_popup("HERALDWARNING") != 0;
    // A popup that ended because the program is closing is no answer. Nothing is stored, so the
    // question comes again at the next start.
    if (program_is_closing())
        return;
    prefs.game_options.set(GameOption::AnimatedHeralds, animated);
    game.options = prefs.game_options;
    write_preferences();
    write_setting(IniKey::HeraldWarningShown, "1");
}

void suit_the_screen()
{
    // The client area lacks the frame, so the frame's width is added back before the comparison.
    // The main window must exist by now.
    if (QXClientWidth(main_window) + main_frame_width > large_screen_width)
        enlarge_popups();
    init_screen_metrics();
}

/// A new game's views open on the middle of the world, which the player has not seen yet.
void look_at_the_start()
{
    // Looks for the viewer's unit nearest to the middle of the map; on a map of 80 by 50 the
    // search starts from 40, 25. Without a unit the views stay where they are.
    const int unit = nearest_unit(world_map.width / 2, world_map.height / 2, viewing_nation, none);
    if (unit == none)
        return;
    cursor_x = units[unit].x;
    cursor_y = units[unit].y;
    main_map_view().centre_on(cursor_x, cursor_y);
    status_window.Repaint();
}

} // namespace

void run_game_program()
{
    // Held open until this function returns, and so through all the games and the shutdown.
    const ResourceFile tiles("TILES.DLL");
    if (init_game_program()) {
        // Tested on both sides of the menu, because the program can be told to close while the
        // menu is up.
        while (!program_is_closing() && main_menu() && !program_is_closing()) {
            game_running = true;
            create_game_windows();
            play_game();
            // fatal_cleanup has already destroyed the windows and shut down, and neither may
            // happen twice.
            if (shutdown_done)
                return;
            game_running = false; // So that closing the main window at the main menu asks nothing.
            destroy_game_windows();
        }
    }
    // Also reached when init_game_program gave up early, for example at the choice of language,
    // before there was a main window.
    shutdown_game_program();
}

bool init_game_program()
{
    shell_hooks().allow_external_pedia();
    reset_text_settings(current_folder());
    map_view_states = {};
    seed_generators();
    set_popup_colours();
    set_popup_list_colours();
    load_game_art();
    // Comes before any of the game's text is read, because it sets the extension of the text
    // files.
    if (!choose_language())
        return false;

    index_text_file(game_text_base);
    require_main_menu();
    reload_text_resources();
    load_preferences();
    game.options = prefs.game_options;
    ask_about_heralds_once();
    if (program_is_closing())
        return false;

    create_main_window();
    suit_the_screen();
    // Registered once the main window exists, since the cleanup destroys it. From here on a fatal
    // error in reading the rules or the art also releases what has been set up.
    register_cleanup(fatal_cleanup);
    read_rules_file();
    load_startup_art();
    load_city_prefs();
    return true;
}

void shutdown_game_program()
{
    refresh_screen();
    QXCloseWave();
    refresh_screen();
    release_startup_art();
    refresh_screen();
    drop_text_index();
    free_labels();
    free_string_heap();
    refresh_screen();
    destroy_main_window();
}

// Follows the order of a normal exit: the game's windows first, if they are open, then the rest.
void fatal_cleanup()
{
    if (game_windows_open)
        destroy_game_windows();
    shutdown_game_program();
    shutdown_done = true;
}

void create_game_windows()
{
    create_overview_window();
    create_status_window();
    open_map_views();
    // A loaded game has a nonzero resume_nation and keeps its own view; a new one is centred on
    // the player's units.
    if (resume_nation == 0)
        look_at_the_start();
    shell_hooks().create_city_window();
    show_backdrop();
    game_windows_open = true;
}

void destroy_game_windows()
{
    refresh_screen();
    screens().close_report_window();
    close_map_views();
    shell_hooks().destroy_city_window();
    close_status_window();
    close_overview_window();
    // The map is freed after the windows that draw it have been closed.
    free_map();
    refresh_screen();
    game_windows_open = false;
}

// Can be called again while labels are loaded, since the old ones are freed before the new ones
// are read.
void reload_text_resources()
{
    start_string_heap();
    free_labels();
    load_labels();
    load_popup_button_labels();
}

} // namespace qor
