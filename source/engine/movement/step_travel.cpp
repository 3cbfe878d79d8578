// The step itself: its cost, a computer unit's second thoughts, and the move as the viewer sees it.
#include "base/random.h"
#include "engine/conquest/capture.h"
#include "engine/movement/step.h"
#include "engine/movement/ways.h"
#include "engine/network/net_hooks.h"
#include "engine/outside/outside.h"
#include "model/cities/city_queries.h"
#include "model/nations/nation_texts.h"
#include "model/units/adjacency.h"
#include "model/units/cargo.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

// Costs are in road steps, road_multiplier of which make a full move point. The tests run from the
// special cases down to the terrain, and the first that fits decides. If the multiplier were 3,
// terrain with a move_cost of 2 would cost 6, and the same square reached by road 1.
int move_cost(const Step& step)
{
    if (!step.by_land())
        return cosmic.road_multiplier;
    // Must come before the road test: a city belongs to both sets, so a step between two
    // neighbouring cities is free here but would cost 1 below.
    if (both_have(step.from, step.to, railroad_or_city))
        return 0;
    if (step.type.has(UnitAbility::AllTerrainAsRoad) || both_have(step.from, step.to, road_or_city) ||
        along_river(step.from, step.to))
        return 1;
    // Only the square being entered counts; the terrain being left has no say.
    return terrain_rules[tile_terrain(step.to.x, step.to.y)].move_cost * cosmic.road_multiplier;
}

/// A unit that has already moved this turn makes a step it cannot afford with a chance of points left to cost.
bool terrain_proves_too_hard(const Step& step)
{
    const int left = moves_left(step.unit);
    // With 1 left and a cost of 3, a draw of 0 lets the unit through and 1 or 2 stops it. A unit
    // that has spent nothing this turn is exempt, so a slow unit can still enter costly terrain on
    // a fresh turn. The draw comes last, so no random number is used up unless the other
    // conditions hold.
    return left < step.cost && step.by_land() && step.record().moves_spent != 0 &&
           (step.explained() || !is_human(step.owner)) && rand_below_or_zero(step.cost) >= left;
}

/// A diplomat or a thinly armoured attacker would rather not stand spent beside its target or an enemy.
bool would_end_turn_exposed(const Step& step)
{
    const Unit& unit = step.record();
    const bool diplomat = step.type.role == UnitRole::Diplomacy;
    const bool fragile = diplomat || (step.type.role == UnitRole::Attack && step.type.attack > 2 * step.type.defence);
    // The step has already been charged, so moves_left is what would remain after it: a diplomat
    // is held back only at 0, an attacker at 1 or 0. A unit whose full allowance does not exceed
    // the cost goes ahead, since waiting a turn would leave it no better off.
    if (!fragile || unit.orders != UnitOrder::GoTo || moves_left(step.unit) > (diplomat ? 0 : 1) ||
        move_allowance(step.unit) <= step.cost)
        return false;
    if (step_distance(step.to.x, step.to.y, unit.goto_x, unit.goto_y) == 1)
        return true;
    // If foreigners already stand beside the present square, staying put gains nothing, so the
    // step is allowed.
    return (foreign_presence_adjacent(step.to.x, step.to.y, step.owner) || unit.seen_by.has_any(game.human_mask)) &&
           !foreign_presence_adjacent(step.from.x, step.from.y, step.owner);
}

// Outside cities, a land unit that can still move on joins a stack of up to three, but one with no
// moves left joins only a lone unit. The size is that of the stack already there, without the
// newcomer.
bool would_crowd_open_square(const Step& step)
{
    return step.by_land() && step.type.role != UnitRole::Diplomacy && step.occupant.exists() && !step.city.exists() &&
           stack_size(step.occupant) >= (moves_left(step.unit) == 0 ? 2 : 4);
}

