// What follows when a unit has moved, won a fight or stayed where it is.
#include "base/random.h"
#include "engine/movement/huts.h"
#include "engine/movement/step.h"
#include "engine/outside/outside.h"
#include "engine/units/unit_lifecycle.h"
#include "engine/units/vision.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/wonders.h"
#include "model/units/cargo.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

#include <algorithm>

namespace qor {
namespace {

// Applies the rules that follow a step. `arrive` runs them in a fixed order: sight first, then
// fuel and the open sea, which can cost the unit its life, then huts, passengers, boarding and the
// check on long journeys. The rules learn what happened from the `Step` that the earlier stages
// filled in. Since a rule may delete the unit, `arrive` asks after each one whether it still
// exists.
constexpr int pause_after_slide = 15; ///< ticks
constexpr int pause_after_jump = 10;
constexpr int long_journey = 48; ///< steps
constexpr int back_step_penalty = 15;

void look_around(const Step& step)
{
    if (step.type.attack == 0)
        move_unit_to_stack_bottom(step.unit);
    update_unit_vision(step.unit, true);
    screens().refresh_city_after_unit_move(step.unit, step.from.x, step.from.y);
    // Only another nation's move that was shown on the map is followed by a pause, and the pause
    // is longer when the unit slid.
    if (step.viewers_own() || !step.shown || option_on(GameOption::NoPauseAfterMoves) || message_loop().shift_is_down())
        return;
    const bool slid = option_on(GameOption::ShowForeignMoves) && move_context.view_state == MoveViewState::Unchanged;
    message_loop().wait_ticks(slid ? pause_after_slide : pause_after_jump);
}

// `to` is where the unit stands even after a fight, because `attack` sets it back to `from`.
bool can_land(const Step& step)
{
    if (step.type.range == 1 && step.attacked && moves_left(step.unit) > 0)
        return false; // a fighter flies on after an attack from its base
    return tile_has(step.to.x, step.to.y, TileFlag::City) || stack_total(step.unit, StackSum::Carriers) > 0 ||
           (step.type.has(UnitAbility::Missile) && stack_total(step.unit, StackSum::Submarines) > 0);
}

void lose_unit(const Step& step, void (*remove)(int), Sound sound, std::string_view key)
{
    // A copy, because `remove` takes the unit away while the redraw and the message still need its
    // square and type.
    const Unit lost = step.record();
    if (step.viewers_own())
        sounds().play_sound(sound);
    remove(step.unit);
    map_display().redraw_map_area(lost.x, lost.y, 0, viewing_nation, true);
    if (step.viewers_own())
        tell(key, Picture::unit_type(lost.type));
}

void land_or_burn_fuel(const Step& step)
{
    if (!step.by_air())
        return;
    Unit& unit = step.record();
    if (can_land(step)) {
        unit.aux = 0;
        end_unit_moves(step.unit);
        move_unit_to_stack_bottom(step.unit);
        // For aircraft `aux` counts how often the moves ran out away from a landing place. With a
        // range of 2 the first time leaves it at 1 and the second loses the unit. The increment
        // stands behind the other tests, so a range of 0 never burns fuel.
        map_display().redraw_map_tile(step.to.x, step.to.y);
    } else if (step.type.range != 0 && moves_left(step.unit) == 0 && ++unit.aux >= step.type.range) {
        const bool jet = unit.type >= UnitTypeId::JetFighter;
        lose_unit(step, delete_unit, jet ? Sound::JetSputter : Sound::EngineSputter, "FUEL");
    }
}

bool land_in_sight(Point square)
{
    for (const NearSquare near : neighbours(square.x, square.y)) {
        if (!is_ocean(near.x, near.y))
            return true;
    }
    return false;
}

/// Only the player's own ships run this risk.
void brave_open_sea(const Step& step)
{
    if (!step.viewers_own() || !step.type.has(UnitAbility::UnsafeAtSea) || moves_left(step.unit) > 0 ||
        nation_has_wonder(step.owner, WonderId::SafeSeas))
        return;
    // The ship is lost on one roll in `odds`: a rule of 2 becomes 4 with Seamanship and 8 with
    // Ocean Sailing as well.
    int odds = cosmic.ship_loss_odds;
    if (knows_advance(step.owner, AdvanceId::Seamanship))
        odds = std::max(2 * odds, 2);
    if (knows_advance(step.owner, AdvanceId::OceanSailing))
        odds *= 2;
    // The roll comes before the look for land, so a ship beside the coast uses up a random number
    // too.
    if (rand_below_or_zero(odds) == 0 && !land_in_sight(step.to))
        lose_unit(step, destroy_unit, Sound::BoatSinks, "TRIREME");
}

void explore_hut(const Step& step)
{
    if (step.found_hut && step.by_land())
        enter_hut(step.unit);
}

// Looks two squares out: some land next to the ship must itself have a neighbour that the nation
// has not seen. Land under the policy `Full` is passed over.
bool beside_unexplored_shore(Point square, int nation)
{
    for (const NearSquare shore : neighbours(square.x, square.y)) {
        if (is_ocean(shore.x, shore.y) ||
            nations[nation].body_policy[tile_body(shore.x, shore.y)] == ContinentPolicy::Full)
            continue;
        for (const NearSquare inland : neighbours(shore.x, shore.y)) {
            if (!tile_seen_by(inland.x, inland.y, nation))
                return true;
        }
    }
    return false;
}

void wake_explorers(const Step& step)
{
    if (!step.by_sea() || step.type.capacity == 0 || !is_human(step.owner) || moves_left(step.unit) > 0 ||
        count_stack_role(step.unit, UnitRole::Attack) == 0 || !beside_unexplored_shore(step.to, step.owner))
        return;
    for (const int unit : stack_of(step.unit)) {
        const UnitType& type = type_of(unit);
        // Wakes only passengers of the attack role that have no attack strength and have not moved
        // this turn.
        if (type.role == UnitRole::Attack && type.attack == 0 && units[unit].moves_spent == 0)
            units[unit].orders = UnitOrder::None;
    }
}

void go_aboard(const Step& step)
{
    if (!step.boarding)
        return;
    set_unit_sentry(step.unit);
    end_unit_moves(step.unit);
    for (const int ship : stack_of(step.unit)) {
        if (type_of(ship).domain != Domain::Sea || move_allowance(ship) < units[ship].moves_spent)
            continue;
        assign_ship_cargo(ship, false);
        // A sentry aboard keeps the number of its ship in `goto_x`, as `choose_landing_party` also
        // reads it. Ships are tried in turn until the newcomer is found in one's cargo; that ship
        // wakes and becomes the active unit.
        if (step.record().goto_x == ship) {
            units[ship].orders = UnitOrder::None;
            game.active_unit = wrap_i16(ship);
            break;
        }
    }
    map_display().redraw_map_tile(step.to.x, step.to.y);
}

/// A unit that steers itself could ride a railroad for ever; now and then the player may stop it.
void watch_long_journey(const Step& step)
{
    if (!step.viewers_own())
        return;
    Unit& unit = step.record();
    if (unit.orders == UnitOrder::GoTo || unit.flags.has(UnitFlag::Automated)) {
        // A step straight back counts 16 and any other 1, so the question comes after 48 plain
        // steps or three reversals.
        unit.stuck_count = saturate_u8(unit.stuck_count + 1 + (step.goes_straight_back() ? back_step_penalty : 0));
        if (unit.stuck_count < long_journey)
            return;
        if (ask("LONGMOVE", Picture::unit(step.unit)) != 0) {
            unit.orders = UnitOrder::None;
            unit.flags.clear(UnitFlag::Automated);
        }
    }
    // Reached after the question, whatever the answer, and by units that do not steer themselves,
    // so the next journey counts from 0.
    unit.stuck_count = 0;
}

} // namespace

bool arrive(Step& step)
{
    for (const auto rule :
         {look_around, land_or_burn_fuel, brave_open_sea, explore_hut, wake_explorers, go_aboard, watch_long_journey}) {
        rule(step);
        if (!step.unit.exists())
            return false;
    }
    // Stored last, so that the rules above still find the direction of the previous step in the
    // record.
    step.record().last_direction = wrap_i8(step.direction);
    return true;
}

} // namespace qor
