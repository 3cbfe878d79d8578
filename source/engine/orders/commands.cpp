// The commands that any unit can be given. The longer ones, and those of settlers, have files of their own.
#include "engine/orders/commands.h"

#include "engine/city/city_calc.h"
#include "engine/city/city_lifecycle.h"
#include "engine/movement/move_step.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/orders/command_support.h"
#include "engine/orders/standing_orders.h"
#include "engine/outside/outside.h"
#include "engine/turn/human_turn.h"
#include "engine/units/unit_lifecycle.h"
#include "engine/units/unit_picking.h"
#include "engine/units/vision.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/records/tracked_index.h"
#include "model/text/labels.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

// Any other answer, for a unit or a city, leaves things as they are.
constexpr int confirm_disband = 1;

// Passes `none` for the old square because the unit has changed its orders and not its place.
void show_new_orders(int unit)
{
    map_display().redraw_map_tile(units[unit].x, units[unit].y);
    screens().refresh_city_after_unit_move(unit, none, none);
}

// Needed for units picked with the cursor, which may belong to another nation. With the whole map
// revealed, any of them may be commanded.
bool may_command(int unit)
{
    return units[unit].owner == game.moving_nation || game.reveal_all != 0;
}

// The disband command comes here when it finds no unit, and it does nothing outside cheat mode.
void offer_to_disband_city()
{
    const int city = city_at(cursor_x, cursor_y);
    if (city == none || !option_on(GameOption::CheatMode))
        return;
    set_string_slot(0, cities[city].name);
    if (ask("DISBAND", Picture::city(city)) != confirm_disband)
        return;
    // Read before the city is deleted, since the check on whether the nation survives comes after
    // and needs it.
    const int owner = cities[city].owner;
    delete_city(city);
    check_nation_destroyed(owner, none);
    map_display().redraw_all_map_views(viewing_nation, true);
}

void salvage_shields(int unit, int city)
{
    // Half the unit's price goes into the box, rounded down: a cost of 3 with 10 rows gives 30 / 2
    // = 15 shields. Saturating keeps a full box from wrapping round to a negative number.
    cities[city].shield_box = saturate_i16(cities[city].shield_box + type_of(unit).cost * cosmic.shield_box_rows / 2);
    if (city == current_city && city == screens().shown_city()) {
        remember_production_category();
        screens().redraw_city_window();
    }
}

// Two rules apply in turn. An aircraft outside a city needs a carrier in its stack, or a submarine
// if it is a missile, and must be over ocean. A unit that is unsafe at sea needs land on its own
// square or beside it.
bool may_sentry(int unit)
{
    const Unit& record = units[unit];
    const UnitType& type = type_of(unit);
    if (type.domain == Domain::Air && city_owner_at(record.x, record.y) < 0) {
        const bool has_deck = stack_total(unit, StackSum::Carriers) > 0 ||
                              (type.has(UnitAbility::Missile) && stack_total(unit, StackSum::Submarines) > 0);
        if (!has_deck || !is_ocean(record.x, record.y))
            return false;
    }
    if (!type.has(UnitAbility::UnsafeAtSea))
        return true;
    // The unit's own square is included, so a ship in a city on land passes even if all its
    // neighbours are ocean.
    for (const NearSquare square : neighbours_and_centre(record.x, record.y)) {
        if (!is_ocean(square.x, square.y))
            return true;
    }
    return false;
}

} // namespace

void order_skip_turn()
{
    if (const int unit = begin_command(); unit != none)
        move_unit_interactive(unit, stay_in_place);
}

void order_wait()
{
    const int unit = begin_command();
    if (unit == none)
        return;
    units[unit].flags.set(UnitFlag::Skipped);
    show_free_cursor = false;
    map_display().redraw_cursor_all_views();
    select_next_unit();
}

void order_disband()
{
    const int active = begin_command();
    // `begin_command` runs in either mode, because it also clears `awaiting_orders`. Outside the
    // mode for moving pieces, its unit is dropped in favour of the one under the cursor.
    const int unit = view_mode == ViewMode::MovePieces ? active : first_unit_at_cursor();
    if (unit == none) {
        offer_to_disband_city();
        return;
    }
    if (!may_command(unit))
        return;
    set_string_slot(0, type_of(unit).name);
    if (ask("DISBAND", Picture::unit(unit)) != confirm_disband)
        return;
    const Point square{units[unit].x, units[unit].y};
    // Has to come before the unit is destroyed, as the shields are worked out from its type.
    if (const int city = city_at(square.x, square.y); city != none)
        salvage_shields(unit, city);
    destroy_unit(unit);
    map_display().redraw_map_tile(square.x, square.y);
    net_finish_request();
}

