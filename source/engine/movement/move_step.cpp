/*
 * Moves one unit one step by passing a `Step` through a fixed chain of stages, each of which can
 * refuse, finish or let it go on. `move_unit_step` stores the mode and `make_step` runs the chain:
 * checks and encounters first, then payment and travel, with landings from ships settled in
 * between. Units may be created or deleted on the way, so the unit table's change count is
 * compared before the mover is touched again. The shared `move_context` holds the mode and view
 * state of the current step.
 */
#include "engine/movement/move_step.h"

#include "base/resettable.h"
#include "engine/movement/step.h"
#include "engine/outside/outside.h"
#include "engine/turn/loop_state.h"
#include "engine/units/unit_lifecycle.h"
#include "engine/units/vision.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

namespace qor {

MoveContext move_context;

namespace {

const OnReset reset_move_context{[] { move_context = {}; }};

constexpr int refusals_before_giving_up = 20;

using Stage = StepVerdict (*)(Step&);

StepVerdict run_stages(Step& step, std::initializer_list<Stage> stages)
{
    for (const Stage stage : stages) {
        const StepVerdict verdict = stage(step);
        // Tested before the verdict, because a stage may cost the unit its life. Even a stage that
        // reports success then ends in a refusal.
        if (!step.unit.exists())
            return StepVerdict::Refused;
        if (verdict != StepVerdict::GoOn)
            return verdict;
    }
    return StepVerdict::GoOn;
}

// Must be the first stage: it fills in the terrain and the occupants of the destination, which
// `make_step` also reads after the first chain.
StepVerdict set_out(Step& step)
{
    if (!is_on_map(step.from.x, step.from.y) || !is_on_map(step.to.x, step.to.y)) {
        if (step.explained())
            tell("NOTONMAP", Picture::notice());
        return StepVerdict::Refused;
    }
    step.from_ocean = is_ocean(step.from.x, step.from.y);
    step.to_ocean = is_ocean(step.to.x, step.to.y);
    step.look_ahead();
    // `Arrived` skips the remaining stages, and the unit is not flagged as moved.
    if (step.direction == stay_in_place) {
        end_unit_moves(step.unit);
        return StepVerdict::Arrived;
    }
    step.record().flags.set(UnitFlag::Moved);
    return StepVerdict::GoOn;
}

void note_refusal(int unit)
{
    Unit& record = units[unit];
    record.orders = UnitOrder::None;
    if (record.flags.has(UnitFlag::Automated))
        end_unit_moves(unit);
    note_transport_stopped(unit);
    if (is_human(record.owner))
        return;
    if (record.flags.has(UnitFlag::Defensive))
        record.orders = UnitOrder::Fortified;
    // A computer unit may keep trying other ways, but its twentieth counted refusal ends its
    // moves, so it cannot hold up the turn forever.
    if (++record.stuck_count >= refusals_before_giving_up) {
        record.stuck_count = 0;
        end_unit_moves(unit);
    }
}

bool make_step(int unit, int direction, MoveMode mode)
{
    Step step(unit, direction, mode);
    const unsigned changes_before = unit_table_changes();
    move_context.view_state = MoveViewState::Unchanged;
    move_context.mover_is_viewer = step.viewers_own();
    if (mode.messages)
        awaiting_orders = false;
    game.turn_flags.set(TurnFlag::UnitMoved);

    StepVerdict verdict = run_stages(step, {set_out, check_zone_of_control, deliver_caravan, send_in_diplomat,
                                            call_at_allied_city, ask_to_board, meet_foreign_units});
    // A ship facing land without a city cannot go on itself. For the viewer, outside a city, a
    // chosen passenger makes the step instead, and the ship skips `note_refusal`.
    if (verdict == StepVerdict::GoOn && step.by_sea() && !step.to_ocean && !step.city.exists()) {
        if (step.viewers_own() && city_owner_at(step.from.x, step.from.y) < 0) {
            const int passenger = choose_landing_party(step);
            return passenger != none && make_step(passenger, direction, mode);
        }
        verdict = StepVerdict::Refused;
    }
    if (verdict == StepVerdict::GoOn)
        verdict = run_stages(step, {approach_empty_city, pay_for_step, travel});
    const bool made = verdict == StepVerdict::Arrived ? arrive(step) : verdict == StepVerdict::Spent;

    // The unit number may now mean another unit, so neither flags nor refusals are recorded, even
    // if the step succeeded.
    if (unit_table_changes() != changes_before)
        return false;
    if (made)
        step.record().flags.clear(UnitFlag::Defensive);
    else
        note_refusal(step.unit);
    return made;
}

} // namespace

Step::Step(int mover, int heading, MoveMode how)
    : unit(mover), direction(heading), mode(how), owner(units[mover].owner),
      type(type_of(mover)), from{units[mover].x, units[mover].y},
      to(heading == stay_in_place ? from : step_from(from.x, from.y, heading))
{
}

// A snapshot of the destination. It does not follow later changes there and has to be taken again
// after them.
void Step::look_ahead()
{
    holder = city_or_unit_owner_at(to.x, to.y);
    occupant = first_unit_at(to.x, to.y);
    city = city_at(to.x, to.y);
}

bool Step::goes_straight_back() const
{
    return direction == opposite_direction(record().last_direction);
}

bool move_unit_step(int unit, int direction, MoveMode mode)
{
    move_context.mode = mode;
    message_loop().pump_media();
    return is_valid_unit(unit) && make_step(unit, direction, mode);
}

bool move_unit_interactive(int unit, int direction)
{
    return move_unit_step(unit, direction, {.messages = true, .attack = true});
}

void note_transport_stopped(int unit)
{
    // Turns 21 and 29 both store 5, so the mark only tells turns apart within a span of eight.
    if (type_of(unit).role == UnitRole::SeaTransport)
        units[unit].aux = wrap_u8(game.turn & 7);
}

void reveal_zoc_blockers(int x, int y, int nation)
{
    for (const NearSquare square : neighbours(x, y)) {
        // Land squares are matched with land and sea with sea, so units across a coastline stay
        // hidden.
        if (is_ocean(square.x, square.y) != is_ocean(x, y) || units_owner_at(square.x, square.y) < 0)
            continue;
        reveal_tile(square.x, square.y, nation);
        if (nation == viewing_nation)
            map_display().redraw_map_area(square.x, square.y, 0, nation, true);
    }
}

} // namespace qor
