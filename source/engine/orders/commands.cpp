// The commands that any unit can be given. Those of settlers, and the airlift, have files of their own.
#include "engine/orders/commands.h"

#include "engine/city/city_calc.h"
#include "engine/city/city_lifecycle.h"
#include "engine/movement/move_step.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/orders/command_support.h"
#include "engine/orders/standing_orders.h"
#include "engine/outside/outside.h"
#include "engine/treaties/aggression.h"
#include "engine/treaties/treaty_breaking.h"
#include "engine/turn/human_turn.h"
#include "engine/units/unit_lifecycle.h"
#include "engine/units/unit_picking.h"
#include "engine/units/vision.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/treaties.h"
#include "model/records/tracked_index.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/text/text_reader.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

#include <fmt/core.h>

namespace qor {
namespace {

constexpr int confirm_disband = 1;

const UnitType& type_of(int unit)
{
    return unit_types[units[unit].type];
}

void refuse_order(int unit)
{
    tell("CANTDO", Picture::unit(unit));
}

void show_new_orders(int unit)
{
    map_display().redraw_map_tile(units[unit].x, units[unit].y);
    screens().refresh_city_after_unit_move(unit, none, none);
}

int first_unit_at_cursor()
{
    return is_on_map(cursor_x, cursor_y) ? first_unit_at(cursor_x, cursor_y) : none;
}

bool may_command(int unit)
{
    return units[unit].owner == game.moving_nation || game.reveal_all != 0;
}

void offer_to_disband_city()
{
    const int city = city_at(cursor_x, cursor_y);
    if (city == none || !option_on(GameOption::CheatMode))
        return;
    set_string_slot(0, cities[city].name);
    if (ask("DISBAND", Picture::city(city)) != confirm_disband)
        return;
    const int owner = cities[city].owner;
    delete_city(city);
    check_nation_destroyed(owner, none);
    map_display().redraw_all_map_views(viewing_nation, true);
}

void salvage_shields(int unit, int city)
{
    cities[city].shield_box = saturate_i16(cities[city].shield_box + type_of(unit).cost * cosmic.shield_box_rows / 2);
    if (city == current_city && city == screens().shown_city()) {
        remember_production_category();
        screens().redraw_city_window();
    }
}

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
    for (const NearSquare square : neighbours_and_centre(record.x, record.y)) {
        if (!is_ocean(square.x, square.y))
            return true;
    }
    return false;
}

/// The flags to remove; 0 when there is nothing to choose between, and `Answer::cancelled` when called off.
int choose_what_to_pillage(TileFlags built)
{
    struct Target {
        TileFlags flags;
        bool present;
    };
    // In the order of the menu's lines.
    const Target targets[] = {
        {farmland_flags, has_farmland(built)},
        {TileFlag::Irrigation, (built & farmland_flags) == TileFlag::Irrigation},
        {TileFlag::Mine, (built & farmland_flags) == TileFlag::Mine},
        {airbase_flags, has_airbase(built)},
        {TileFlag::Fortress, has_fortress(built)},
        {TileFlag::Railroad, built.has(TileFlag::Railroad)},
        {TileFlag::Road, built.has(TileFlag::Road) && !built.has(TileFlag::Railroad)},
    };
    Question question("PILLAGEWHAT");
    int offered = 0;
    if (open_text_section(text_file_base(TextFile::Game), "PILLAGEMENU")) {
        for (const Target& target : targets) {
            if (next_text_line() != nullptr && target.present) {
                question.add_option(text_line, target.flags.bits());
                ++offered;
            }
        }
        close_text_file();
    }
    return offered < 2 ? 0 : question.with_cancel().ask().option;
}

/// False when the pillage is called off.
bool break_peace_for_pillage(int nation, int victim)
{
    if (check_treaty_partner_objection(nation, victim, any_treaty))
        return false;
    if (!at_war(nation, victim)) {
        if (net_request_war(victim))
            return false;
        break_treaty(nation, victim, none);
        net_finish_war_request();
    }
    return true;
}

bool can_reach_city(int unit, int city)
{
    const Unit& record = units[unit];
    const City& target = cities[city];
    const UnitType& type = type_of(unit);
    if (type.domain == Domain::Air)
        return type.range == 0 || step_distance(record.x, record.y, target.x, target.y) <= flight_reach(unit);
    if (type.domain == Domain::Land)
        return tile_body(target.x, target.y) == land_body_at(record.x, record.y);
    if (is_ocean(record.x, record.y))
        return city_touches_body(city, tile_body(record.x, record.y));
    const int port = city_at(record.x, record.y);
    return port != none && cities_share_water(port, city);
}

std::string describe_destination(int unit, int city)
{
    const City& target = cities[city];
    std::string line = target.name.str();
    if (type_of(unit).role == UnitRole::Settle) {
        int polluted = 0;
        for (const NearSquare square : city_surroundings(target.x, target.y))
            polluted += tile_has(square.x, square.y, TileFlag::Pollution);
        if (polluted > 0)
            line += fmt::format(" ({} {})", polluted, label_text(Label::Pollution));
    }
    if (target.owner == units[unit].owner && city_has_improvement(city, ImprovementId::Airport))
        line += fmt::format(" ({})", heap_string(improvements[ImprovementId::Airport].name));
    return line;
}

/// Nothing when there is no city to list.
std::optional<Question> list_destinations(int unit, bool foreign_too)
{
    const int owner = units[unit].owner;
    set_string_slot(0, type_of(unit).name);
    Question question("GOTO");
    bool any = false;
    for (int city = 0; city < game.city_count; ++city) {
        const bool known = cities[city].size_seen[owner] != 0 || game.reveal_all != 0;
        if ((cities[city].owner == owner || (foreign_too && known)) && can_reach_city(unit, city)) {
            question.add_option(describe_destination(unit, city), city);
            any = true;
        }
    }
    return any ? std::optional(question.with_cancel()) : std::nullopt;
}

int choose_destination(int unit)
{
    for (bool foreign_too = false;; foreign_too = !foreign_too) {
        if (const auto question = list_destinations(unit, foreign_too)) {
            if (const Answer answer = question->ask(); answer.extra_button == 0)
                return answer.option;
        } else if (foreign_too) {
            return none;
        }
    }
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

void order_pillage()
{
    const TrackedUnit unit(begin_command());
    if (!unit.exists())
        return;
    const Unit raider = units[unit];
    const TileFlags built = tile_improvements(raider.x, raider.y);
    const bool worth_it = built.has_any(farmland_flags | TileFlags{TileFlag::Road, TileFlag::Fortress});
    if (type_of(unit).domain != Domain::Land || type_of(unit).attack == 0 || has_city(built) || !worth_it)
        return refuse_order(unit);

    const int choice = choose_what_to_pillage(built);
    if (choice == Answer::cancelled)
        return;
    const int city = nearest_city(raider.x, raider.y);
    if (city != none && cities[city].owner != raider.owner &&
        !break_peace_for_pillage(raider.owner, cities[city].owner))
        return;
    // The end of an alliance sends units home, and one that has gone pillages nothing.
    if (unit.exists() && units[unit].x == raider.x && units[unit].y == raider.y)
        pillage_tile(unit, choice);
    net_finish_request();
}

void order_home_city()
{
    const int unit = begin_command();
    if (unit == none)
        return;
    Unit& record = units[unit];
    const int city = city_at(record.x, record.y);
    const int old_home = record.home();
    if (city == none) {
        send_unit_to_nearest_city(unit);
    } else if (type_of(unit).role == UnitRole::Trade && old_home != none) {
        tell("CARAVANHOME", Picture::unit(unit));
    } else {
        record.home_city = wrap_u8(city);
        net_post_unit(unit);
        if (old_home != none)
            screens().redraw_city_window_if_showing(old_home);
        screens().redraw_city_window_if_showing(city);
    }
}

void order_go_to_city()
{
    const int unit = begin_command();
    const int city = unit == none ? none : choose_destination(unit);
    if (!is_valid_city(city))
        return;
    give_order(unit, UnitOrder::GoTo, [&] {
        units[unit].orders = UnitOrder::GoTo;
        units[unit].goto_x = cities[city].x;
        units[unit].goto_y = cities[city].y;
    });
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
        if (type_of(unit).domain != Domain::Land || units[unit].orders != UnitOrder::Sentry)
            continue;
        units[unit].orders = UnitOrder::None;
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
    if (!unit.exists() || (!moving && !may_command(unit)))
        return;
    if (stack_size(unit) > 1)
        unit = pick_unit_from_stack(unit, label_text(Label::ChooseUnit), true);
    if (!unit.exists())
        return;
    game.active_unit = wrap_i16(unit);
    units[unit].orders = UnitOrder::None;
    units[unit].flags.clear(UnitFlag::Automated);
    set_move_pieces_mode();
    if (unit.exists() && units[unit].moves_spent == 0)
        update_unit_vision(unit, false);
}

} // namespace qor
