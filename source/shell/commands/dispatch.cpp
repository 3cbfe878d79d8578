/*
 * Turns a command into a call. A menu choice first passes the checks on the state of the game,
 * then ends any target mode, and with Shift held may take another meaning. Whatever is left goes
 * to `run_command`, which tests for cheat mode and then tries the encyclopedia, the shell's own
 * list and the program's table of actions, in that order.
 */
#include "shell/commands/dispatch.h"

#include "engine/files/game_file.h"
#include "engine/nation/spaceship.h"
#include "engine/orders/commands.h"
#include "engine/outside/screens.h"
#include "engine/turn/human_turn.h"
#include "engine/turn/loop_state.h"
#include "model/records/tables.h"
#include "model/text/text_reader.h"
#include "qx/pc/pump.h"
#include "shell/commands/command_table.h"
#include "shell/commands/game_commands.h"
#include "shell/commands/jukebox.h"
#include "shell/commands/map_mouse.h"
#include "shell/commands/option_dialogs.h"
#include "shell/map/map_win.h"
#include "shell/map/placed_window.h"
#include "shell/popup/show_popup.h"
#include "shell/shell_hooks.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace qor {
namespace {

constexpr int medium_zoom = -3;

void zoom_by(int step)
{
    // A step beyond either limit is dropped, not clamped, so at the closest zoom another step in
    // does not even call `set_zoom`.
    const int level = main_map_view().zoom() + step;
    if (level >= min_map_zoom && level <= max_map_zoom)
        main_map_view().set_zoom(level);
}

void zoom_normally_on_cursor()
{
    MapViewState& state = main_map_view().state();
    // The centre is written to the state before the zoom is set, so that `set_zoom` already finds
    // the cursor's square there.
    state.centre_x = wrap_i16(cursor_x);
    state.centre_y = wrap_i16(cursor_y);
    main_map_view().set_zoom(normal_zoom);
}

void show_score()
{
    screens().show_score_report(viewing_nation);
    // The extra screens cover all that a revealed map makes known; otherwise the player gets the
    // report alone.
    if (game.reveal_all != 0) {
        screens().show_score_summary(viewing_nation);
        screens().show_power_graph();
    }
}

void choose_credits()
{
    // The popup's result is the page to show. The text file is closed after the credits, and also
    // when the popup is cancelled.
    if (const int page = show_popup("CREDITS", PopupFlag::Cancel); page != popup_cancelled)
        shell_hooks().show_credits(page);
    close_text_file();
}

// `run` is a plain function pointer, which keeps the lists constexpr. A lambda in them can
// therefore capture nothing, and reads globals such as `viewing_nation` at the moment it is
// called.
struct OwnCommand {
    Command id;
    void (*run)();
};

/// The commands that need nothing from the command table.
constexpr OwnCommand own_commands[] = {
    {Command::GameOptions, show_game_options},
    {Command::GraphicOptions, show_graphic_options},
    {Command::MessageOptions, show_message_options},
    {Command::PickMusic, pick_music_track},
    {Command::SaveGame, [] { save_game_command(false); }},
    {Command::LoadGame, load_game_from_menu},
    {Command::Retire, [] { retire_or_quit(true); }},
    {Command::Quit, [] { retire_or_quit(false); }},

    {Command::TaxRates, [] { screens().open_tax_window(viewing_nation); }},

    {Command::MovePieces, set_move_pieces_mode},
    {Command::ViewPieces, [] { set_view_pieces_mode(false); }},
    {Command::ZoomIn, [] { zoom_by(1); }},
    {Command::ZoomOut, [] { zoom_by(-1); }},
    {Command::ZoomClosest, [] { main_map_view().set_zoom(max_map_zoom); }},
    {Command::ZoomNormal, zoom_normally_on_cursor},
    {Command::ZoomMedium, [] { main_map_view().set_zoom(medium_zoom); }},
    {Command::ZoomFarthest, [] { main_map_view().set_zoom(min_map_zoom); }},
    {Command::MapGrid, toggle_map_grid},
    {Command::ArrangeWindows, arrange_windows},
    {Command::HiddenTerrain, show_hidden_terrain},
    {Command::CentreView, [] { main_map_view().centre_on(cursor_x, cursor_y); }},

    {Command::BuildCity, order_build_city},
    {Command::BuildRoad, [] { order_terrain_work(UnitOrder::BuildRoad); }},
    {Command::Irrigate, [] { order_terrain_work(UnitOrder::Irrigate); }},
    {Command::Mine, [] { order_terrain_work(UnitOrder::Mine); }},
    {Command::Transform, [] { order_terrain_work(UnitOrder::Transform); }},
    {Command::BuildAirbase, [] { order_terrain_work(UnitOrder::BuildAirbase); }},
    {Command::BuildFortress, [] { order_terrain_work(UnitOrder::BuildFortress); }},
    {Command::Automate, order_automate},
    {Command::CleanPollution, [] { order_terrain_work(UnitOrder::CleanPollution); }},
    {Command::Pillage, order_pillage},
    {Command::Unload, order_unload},
    {Command::GoToCity, order_go_to_city},
    {Command::Paradrop, order_paradrop},
    {Command::Airlift, order_airlift},
    {Command::HomeCity, order_home_city},
    {Command::Fortify, order_fortify},
    {Command::Sentry, order_sentry},
    {Command::Disband, order_disband},
    {Command::ActivateUnit, activate_unit_at_cursor},
    {Command::Wait, order_wait},
    {Command::SkipTurn, order_skip_turn},

    {Command::ScoreReport, show_score},
    {Command::Spaceships, list_spaceships},
    {Command::Credits, choose_credits},
};

/// With Shift, in cheat mode, these items show the screens that a game seldom reaches.
constexpr OwnCommand cheat_shift_commands[] = {
    {Command::Council, [] { run_command(Command::CheatCouncil); }},
    {Command::WondersReport, pick_wonder_movie},
    {Command::TopCities, [] { screens().show_loser_screen(viewing_nation); }},
    {Command::ScoreReport, [] { screens().show_slam_screen(viewing_nation); }},
    {Command::Demographics, [] { screens().show_spaceship_arrival(-((viewing_nation + 1) % nation_slots)); }},
    {Command::Spaceships, [] { screens().show_spaceship_arrival(viewing_nation); }},
};

// Runs the first entry with this id, so a second entry for the same command would never be
// reached. False means that nothing ran and the caller should try the next meaning.
bool run_if_listed(std::span<const OwnCommand> list, Command command)
{
    const auto found = std::find_if(list.begin(), list.end(), [=](const OwnCommand& own) { return own.id == command; });
    if (found == list.end())
        return false;
    found->run();
    return true;
}

bool needs_cheat_mode(Command command)
{
    // The range rests on the numeric values of the ids, 0x711 to 0x770. `ToggleCheatMode`, 0x701,
    // lies below it and so can be chosen while the mode is off; the editors, from 0x801, lie above
    // it. A new cheat command must be numbered inside the range or be named here.
    return (command >= Command::CheatCreateUnit && command <= Command::SaveScenario) ||
           command == Command::CheatCouncil || command == Command::CheatRepeatTerrain;
}

bool is_pedia_topic(Command command)
{
    using enum Command;
    // The topics are listed one by one, since `Credits` shares their high byte but is no topic.
    constexpr Command topics[] = {PediaAdvances,    PediaImprovements, PediaWonders,  PediaUnits,
                                  PediaGovernments, PediaTerrain,      PediaConcepts, PediaControls};
    return std::find(std::begin(topics), std::end(topics), command) != std::end(topics);
}

bool run_shifted(Command command)
{
    // This item has its Shift meaning outside cheat mode too, so it is tested before the option.
    // For the rest, false leaves the command its plain meaning.
    if (command == Command::PediaWonders) {
        pick_wonder_movie();
        return true;
    }
    return option_on(GameOption::CheatMode) && run_if_listed(cheat_shift_commands, command);
}

} // namespace

