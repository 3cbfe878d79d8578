// The frame of a unit's decision: the order of its stages, its opening and its close.
#include "ai/units/stages.h"
#include "ai/units/unit_loop.h"
#include "base/random.h"
#include "model/units/adjacency.h"

namespace qor::unit_ai {
namespace {

using Rule = Stage (*)(Decision&);

// The rules run in the order listed and the first answer other than Undecided wins, so a rule's
// place in a list is its priority. What a rule changed in the decision before it answered
// Undecided stays changed for the rules after it.
Stage first_to_decide(Decision& d, std::initializer_list<Rule> rules, Stage otherwise)
{
    for (const Rule rule : rules) {
        if (const Stage next = rule(d); next != Stage::Undecided)
            return next;
    }
    return otherwise;
}

/// Troops of a peace partner near one's own city breed resentment, and against a stronger human thoughts of war.
void resent_intruder(Decision& d, int intruder)
{
    if (intruder == barbarians || !d.near_city_is_own() || !word_has(d.owner, intruder, TreatyFlag::Peace))
        return;
    adjust_attitude(d.owner, intruder, 1);
    // The dice come last, so a random number is drawn only when all the other conditions hold. One
    // time in four the intruder is then marked with WarIntent, which lets `invade` in voyages.cpp
    // choose that nation's cities in spite of the peace.
    if (is_human(intruder) && game.difficulty > Difficulty::Normal && get_attitude(d.owner, intruder) > 60 &&
        game.power_rank[d.owner] < game.power_rank[intruder] && random_range(0, 3) == 0)
        treaty(d.owner, intruder).set(TreatyFlag::WarIntent);
}

void notice_empty_enemy_city(Decision& d)
{
    // The type's own role is tested here, not `d.role`, so a settler marked as a worker counts as
    // a settler. Any treaty with the city's owner rules the city out.
    if (d.near.distance != 1 || d.near_city_is_own() || !d.is_land() || d.type.role > UnitRole::Settle ||
        has_units(d.near.x, d.near.y) || word_has(d.owner, d.near.owner, any_treaty))
        return;
    // Dropping the order makes the unit forget its go-to, and `empty_enemy_city` makes
    // `check_goto` pass on to the later stages, so that the city next door is weighed at once.
    d.record.orders = UnitOrder::None;
    d.enemy_adjacent = d.empty_enemy_city = true;
    adjacent_nation = d.near.owner;
}

/// A worker with no city to serve becomes a founder. This must hold for the present decision already: planning marks
/// homeless settlers again every turn, and those are all that a new nation has.
void release_stray_worker(Decision& d)
{
    // A worker stays one while its nation's nearest city is on the same land mass and at most 8
    // away; at 9, or across water, it is released.
    if (is_human(d.owner) || (d.own.distance <= 8 && d.own.body == d.body))
        return;
    d.record.flags.clear(UnitFlag::Worker);
    // The role was derived from the flag just cleared, so it has to be derived again.
    d.role = effective_unit_role(d.unit);
}

Stage prologue(Decision& d)
{
    // A job in progress is left alone. The test is a range, so it depends on the work orders lying
    // together in `UnitOrder`. `finish` then answers Decided and the order is carried on.
    if (d.record.orders >= UnitOrder::BuildFortress && d.record.orders <= UnitOrder::CleanPollution)
        return Stage::Finish;
    if (!is_on_map(d.x, d.y)) {
        d.record.orders = UnitOrder::Sentry;
        return Stage::Finish;
    }
    d.gather_facts();
    release_stray_worker(d);
    if (d.enemy_adjacent)
        resent_intruder(d, adjacent_nation);
    // This follows `resent_intruder` because it overwrites `adjacent_nation`. The other way round,
    // the resentment would be directed at the city's owner instead of the nation whose units were
    // met.
    notice_empty_enemy_city(d);

    // A carrier with no moves left skips the Main stage and goes straight to Orders, where
    // `command_ship` comes first and can still land the cargo. `move_ai_units` relies on this for
    // its last look at a transport in danger.
    d.sail_without_moves = d.type.capacity > 0 && moves_left(d.unit) == 0;
    return d.sail_without_moves ? Stage::Orders : Stage::Main;
}

/// In a scripted scenario the first nation's western army sits still in the opening turns, until its war begins.
Stage obey_scripted_hold(Decision& d)
{
    constexpr int waiting_nation = 1;
    constexpr int awaited_enemy = 3;
    constexpr int last_turn = 5;
    constexpr int eastern_edge = 79;
    const bool waits = scenario_has(ScenarioFlag::ScriptedComputer) && d.owner == waiting_nation &&
                       !at_war(d.owner, awaited_enemy) && game.turn <= last_turn && d.x <= eastern_edge;
    return waits ? d.stay() : Stage::Undecided;
}

Stage check_goto(Decision& d)
{
    // A lambda, so that the neighbouring squares are searched only in the cases below that need
    // it.
    const auto meets_foreign_units = [&] { return foreign_units_adjacent(d.x, d.y, d.owner); };
    if (!d.on_goto() || (d.role == UnitRole::NavalCombat && meets_foreign_units()) || d.empty_enemy_city)
        return Stage::AfterOrders;

    const Point target{d.record.goto_x, d.record.goto_y};
    // With the target more than one step off, the go-to normally continues. Only a role below
    // Settle that meets foreign units goes on to the later stages, with its go-to still in place
    // and `has_target` set.
    if (step_distance(d.x, d.y, target.x, target.y) > 1) {
        if (d.role >= UnitRole::Settle || !meets_foreign_units())
            return Stage::Finish;
        d.has_target = true;
        return Stage::AfterOrders;
    }

    const int holder = d.target_on_map() ? city_or_unit_owner_at(target.x, target.y) : none;
    if (holder == none || holder == d.owner)
        return Stage::Finish;
    // A loaded transport beside a foreign target drops its go-to and runs the Orders stage again,
    // so that `command_ship` sees it without a destination. `landing_rerun` allows this once per
    // decision; without it the two stages could send the ship round for ever.
    if (d.is_transport() && !d.alone() && !d.landing_rerun) {
        d.record.orders = UnitOrder::None;
        d.landing_rerun = true;
        return Stage::Orders;
    }
    // A trade unit may enter a foreign city, and a holder without a treaty may be attacked. In any
    // other case the go-to is dropped, since its last step would break a treaty.
    const bool delivers = d.role == UnitRole::Trade && city_owner_at(target.x, target.y) != none;
    if (delivers || !word_has(d.owner, holder, any_treaty))
        return Stage::Finish;
    d.record.orders = UnitOrder::None;
    return Stage::AfterOrders;
}

Stage commit(Decision& d)
{
    // The order is cleared first, so the two branches that set no new one reach `finish` with None
    // and end in `rest`.
    d.record.orders = UnitOrder::None;
    if (d.direction == Direction::Centre) {
        d.record.last_direction = Direction::None;
    } else if (const Point to = step_from(d.x, d.y, d.direction); is_on_map(to.x, to.y)) {
        // The neighbouring square is stored in the go-to fields, so an earlier destination is lost
        // here.
        d.record.orders = UnitOrder::ComputerStep;
        d.record.goto_x = wrap_i16(to.x);
        d.record.goto_y = wrap_i16(to.y);
    } else {
        end_unit_moves(d.unit);
    }
    return Stage::Finish;
}

Stage rest(Decision& d)
{
    // The tag depends on the order, so it is set before the order is cleared.
    if (d.record.orders == UnitOrder::ComputerIdle)
        d.record.ai_tag = AiTag::Idle;
    d.record.orders = UnitOrder::None;
    if (d.is_air()) {
        // An aircraft pays one full move for waiting instead of losing its turn. The sum
        // saturates, because wrapping round would hand moves back. StepOver tells the caller that
        // there is no order to carry out.
        d.record.moves_spent = saturate_u8(d.record.moves_spent + full_move());
        return Stage::StepOver;
    }
    end_unit_moves(d.unit);
    if (d.is_land() && !d.is_settler() && !d.no_garrison)
        d.record.orders = d.is_defensive() ? UnitOrder::Fortified : UnitOrder::Fortify;
    return Stage::Decided;
}

Stage finish(Decision& d)
{
    const UnitOrder order = d.record.orders;
    if (order == UnitOrder::None || order == UnitOrder::ComputerIdle || order == UnitOrder::Fortify ||
        order == UnitOrder::Fortified)
        return rest(d);

    // Arrival is noticed only at the start of a later decision, when the unit already stands on
    // its target.
    if (d.on_goto() && d.record.goto_x == d.x && d.record.goto_y == d.y) {
        d.record.flags.set(UnitFlag::GotoReached);
        d.record.orders = UnitOrder::None;
        // A warship may go on to something else, unless it has just caught up with a transport.
        if (d.has_moved() &&
            (d.type.role != UnitRole::NavalCombat || count_stack_role(d.unit, UnitRole::SeaTransport) > 0))
            end_unit_moves(d.unit);
    }
    return Stage::Decided;
}

Stage run_stage(Stage stage, Decision& d)
{
    switch (stage) {
    case Stage::Prologue: return prologue(d);
    case Stage::Main:
        return first_to_decide(d,
                               {tend_damage, obey_scripted_hold, wait_for_transport, move_air_unit_ai,
                                choose_target_city, send_caravan, send_diplomat, look_for_site, claim_land_near_human,
                                command_paratrooper},
                               Stage::HoldPoint);
    case Stage::HoldPoint: return first_to_decide(d, {tire_of_fortress, hold_foreign_fortress}, Stage::Garrison);
    case Stage::Garrison: return garrison_city(d);
    case Stage::Orders:
        // `check_goto` comes last so that the other rules can act before an existing go-to is
        // simply followed.
        return first_to_decide(d,
                               {command_ship, pillage, hunt_civilians, raid_improvements, find_choke_point,
                                work_this_square, find_work, check_goto},
                               Stage::AfterOrders);
    case Stage::AfterOrders: return first_to_decide(d, {defend_square, join_city}, Stage::Neighbours);
    case Stage::Neighbours: return choose_neighbour(d);
    case Stage::Commit: return commit(d);
    case Stage::Finish: return finish(d);
    case Stage::Undecided:
    case Stage::Decided:
    case Stage::StepOver: break;
    }
    // The loop in `decide_unit_move` stops at Decided and StepOver, so only a rule that wrongly
    // passes on Undecided as a stage gets here. Where assertions are off, StepOver still ends the
    // loop.
    assert(false);
    return Stage::StepOver;
}

} // namespace
} // namespace qor::unit_ai

namespace qor {

bool decide_unit_move()
{
    using namespace unit_ai;
    if (units[game.active_unit].owner == barbarians)
        return move_barbarian_unit();

    Decision decision(game.active_unit);
    Stage stage = Stage::Prologue;
    // Each stage names the next one. A unit that nothing diverts passes from Prologue through Main
    // and HoldPoint to Garrison, and `garrison_city` chooses what follows. Only StepOver yields
    // true; after Decided the caller carries out the order left in the record.
    while (stage != Stage::Decided && stage != Stage::StepOver)
        stage = run_stage(stage, decision);
    return stage == Stage::StepOver;
}

} // namespace qor
