/*
 * Carries out the commands that concern the whole game: leaving it, loading another, showing bare
 * terrain and arranging the windows. Window places pass through the shared `window_layout`: a
 * loaded game with a valid layout has its windows put back from it, and otherwise the default
 * places are worked out and used. Both ways end in `place_window`, which fits each size to the
 * window and the screen.
 */
#include "shell/commands/game_commands.h"

#include "base/numbers.h"
#include "base/scoped_value.h"
#include "engine/events/triggers.h"
#include "engine/files/game_file.h"
#include "engine/outside/outside.h"
#include "engine/turn/game_loop.h"
#include "engine/turn/human_turn.h"
#include "engine/turn/loop_state.h"
#include "klomb/drawing/text_align.h"
#include "model/records/tables.h"
#include "model/text/labels.h"
#include "shell/commands/option_dialogs.h"
#include "shell/map/draw_tile.h"
#include "shell/map/map_redraw.h"
#include "shell/map/map_win.h"
#include "shell/map/map_windows.h"
#include "shell/map/overview.h"
#include "shell/menus/menu_state.h"
#include "shell/popup/show_popup.h"
#include "shell/shell_hooks.h"
#include "shell/status/status_window.h"
#include "shell/window/desktop.h"

namespace qor {
namespace {

constexpr Size message_window_size{256, 100};
constexpr int message_background = 9;
constexpr int message_colour = 0;

void show_retirement_reports()
{
    screens().show_power_graph();
    // The power graph is shown at every retirement; the score and the hall of fame are skipped
    // when the flag says that they have been shown.
    if (game.game_flags.has(GameFlag::FinalReportsShown))
        return;
    screens().show_score_report(viewing_nation);
    screens().show_score_summary(viewing_nation);
    screens().enter_hall_of_fame(viewing_nation);
}

// Windows note their own places in `window_layout` as they are restored, so these take copies.

void place_window(EventWin& window, Rect rect)
{
    QXRestoreWindow(window);
    // A place from a damaged saved game may have any size.
    const Rect screen = QXScreenRect();
    // With a least width of 200 and a screen 1024 wide, a saved width of 10 becomes 200 and one of
    // 5000 becomes 1024.
    const Size size{clamp(rect.width(), window.min_width, screen.width()),
                    clamp(rect.height(), window.min_height, screen.height())};
    QXSetWindowRect(window, Rect::from_size(rect.top_left(), size));
}

void place_city_window(Rect rect)
{
    if (EventWin* window = shell_hooks().city_window())
        place_window(*window, rect);
    // The window only receives its place here; it is closed afterwards, whether or not there was
    // one to move.
    screens().close_city_window();
}

void place_panel(GameWin& window, bool& minimised, Rect rect)
{
    minimised = false;
    place_window(window, rect);
    window.Repaint();
}

void place_map_view(MapWin& view, Rect rect)
{
    place_window(view, rect);
    view.update_title();
    view.Repaint();
}

void restore_loaded_windows()
{
    if (window_layout.valid == 0) {
        arrange_windows();
        place_map_view(main_map_view(), window_layout.map_views[0]);
        return;
    }
    // The whole layout is copied before anything moves, since placing one window can change
    // `window_layout` while the places of the others are still to be read.
    const WindowLayout saved = window_layout;
    QXMaximizeWindow(main_window);
    place_city_window(saved.city_window);
    place_panel(overview_window, overview_hidden, saved.overview);
    place_panel(status_window, status_hidden, saved.status);
    for (MapWin* view : open_views()) {
        // Extra views need a window made before they can be placed; the main view already has its
        // own.
        if (!view->is_main())
            create_map_view_window(*view);
        place_map_view(*view, saved.map_views[view->view_index]);
    }
    overview_window.Repaint();
}

} // namespace

void retire_or_quit(bool retire)
{
    // Answer 0 calls it off before anything has changed.
    if (ask(retire ? "REALLYRETIRE" : "REALLYQUIT", Picture::notice()) == 0)
        return;
    if (retire)
        show_retirement_reports();
    sounds().stop_music();
    stop_game_loop();
    clear_scenario_events();
}

void load_game_from_menu()
{
    awaiting_orders = false;
    screens().close_city_window();
    screens().close_report_window();
    // Read before loading, because the loaded game may bring other options and
    // `apply_music_option` needs the earlier setting.
    const bool music_was_on = option_on(GameOption::Music);
    if (!load_game_command(false, false))
        return;
    apply_music_option(music_was_on);
    restore_loaded_windows();

    // The mode is first forced to viewing and then switched to moving, so the switch starts from
    // the same mode whatever was in force before the load.
    view_mode = ViewMode::ViewPieces;
    status_window.Repaint();
    set_view_pieces_mode(true);
    set_move_pieces_mode();
    update_menu_state();
    refresh_screen();
}

void show_hidden_terrain()
{
    awaiting_orders = false;
    {
        // The flag holds for this block only, so the maps stay bare while the popup is up. The
        // second redraw must come after the block, or it would draw bare terrain again.
        const ScopedValue bare(terrain_only, true);
        redraw_all_map_views(viewing_nation, true);
        show_popup("HIDDENTERRAIN");
    }
    redraw_all_map_views(viewing_nation, true);
}

void arrange_windows()
{
    QXMaximizeWindow(main_window);
    shell_hooks().reset_city_window_placement();
    place_city_window(window_layout.city_window);
    // Each of these default routines must run before the line that reads its rectangle from
    // `window_layout`; the other way round, the window would go to its old place.
    default_overview_rect();
    place_panel(overview_window, overview_hidden, window_layout.overview);
    default_status_rect();
    place_panel(status_window, status_hidden, window_layout.status);

    close_extra_map_views();
    main_map_view().update_title();
    default_main_view_rect();
    place_window(main_map_view(), window_layout.map_views[0]);
    main_map_view().Repaint();
    refresh_screen();
}

void open_message_window(GameWin& window, Label message)
{
    window.Create(label_text(Label::GameTitle), WindowFlag::Caption, {}, message_window_size, game_palette());
    QXCenterWindow(window);
    window.FillClip(message_background);
    // The text colour is shared drawing state, so the earlier one is put back once the message is
    // drawn.
    const int previous_colour = QXSetColor(message_colour);
    window.DrawStringInRect(label_text(message), window.bounds(), TextAlign::Center);
    QXSetColor(previous_colour);
    QXShowWindow(window);
    window.Repaint();
}

} // namespace qor