void run_command(Command command)
{
    // Tested here, ahead of every branch, so that the actions in the program's table need not test
    // it themselves.
    if (needs_cheat_mode(command) && !option_on(GameOption::CheatMode))
        return;
    // The order decides who wins: an action set for a topic or for one of the shell's own commands
    // is not reached from here.
    if (is_pedia_topic(command))
        shell_hooks().open_pedia(command, none);
    else if (!run_if_listed(own_commands, command))
        run_command_action(command);
}

bool has_command_routine(Command command)
{
    const auto is_own = [command](const OwnCommand& own) { return own.id == command; };
    // These are the same three places that `run_command` looks in, and the two must be kept in
    // step. Cheat mode is not considered: a cheat command with an action counts as having a
    // routine even while the mode is off.
    return is_pedia_topic(command) || std::any_of(std::begin(own_commands), std::end(own_commands), is_own) ||
           has_command_action(command);
}

void dispatch_menu_command(MenuId /*menu*/, Command item)
{
    if (!game_running || refused_during_city_visit())
        return;
    // Any item chosen ends target mode. Paradrop then stops here, so choosing it a second time
    // calls the drop off; without the return it would give the order again. Other items go on to
    // run as usual.
    if (is_target_mode()) {
        end_target_mode();
        if (item == Command::Paradrop)
            return;
    }
    // `run_shifted` is asked only while Shift is down. In cheat mode, Shift with `TopCities` shows
    // the loser screen, while Shift with `TaxRates` finds no entry and opens the tax window as
    // usual.
    if (!QXShiftDown() || !run_shifted(item))
        run_command(item);
}

} // namespace qor
