#include "ai/units/unit_loop.h"

#include "ai/units/decision.h"
#include "engine/orders/standing_orders.h"
#include "engine/turn/human_turn.h"
#include "engine/units/unit_lifecycle.h"
#include "model/units/adjacency.h"

namespace qor {
namespace {

/// A step on a go-to or in the air counts 1 against this, any other 2.
constexpr int step_budget = 20;

bool is_scripted_air_raid(int nation)
{
    return scenario_has(ScenarioFlag::ScriptedComputer) && game.turn == 1 && scenario.special_nation == nation;
}

/// A loaded transport that ends its move in danger gets one more chance to land its cargo.
bool wants_last_look(int unit)
{
    const Unit& record = units[unit];
    return record.owner != barbarians && type_of(unit).capacity > 0 && moves_left(unit) == 0 &&
           is_on_map(record.x, record.y) && is_ocean(record.x, record.y) && !unit_ai::stands_alone(unit) &&
           (record.seen_by.has_any(game.human_mask) || foreign_presence_adjacent(record.x, record.y, record.owner));
}

/// False when units came or went, after which the index means nothing.
bool think(int unit)
{
    const unsigned changes = unit_table_changes();
    game.active_unit = wrap_i16(unit);
    think_active_unit();
    return unit_table_changes() == changes;
}

void move_until_done(int unit, bool first_pass)
{
    for (int steps = 0; can_unit_move(unit);) {
        if (!think(unit))
            return;
        steps += units[unit].orders == UnitOrder::GoTo || type_of(unit).domain == Domain::Air ? 1 : 2;
        if (steps > step_budget) {
            end_unit_moves(unit);
            return;
        }
        if (first_pass && wants_last_look(unit) && !think(unit))
            return;
    }
}

/// A unit under way does not think again in the same turn, unless it is a transport or a warship that meets somebody.
bool keeps_going(int unit)
{
    const Unit& record = units[unit];
    const UnitType& type = type_of(unit);
    return record.moves_spent != 0 && record.orders == UnitOrder::GoTo && type.capacity == 0 &&
           is_on_map(record.x, record.y) &&
           (type.role != UnitRole::NavalCombat || !foreign_presence_adjacent(record.x, record.y, record.owner));
}

} // namespace

void move_ai_units()
{
    if (net_game.active)
        return;
    const int nation = game.moving_nation;
    for (const bool first_pass : {true, false}) {
        const bool aircraft_only = first_pass && is_scripted_air_raid(nation);
        for (int unit = game.unit_count - 1; unit >= 0; --unit) {
            if (is_valid_unit(unit) && units[unit].owner == nation &&
                (!aircraft_only || type_of(unit).domain == Domain::Air))
                move_until_done(unit, first_pass);
        }
    }
}

void think_active_unit()
{
    refresh_screen();
    if (!is_valid_unit(game.active_unit))
        return;
    const TrackedUnit unit(game.active_unit); // a paradrop can take a city, and renumber the table
    if (!keeps_going(unit) && (decide_unit_move() || !unit.exists() || moves_left(unit) == 0))
        return;
    if (!carry_out_order(unit))
        end_unit_moves(unit);
}

} // namespace qor