void order_fortify()
{
    const int unit = begin_command();
    if (unit == none)
        return;
    Unit& record = units[unit];
    // Aircraft may fortify inside a city only.
    const bool airborne = type_of(unit).domain == Domain::Air && !tile_has(record.x, record.y, TileFlag::City);
    if (is_ocean(record.x, record.y) || airborne)
        return refuse_order(unit);
    give_order(unit, UnitOrder::Fortify, [&] {
        record.orders = UnitOrder::Fortify;
        end_unit_moves(unit);
        show_new_orders(unit);
    });
}

void order_sentry()
{
    const int unit = begin_command();
    if (unit == none)
        return;
    if (!may_sentry(unit))
        return refuse_order(unit);
    give_order(unit, UnitOrder::Sentry, [&] {
        set_unit_sentry(unit);
        show_new_orders(unit);
    });
}

// Only opens the choice of a target. `paradrop_unit` tests the target and not the start, so the
// rules about unspent moves, one drop and starting from a city are kept here.
void order_paradrop()
{
    const int unit = begin_command();
    if (unit == none)
        return;
    const Unit& record = units[unit];
    if (record.moves_spent != 0 || record.flags.has(UnitFlag::Paradropped))
        tell("PARADROPRULES1", Picture::unit(unit));
    else if (!tile_has(record.x, record.y, TileFlag::City))
        tell("PARADROPRULES2", Picture::unit(unit));
    else
        map_display().set_target_cursor();
}

void order_home_city()
{
    const int unit = begin_command();
    if (unit == none)
        return;
    Unit& record = units[unit];
    const int city = city_at(record.x, record.y);
    // Remembered before it is overwritten, so that the windows of both the old and the new home
    // can be redrawn.
    const int old_home = record.home();
    if (city == none) {
        send_unit_to_nearest_city(unit);
    } else if (type_of(unit).role == UnitRole::Trade && old_home != none) {
        tell("CARAVANHOME", Picture::unit(unit));
    } else {
        // A trade unit gets this far only if it has no home yet.
        record.home_city = wrap_u8(city);
        net_post_unit(unit);
        if (old_home != none)
            screens().redraw_city_window_if_showing(old_home);
        screens().redraw_city_window_if_showing(city);
    }
}

void order_unload()
{
    const int ship = begin_command();
    if (ship == none)
        return;
    if (type_of(ship).domain == Domain::Sea)
        units[ship].flags.set(UnitFlag::Skipped);
    int first_ashore = none;
    for (const int unit : stack_of(ship)) {
        // Only land units on sentry are woken; those with other orders keep them.
        if (type_of(unit).domain != Domain::Land || units[unit].orders != UnitOrder::Sentry)
            continue;
        units[unit].orders = UnitOrder::None;
        // Each unit that can be activated replaces the one before, so the last of them in the
        // stack becomes the active unit.
        if (can_activate_unit(unit))
            first_ashore = unit;
    }
    if (first_ashore != none) {
        game.active_unit = wrap_i16(first_ashore);
        set_move_pieces_mode();
    }
}

void activate_unit_at_cursor()
{
    const int active = begin_command();
    const bool moving = view_mode == ViewMode::MovePieces;
    TrackedUnit unit(moving ? active : first_unit_at_cursor());
    // The permission is tested only for a unit found under the cursor; the active unit is taken
    // without it.
    if (!unit.exists() || (!moving && !may_command(unit)))
        return;
    if (stack_size(unit) > 1)
        unit = pick_unit_from_stack(unit, label_text(Label::ChooseUnit), true);
    // The choice from the stack can end without a unit, so existence is tested a second time.
    if (!unit.exists())
        return;
    game.active_unit = wrap_i16(unit);
    units[unit].orders = UnitOrder::None;
    units[unit].flags.clear(UnitFlag::Automated);
    set_move_pieces_mode();
    // Skipped for a unit that has already spent moves this turn.
    if (unit.exists() && units[unit].moves_spent == 0)
        update_unit_vision(unit, false);
}

} // namespace qor
