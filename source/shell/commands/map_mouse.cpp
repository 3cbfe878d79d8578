/*
 * Turns mouse movement, presses and clicks on the map views into cursor moves, unit orders and
 * city windows. The shape of a view's cursor doubles as the state: GoTo means that a unit is being
 * dragged, a target shape that a paradrop is being aimed, and an arrow which way a click will
 * step. A left press starts a timer that begins a drag unless end_press_hold stops it first. The
 * click that follows reads the shape, clears it and acts on the square. During a city visit none
 * of this reaches the map.
 */
#include "shell/commands/map_mouse.h"

#include "base/resettable.h"
#include "base/scoped_value.h"
#include "engine/city/city_calc.h"
#include "engine/movement/move_step.h"
#include "engine/network/net_hooks.h"
#include "engine/orders/air_transport.h"
#include "engine/orders/commands.h"
#include "engine/orders/standing_orders.h"
#include "engine/outside/screens.h"
#include "engine/turn/human_turn.h"
#include "engine/turn/loop_state.h"
#include "model/cities/city_queries.h"
#include "model/map/geometry.h"
#include "model/map/grassland.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/rules/rule_tables.h"
#include "qx/pc/pctimer.h"
#include "qx/pc/pump.h"
#include "shell/commands/city_info.h"
#include "shell/map/map_redraw.h"
#include "shell/map/map_win.h"
#include "shell/map/placed_window.h"
#include "shell/shell_hooks.h"
#include "shell/status/status_window.h"

#include <optional>
#include <utility>