// Runs after the cost is charged, and a true answer makes pay_for_step refuse the step without
// giving the cost back. The first reason leaves the unit its remaining moves, while the other two
// end its turn.
bool computer_thinks_better_of_it(const Step& step, bool had_moved)
{
    if (had_moved && would_end_turn_exposed(step))
        return true;
    // Turning straight back counts as dithering only for a unit that had moved before this step
    // and stands in a stack of one or two.
    const bool dithers = had_moved && step.goes_straight_back() && !step.by_air() && stack_size(step.unit) <= 2;
    if (!dithers && !would_crowd_open_square(step))
        return false;
    end_unit_moves(step.unit);
    return true;
}

bool viewer_owns_nearest_city(Point square)
{
    // With no cities on the map there is no owner to look up, hence the test before indexing.
    const int city = nearest_city(square.x, square.y);
    return city != none && cities[city].owner == viewing_nation;
}

/// The viewer's people report barbarians on any square they know that is nearest to one of their cities.
NationSet barbarian_watchers(const Step& step, Point square)
{
    // Empty once the viewer has already seen the unit, so one sighting is not reported twice.
    const bool reported = step.owner == barbarians && step.by_land() && !step.to_ocean && !step.viewers_own() &&
                          tile_seen_by(square.x, square.y, viewing_nation) &&
                          !step.record().seen_by.has(viewing_nation) && viewer_owns_nearest_city(square);
    // The report reaches every nation that knows the square, not the viewer alone.
    return reported ? NationSet::from_bits(tile_at(square.x, square.y).seen_by).without(barbarians) : NationSet{};
}

bool viewer_sees_unit(const Step& step)
{
    return step.viewers_own() || game.reveal_all != 0 || step.record().seen_by.has(viewing_nation);
}

// Runs while the unit is still on its old square and settles step.shown, on which the animation,
// the scrolling and the landing warning depend. The sightings are added first because
// viewer_sees_unit reads them.
void let_viewer_notice(Step& step)
{
    step.record().seen_by |= barbarian_watchers(step, step.from);
    if (step.into_foreign_city() && tile_seen_by(step.to.x, step.to.y, viewing_nation) &&
        (step.holder == viewing_nation || viewer_has_embassy_with(step.owner, step.holder)))
        mark_unit_seen(step.unit, viewing_nation);
    step.shown = viewer_sees_unit(step) || nation_adjacent(step.to.x, step.to.y, viewing_nation);
}

/// Whether the unit slides to its new square. Long journeys by rail or air, and a player in a hurry, do without.
bool choose_animation(const Step& step)
{
    if (!step.shown || !(step.viewers_own() || option_on(GameOption::ShowForeignMoves) || step.city.exists()))
        return false;
    const bool hurried = message_loop().shift_is_down();
    const bool swift = step.cost == 0 || hurried || (step.viewers_own() && step.by_air());
    // Anything not swift slides. The viewer's own step slides even when swift, unless it is part
    // of a GoTo or Shift is down: a hand-made railroad step slides, the same step on a GoTo does
    // not.
    if (!swift || (step.viewers_own() && step.record().orders != UnitOrder::GoTo))
        return !hurried;

    move_context.view_state = step.viewers_own() ? MoveViewState::CursorMoved : MoveViewState::ShownWithoutSlide;
    if (step.viewers_own()) {
        cursor_x = step.to.x;
        cursor_y = step.to.y;
    }
    return false;
}

// Returns a reference, so callers can both test the count and raise it.
std::uint16_t& units_on_destination_body(const Step& step)
{
    return nations[step.owner].body_units[tile_body(step.to.x, step.to.y)];
}

void warn_of_first_landing(const Step& step)
{
    if (!step.lands_from_sea() || step.viewers_own() || step.owner == barbarians ||
        units_on_destination_body(step) != 0)
        return;
    ++units_on_destination_body(step);
    const int city = nearest_city(step.from.x, step.from.y);
    // The city nearest the square the unit came from decides whether the viewer is warned, and a
    // ceasefire or peace keeps the message away.
    if (city == none || cities[city].owner != viewing_nation ||
        treaty(step.owner, viewing_nation).has_any({TreatyFlag::Ceasefire, TreatyFlag::Peace}))
        return;
    set_string_slot(0, nation_plural(step.owner));
    set_string_slot(1, cities[city].name);
    tell("LANDING", Picture::unit(step.unit));
}

