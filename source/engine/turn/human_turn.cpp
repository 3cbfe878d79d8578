// The player's commands run inside the message pump and can change anything, so every loop here reads its flags and
// the active unit again after each message.
#include "engine/turn/human_turn.h"

#include "base/numbers.h"
#include "engine/orders/standing_orders.h"
#include "engine/outside/outside.h"
#include "engine/turn/loop_state.h"
#include "engine/turn/turn_tips.h"
#include "engine/units/vision.h"
#include "model/records/tables.h"
#include "model/records/tracked_index.h"
#include "model/units/unit_queries.h"

#include <utility>

namespace qor {
namespace {

/// An automated unit that has not used up its moves by then is going round in circles.
constexpr int max_automated_steps = 20;

void put_cursor_on(const Unit& unit)
{
    cursor_x = unit.x;
    cursor_y = unit.y;
}

void show_cursor_square()
{
    map_display().refresh_status_window(true);
    map_display().bring_tile_into_view(cursor_x, cursor_y, viewing_nation);
}

void follow_active_unit()
{
    const Unit& unit = units[game.active_unit];
    put_cursor_on(unit);
    if (goto_continue && unit.orders == UnitOrder::GoTo)
        return;
    show_cursor_square();
    map_display().update_menu_state();
}

// A change in the number of units may leave the active index pointing at a different unit, so a
// new one is chosen. Otherwise the cursor follows the active unit, unless `set_move_pieces_mode`
// has already placed it.
void keep_a_unit_active(bool table_changed)
{
    if (table_changed || !can_activate_unit(game.active_unit))
        select_next_unit();
    else if (!cursor_placed)
        follow_active_unit();
}

void announce_nothing_to_move()
{
    game.turn_flags.set(TurnFlag::NoUnitCanMove);
    if (view_mode == ViewMode::MovePieces)
        sounds().play_sound(Sound::EndOfTurn);
    set_view_pieces_mode(true);
}

bool turn_may_end_by_itself()
{
    return !net_game.active && !option_on(GameOption::AlwaysWait) && !game.turn_flags.has(TurnFlag::CityWindowOpened);
}

/// True when the player gave a unit orders.
bool await_the_player()
{
    awaiting_orders = true;
    game.turn_flags.clear(TurnFlag::CityWindowOpened);
    if (game.active_unit < 0) {
        wait_for_end_of_turn();
        return false;
    }
    game.turn_flags.clear(TurnFlag::NoUnitCanMove);
    return run_active_unit();
}

void step_automated_unit(int steps)
{
    // Tracked because the thinking may remove the unit, which is why `exists` is asked before its
    // moves are ended. Steps 1 to 20 run freely; from the 21st on, the moves are ended by force.
    const TrackedUnit unit(game.active_unit);
    computer_player().think_active_unit();
    if (steps > max_automated_steps && unit.exists())
        end_unit_moves(unit);
}

} // namespace

void human_turn_loop()
{
    // `none` matches no real unit count, so the first pass in moving mode makes a fresh selection.
    int known_unit_count = none;
    bool orders_given = false;
    game.active_unit = none;
    set_move_pieces_mode();
    turn_open = true;
    allow_settler_tip();

    while (game_running && turn_open) {
        if (view_mode == ViewMode::MovePieces)
            keep_a_unit_active(game.unit_count != known_unit_count);
        // Cleared after the selection above, which reads both flags. Each must be set again during
        // this pass to affect the next one.
        goto_continue = cursor_placed = false;
        known_unit_count = game.unit_count;

        if (game.active_unit < 0) {
            announce_nothing_to_move();
            // The turn ends by itself when nothing is left to move, the player has given orders
            // since a city window was last opened, and the settings allow it. Otherwise it goes on
            // to wait for the player.
            if (orders_given && turn_may_end_by_itself())
                break;
        }
        if (await_the_player())
            orders_given = true;
        if (!game_running)
            return;

        if (game.turn_flags.has(TurnFlag::CityWindowOpened))
            orders_given = false;
        if (view_mode == ViewMode::ViewPieces)
            map_display().redraw_cursor_all_views();
        awaiting_orders = false;
    }

    // The window may still show a city that the viewing nation does not own, such as one lost
    // during the turn.
    if (const int city = screens().shown_city(); is_valid_city(city) && cities[city].owner != viewing_nation)
        screens().close_city_window();
    message_loop().flush_input();
    turn_open = false;
    map_display().refresh_status_window(true); // Takes the prompt away while the others move.
}

bool run_active_unit()
{
    if (option_on(GameOption::Tutorial) && is_valid_unit(game.active_unit))
        unit_tutorial_tips(game.active_unit);

    // A different unit count ends the loop, since the active index may then mean another unit. The
    // caller's next pass sees the change and selects again.
    const int unit_count = game.unit_count;
    bool ran = false;
    bool player_asked = false;
    bool travelling = false;
    int automated_steps = 0;
    while (can_activate_unit(game.active_unit) && (awaiting_orders || goto_continue) && turn_open && game_running &&
           game.unit_count == unit_count) {
        const Unit& unit = units[game.active_unit];
        // A journey keeps the loop running without fresh input. Once the unit's orders are no
        // longer GoTo, `awaiting_orders` is cleared, so the loop can end after this pass.
        if (std::exchange(goto_continue, false))
            awaiting_orders = travelling = true;
        if (travelling && unit.orders != UnitOrder::GoTo)
            awaiting_orders = travelling = false;

        ran = true;
        sounds().update_music();
        if (unit.flags.has(UnitFlag::Automated)) {
            step_automated_unit(++automated_steps);
        } else if (!carry_out_order(game.active_unit)) {
            // Set when the unit had no order to carry out and the player's input was pumped. A
            // unit that merely follows its standing orders therefore does not count as having been
            // given new ones.
            player_asked = true;
            pump_game_messages(false);
        }
    }
    awaiting_orders = false;
    // A unit for which the loop never ran is given up, so that another can be looked for.
    if (!ran)
        game.active_unit = none;
    return player_asked;
}

void wait_for_end_of_turn()
{
    const int unit_count = game.unit_count;
    awaiting_orders = true;
    // Handlers that run inside `pump_once` change these values. Leaving the viewing mode or a new
    // unit count ends the wait, just as the end of the turn does.
    while (awaiting_orders && turn_open && game_running && view_mode == ViewMode::ViewPieces &&
           game.unit_count == unit_count) {
        sounds().update_music();
        message_loop().pump_once();
    }
    awaiting_orders = false;
}

void select_next_unit()
{
    // The request to search from the cursor is used up here, and starts the search without a
    // current unit.
    const int from = std::exchange(search_from_cursor, false) ? none : game.active_unit;
    const int next = find_next_active_unit(from);
    game.active_unit = wrap_i16(next);
    if (is_valid_unit(next)) {
        Unit& unit = units[next];
        // A unit at work carries on out of sight; one that is idle or on its way gets the player's eye.
        if (unit.orders >= UnitOrder::GoTo) {
            unit.stuck_count = 0;
            put_cursor_on(unit);
            show_cursor_square();
            map_display().update_menu_state();
        }
        if (unit.moves_spent == 0)
            update_unit_vision(next, false);
    }
    // Drops input that was waiting before the selection, so it cannot act on the newly chosen
    // unit.
    message_loop().flush_input();
    if (next == none)
        set_view_pieces_mode(false);
}

void set_view_pieces_mode(bool forced)
{
    // Without `forced`, a repeated call does nothing. `announce_nothing_to_move` forces it, so the
    // status window and cursor are redrawn even when this mode is already on.
    if (view_mode == ViewMode::ViewPieces && !forced)
        return;
    view_mode = ViewMode::ViewPieces;
    show_free_cursor = cursor_redraw = true;
    awaiting_orders = false;
    map_display().refresh_status_window(true);
    map_display().redraw_cursor_all_views();
    map_display().update_menu_state();
}

void set_move_pieces_mode()
{
    const bool mode_changes = view_mode != ViewMode::MovePieces;
    if (mode_changes) {
        show_free_cursor = false;
        cursor_redraw = true;
        map_display().redraw_cursor_all_views();
        view_mode = ViewMode::MovePieces;
        awaiting_orders = false;
    }
    // The selection may itself switch to viewing when it finds no unit; the validity test below
    // then returns before the index is used.
    if (!can_activate_unit(game.active_unit))
        select_next_unit();
    if (!is_valid_unit(game.active_unit)) {
        awaiting_orders = false;
        set_view_pieces_mode(false);
        return;
    }
    put_cursor_on(units[game.active_unit]);
    if (mode_changes)
        show_cursor_square();
    else
        map_display().refresh_status_window(true); // the caller may have made another unit the active one
    map_display().update_menu_state();
    // Spares `keep_a_unit_active` from placing the cursor a second time; `human_turn_loop` clears
    // the flag on each pass.
    cursor_placed = true;
}

void centre_view_on(int x, int y)
{
    map_display().centre_view_on(x, y);
}

void refresh_screen()
{
    MessageLoop& loop = message_loop();
    loop.flush_input();
    loop.pump_media();
    loop.pump_paint();
    loop.pump_media();
}

bool pump_game_messages(bool flush)
{
    if (flush)
        message_loop().flush_input();
    return message_loop().pump_once();
}

} // namespace qor