namespace qor {
namespace {

/// A press that lasts this long becomes a drag.
constexpr int hold_ms = 400;

struct MouseState {
    int hold_timer_slot = none;
    int drag_view = none; ///< The view in which the left button went down.
    // Off the map until a click lands on a square, so that a double click before then is rejected.
    Point last_click{-1, -1};
};

MouseState mouse;
const OnReset reset_mouse{[] { mouse = {}; }};

// Both steps are needed: cursor_id is what the other handlers read as the state, and QXSetCursor
// changes what the player sees.
void set_cursor(MapWin& view, int id)
{
    view.cursor_id = id;
    QXSetCursor(view, id, true);
}

void set_cursor_everywhere(int id)
{
    for (MapWin* view : open_views())
        set_cursor(*view, id);
}

// The arrows start at north, the directions at north-east.

int arrow_for(int direction)
{
    // Direction 0, north-east, gives 500 + 1 = 501. Direction 7, north, wraps round to 500.
    return MapCursor::FirstArrow + (direction + 1) % direction_count;
}

int direction_of_arrow(int cursor)
{
    // The inverse of arrow_for. Adding direction_count keeps the left side of the remainder from
    // going negative: cursor 500 gives (0 + 8 - 1) % 8 = 7, north.
    return (cursor - MapCursor::FirstArrow + direction_count - 1) % direction_count;
}

std::optional<Point> square_under(const MapWin& view, Point at)
{
    const std::optional<Point> square = view.pixel_to_tile(at);
    return square && is_on_map(square->x, square->y) ? square : std::nullopt;
}

// Without a valid active unit any land will do. Otherwise the square must be in range and hold no
// units of another nation; a negative holder means no units at all. The answer only chooses the
// cursor shape, and a click on a bad target still goes to paradrop_unit.
bool is_good_drop_zone(Point square)
{
    if (is_ocean(square.x, square.y))
        return false;
    if (!is_valid_unit(game.active_unit))
        return true;
    const Unit& unit = units[game.active_unit];
    const int holder = units_owner_at(square.x, square.y);
    return step_distance(unit.x, unit.y, square.x, square.y) <= cosmic.paradrop_range &&
           (holder < 0 || holder == unit.owner);
}

int choose_cursor(const MapWin& view, Point at)
{
    if (is_target_mode()) {
        const std::optional<Point> square = square_under(view, at);
        // Off the map the shape stays as it is. In the main view, changing to Normal would end
        // target mode.
        if (!square)
            return view.cursor_id;
        return is_good_drop_zone(*square) ? MapCursor::GoodTarget : MapCursor::BadTarget;
    }
    if (option_on(GameOption::MoveWithMouse) && view_mode == ViewMode::MovePieces && is_valid_unit(game.active_unit)) {
        const Unit& unit = units[game.active_unit];
        if (const int direction = view.direction_at(at, unit.x, unit.y); direction >= 0 && direction < direction_count)
            return arrow_for(direction);
    }
    return MapCursor::Normal;
}

void begin_drag(MapWin& view)
{
    // This shape is what marks the drag for the other handlers. The capture keeps mouse input
    // coming to this view when the pointer leaves it.
    set_cursor(view, MapCursor::GoTo);
    QXCaptureMouse(view);
}

/// False when it was not running.
bool stop_hold_timer()
{
    if (mouse.hold_timer_slot == none)
        return false;
    ResetTimer(std::exchange(mouse.hold_timer_slot, none));
    return true;
}

void press_hold_timer(int /*slot*/, int /*remaining*/)
{
    // A stopped timer has already cleared its slot, so a late call does nothing.
    if (stop_hold_timer() && mouse.drag_view != none)
        begin_drag(map_views[mouse.drag_view]);
}

/// False when there is no city on the square.
bool click_city(Point square)
{
    const int city = city_at(square.x, square.y);
    if (!is_valid_city(city))
        return false;
    // A scenario's revealed map stands in for knowing the city, but the square itself must still
    // have been seen.
    const bool known = tile_seen_by(square.x, square.y, viewing_nation) &&
                       (cities[city].known_by.has(viewing_nation) || scenario_has(ScenarioFlag::MapRevealed));
    if (may_open_city(city))
        screens().open_city_window(city);
    else if (known && knows_advance(viewing_nation, AdvanceId::Commerce))
        show_city_info(city);
    return true;
}

void select_square(Point square)
{
    set_view_pieces_mode(false);
    set_map_cursor(square.x, square.y);
}

void send_active_unit_to(Point goal)
{
    const int unit = game.active_unit;
    // The goal and the order are written only between a request that lets the unit go on and
    // net_end_order. If the request answers true, the unit is left untouched.
    if (!is_valid_unit(unit) || net_request_order(unit, 0, none, none))
        return;
    units[unit].goto_x = wrap_i16(goal.x);
    units[unit].goto_y = wrap_i16(goal.y);
    units[unit].orders = UnitOrder::GoTo;
    net_end_order();
    if (!net_game.active)
        step_goto(unit);
}

void click_while_viewing(MapWin& view, Point square)
{
    // Comes before click_city, so in the main view the map cursor moves even when the click opens
    // a city.
    if (view.is_main())
        select_square(square);
    if (click_city(square))
        return;
    activate_unit_at_cursor();
    view.centre_on(square.x, square.y);
}

void click_while_moving(MapWin& view, Point square)
{
    // The step follows the arrow that the player was shown, not the square clicked. With an arrow
    // showing, the click ends here even if there is no valid unit to move.
    if (view.cursor_id >= MapCursor::FirstArrow && view.cursor_id <= MapCursor::LastArrow) {
        if (is_valid_unit(game.active_unit))
            move_unit_interactive(game.active_unit, direction_of_arrow(view.cursor_id));
        return;
    }
    if (click_city(square))
        return;
    const int holder = units_owner_at(square.x, square.y);
    // Only the player's own units are picked up: those of the viewing nation in a network game, of
    // the moving nation otherwise. For other squares the view is just centred.
    if (holder >= 0 && holder == (net_game.active ? viewing_nation : game.moving_nation)) {
        select_square(square);
        activate_unit_at_cursor();
    }
    blink_phase = false;
    redraw_cursor_all_views();
    view.centre_on(square.x, square.y);
}

} // namespace

void map_view_mouse_move(MapWin& view, Point at)
{
    // GoTo must survive the movement, or map_view_left_click could not tell a drag from a plain
    // click.
    if (city_calc.city_stats_on || view.cursor_id == MapCursor::GoTo)
        return;
    if (const int id = choose_cursor(view, at); id != view.cursor_id)
        set_cursor(view, id);
}

void map_view_left_down(MapWin& view)
{
    if (city_calc.city_stats_on)
        return;
    // Ends any earlier press first, as its timer slot is about to be overwritten. Only a press in
    // MovePieces can become a drag, and not while a paradrop is aimed.
    end_press_hold();
    if (view_mode != ViewMode::MovePieces || is_target_mode())
        return;
    mouse.drag_view = view.view_index;
    if (QXShiftDown())
        begin_drag(view);
    else
        mouse.hold_timer_slot = QXAddTimer(press_hold_timer, hold_ms, 1);
}

void map_view_left_up()
{
    if (city_calc.city_stats_on)
        return;
    // A timer still running means that the press was too short for a drag. If a drag has begun,
    // the slot is none and the GoTo shape stays for map_view_left_click to read.
    if (mouse.hold_timer_slot != none)
        end_press_hold();
    QXReleaseMouse();
}

void map_view_left_click(MapWin& view, Point at)
{
    if (refused_during_city_visit())
        return;
    // Both must be read before the two calls below, which reset the cursor that holds them. An
    // arrow is left alone by both, so click_while_moving can still use it.
    const bool dragging = view.cursor_id == MapCursor::GoTo;
    const bool targeting = is_target_mode();
    end_press_hold();
    end_target_mode();
    const std::optional<Point> square = square_under(view, at);
    if (!square)
        return;
    const ScopedValue clicking(click_in_progress, true);
    mouse.last_click = *square;

    if (view_mode == ViewMode::ViewPieces)
        click_while_viewing(view, *square);
    else if (dragging)
        send_active_unit_to(*square);
    else if (!targeting)
        click_while_moving(view, *square);
    else if (is_valid_unit(game.active_unit))
        paradrop_unit(game.active_unit, square->x, square->y);
}

void map_view_right_click(MapWin& view, Point at)
{
    if (refused_during_city_visit())
        return;
    end_press_hold();
    const std::optional<Point> square = square_under(view, at);
    if (!square)
        return;
    const ScopedValue clicking(click_in_progress, true);
    mouse.last_click = *square;

    // While a paradrop is being aimed, the map cursor stays put and the click only centres the
    // view, so the player can look for a target further away.
    if (is_target_mode()) {
        blink_phase = false;
        view.refresh_cursor();
    } else if (view.is_main()) {
        select_square(*square);
    }
    view.centre_on(square->x, square->y);
}

void map_view_double_click()
{
    if (refused_during_city_visit())
        return;
    const auto [x, y] = mouse.last_click;
    if (!is_on_map(x, y) || city_or_unit_owner_at(x, y) >= 0 || !tile_seen_by(x, y, viewing_nation))
        return;
    const int terrain = tile_terrain(x, y);
    // Grassland varies by its shield instead of a special resource, so the row is picked with 0 or
    // 1.
    const int special = terrain == Terrain::Grassland ? int{has_grassland_shield(x, y)} : special_resource_at(x, y);
    shell_hooks().open_pedia(Command::PediaTerrain, terrain_rule_row(terrain, special));
}

void end_press_hold()
{
    stop_hold_timer();
    const int view = std::exchange(mouse.drag_view, none);
    // The shape tells whether the press had become a drag; if not, there is no capture to release.
    // Clearing drag_view first makes a second call harmless.
    if (view != none && map_views[view].cursor_id == MapCursor::GoTo) {
        set_cursor(map_views[view], MapCursor::Normal);
        QXReleaseMouse();
    }
}

void set_target_cursor()
{
    set_cursor_everywhere(MapCursor::GoodTarget);
}

bool is_target_mode()
{
    // The main view speaks for all views, so the mode must be begun and ended in every view
    // together.
    const int id = main_map_view().cursor_id;
    return id == MapCursor::GoodTarget || id == MapCursor::BadTarget;
}

void end_target_mode()
{
    if (is_target_mode())
        set_cursor_everywhere(MapCursor::Normal);
}

bool set_map_cursor(int x, int y)
{
    if (!is_on_map(x, y))
        return false;
    // The old square is refreshed with the blink off before the coordinates change, and the new
    // one with it on afterwards. Changing them earlier would leave the old cursor on the screen.
    blink_phase = false;
    main_map_view().refresh_cursor();
    cursor_x = x;
    cursor_y = y;
    refresh_status_window(true);
    blink_phase = true;
    main_map_view().refresh_cursor();
    return true;
}

} // namespace qor