void change_square(Step& step, bool animated)
{
    lift_unit_off_map(step.unit);
    if (animated) {
        sounds().play_sound(Sound::MovePiece);
        map_display().animate_unit_move(step.unit, step.from.x, step.from.y, step.direction);
    } else if (viewer_sees_unit(step)) {
        map_display().redraw_map_tile(step.from.x, step.from.y);
    }
    // Whoever saw the stack on its old square loses sight of it; then the holder of the new land
    // square, if there is one, gains it. Sightings due at the new square must therefore be added
    // after this.
    clear_stack_seen(step.unit);
    if (!step.to_ocean && step.holder >= 0)
        mark_stack_seen(step.unit, step.holder);
    step.found_hut = hut_at(step.to.x, step.to.y);
    move_stack(step.unit, step.to.x, step.to.y);
    if (step.lands_from_sea())
        ++units_on_destination_body(step);
}

// Only a human's ship coming in from the ocean to a city wakes its stack. Units with orders other
// than Sentry keep them.
void wake_passengers_in_port(const Step& step)
{
    if (!is_human(step.owner) || !step.by_sea() || step.type.capacity == 0 || !step.from_ocean || !step.city.exists())
        return;
    for (const int unit : stack_of(step.unit)) {
        if (units[unit].orders == UnitOrder::Sentry)
            units[unit].orders = UnitOrder::None;
    }
}

} // namespace

// An embassy with either of the two nations is enough. Without a viewing nation in a real slot the
// answer is no, and the treaty table is not read.
bool viewer_has_embassy_with(int nation, int other)
{
    return is_nation_slot(viewing_nation) && (treaty(viewing_nation, nation).has(TreatyFlag::Embassy) ||
                                              treaty(viewing_nation, other).has(TreatyFlag::Embassy));
}

// Refused means the unit stays where it is, Spent that the terrain used up its turn, GoOn that the
// step is paid for and travel may follow.
StepVerdict pay_for_step(Step& step)
{
    if (moves_left(step.unit) == 0)
        return StepVerdict::Refused;
    step.cost = move_cost(step);
    if (terrain_proves_too_hard(step)) {
        end_unit_moves(step.unit);
        net_post_unit(step.unit);
        return StepVerdict::Spent;
    }
    Unit& unit = step.record();
    // Must be read before the charge below, which would make a fresh unit look as if it had moved.
    const bool had_moved = unit.moves_spent != 0;
    // The cost may exceed what was left. The sum is capped to fit a byte rather than wrapping
    // round to a small number, which would hand moves back.
    unit.moves_spent = saturate_u8(unit.moves_spent + step.cost);
    const bool stays = !is_human(step.owner) && computer_thinks_better_of_it(step, had_moved);
    return stays ? StepVerdict::Refused : StepVerdict::GoOn;
}

StepVerdict travel(Step& step)
{
    let_viewer_notice(step);
    const bool animated = choose_animation(step);
    if (step.shown) {
        map_display().bring_tile_into_view(step.from.x, step.from.y, step.owner);
        warn_of_first_landing(step);
    }
    change_square(step, animated);

    if (step.into_foreign_city()) {
        step.record().damage = 0;
        game.moving_unit = wrap_i16(step.unit);
        capture_city(step.city, step.owner, CaptureKind::ByForce);
        // Taking the city can cost the unit its existence, so nothing below may touch it before
        // this test.
        if (!step.unit.exists())
            return StepVerdict::Refused;
    }
    // Asked again for the new square, because change_square wiped the sightings noted before the
    // move.
    if (const NationSet watchers = barbarian_watchers(step, step.to); !watchers.empty())
        add_stack_seen_mask(step.unit, watchers);
    wake_passengers_in_port(step);
    return StepVerdict::Arrived;
}

} // namespace qor
