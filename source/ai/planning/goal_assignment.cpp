/*
 * Gives one nation's free units go-to orders toward the goals in its goal table. assign_goals
 * walks the units from the highest index down; a unit must pass the owner and automation tests,
 * then reports_for_duty, the scripted campaign and the retirement check before the Dispatcher
 * looks for a goal. The Dispatcher lives for a single pass and keeps a load for each goal slot.
 * Sending a unit raises the load, which makes the goal dearer for the units after it, so the
 * nation's forces spread out.
 */
#include "ai/planning/planning_steps.h"
#include "ai/units/unit_intent.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/nations/goals.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/units/unit_queries.h"

#include <optional>

namespace qor {
namespace {

// Taken from the array type, so that load_ and the nation's goal table share one slot index.
constexpr int goal_slots = std::tuple_size_v<decltype(Nation::ai_goals)>;

bool is_entrenched(const Unit& unit)
{
    return unit.orders == UnitOrder::Fortify || unit.orders == UnitOrder::Fortified;
}

/// Also renews the unit's tag, unless it is on its way somewhere.
bool reports_for_duty(Unit& unit)
{
    // Nuclear units leave here whatever their orders are, and never compete for a goal.
    if (unit_types[unit.type].is_nuclear()) {
        unit.ai_tag = AiTag::LoneMissile;
        return false;
    }
    // send() gives this order to a unit that already stands on its goal. Such a unit is passed
    // over with its tag untouched.
    if (unit.orders == UnitOrder::ComputerIdle)
        return false;
    // The tag is reset before the orders are judged, so a unit busy with some other order loses
    // its old tag even though it gets no goal. Units under a go-to order pass on and may be
    // redirected.
    if (basic_order(unit.orders) != UnitOrder::GoTo) {
        unit.ai_tag = AiTag::AwaitingGoal;
        if (unit.orders != UnitOrder::None && !is_entrenched(unit))
            return false;
    }
    // Only a unit under a go-to order can still be tagged Scripted here, because the others have
    // just been retagged.
    return is_on_map(unit.x, unit.y) && unit.ai_tag != AiTag::Scripted;
}

bool is_bound_for_foreign_city(const Unit& unit)
{
    if (unit.orders != UnitOrder::GoTo || !is_on_map(unit.goto_x, unit.goto_y))
        return false;
    // A negative owner means that no city stands there, so a trip to an open square does not
    // count.
    const int owner = city_owner_at(unit.goto_x, unit.goto_y);
    return owner >= 0 && owner != unit.owner;
}

bool can_serve(const Unit& unit, int role, const AiGoal& goal)
{
    // Equal bodies mean that the unit and the goal share a land mass or a sea, so no transport is
    // needed.
    if (goal.kind == role && tile_body(goal.x, goal.y) == tile_body(unit.x, unit.y))
        return true;
    const UnitType& type = unit_types[unit.type];
    // The bar is the Bomber's own attack in the rules table and moves with it. Aircraft this
    // strong ignore the land mass test and also take naval combat goals.
    const bool is_bomber = type.domain == Domain::Air && type.attack >= unit_types[UnitTypeId::Bomber].attack;
    return is_bomber && (goal.kind == role || goal.kind == UnitRole::NavalCombat);
}

/// Shares one nation's goals out. A goal seems the farther away the more units have been sent to it.
class Dispatcher {
public:
    // One eighth of the army, held within 3..99: 40 units give 5, and 10 units give 3 rather than
    // 1. It is never zero, so best_goal can divide by it.
    explicit Dispatcher(int nation)
        : nation_(nation), goals_(nations[nation].ai_goals),
          base_load_(clamp(nations[nation].military_count / 8, 3, 99))
    {
        // Attack goals start at twice the base load, so that weight() begins at base_load_ for
        // every slot.
        for (int slot = 0; slot < goal_slots; ++slot)
            load_[slot] = base_load_ * units_per_share(slot);
    }

    void find_goal_for(int index)
    {
        Unit& unit = units[index];
        const int role = effective_unit_role(index);
        // A trade unit that is already on its way to a foreign city keeps its destination.
        if (role == UnitRole::Trade && is_bound_for_foreign_city(unit))
            return;
        if (role == UnitRole::Attack && unit_types[unit.type].attack == 0)
            return;
        if (const int slot = best_goal(unit, role); slot != none)
            send(index, role, slot);
    }

private:
    /// An attack takes twice as many units before it seems as well served as another goal.
    int units_per_share(int slot) const { return goals_[slot].kind == UnitRole::Attack ? 2 : 1; }
    // Whole division delays the effect for attacks. With a base of 5 an attack starts at 10; after
    // one unit 11 / 2 is still 5, and the second unit brings it to 6.
    int weight(int slot) const { return load_[slot] / units_per_share(slot); }

    int best_goal(const Unit& unit, int role) const
    {
        int best = none;
        int least_effort = no_distance;
        for (int slot = 0; slot < goal_slots; ++slot) {
            const AiGoal& goal = goals_[slot];
            if (goal.kind == GoalKind::Empty || goal.priority < 1 || !is_on_map(goal.x, goal.y))
                continue;
            // can_serve compares the goal's kind with the role, so a naval unit that sees the
            // invisible has to take on the hunting role before that test.
            if (goal.kind == GoalKind::HuntSubmarine && role == UnitRole::NavalCombat &&
                unit_types[unit.type].has(UnitAbility::SeesInvisible))
                role = GoalKind::HuntSubmarine;
            if (!can_serve(unit, role, goal))
                continue;
            const std::optional<int> effort = effort_to_reach(unit, slot);
            // The first of equal efforts stays. The last test sets a limit by priority: with a
            // base of 5 and priority 1, an effort of 19 passes because 19 / 5 is 3, while 20 gives
            // 4 and is refused.
            if (effort && *effort < least_effort && *effort / base_load_ < 4 * goal.priority) {
                best = slot;
                least_effort = *effort;
            }
        }
        return best;
    }

    /// Nothing when the unit will not go there.
    std::optional<int> effort_to_reach(const Unit& unit, int slot) const
    {
        const AiGoal& goal = goals_[slot];
        const UnitType& type = unit_types[unit.type];
        const int distance = real_distance(unit.x, unit.y, goal.x, goal.y);
        // On land and sea the effort is the load times the distance, divided by priority plus one.
        // A fresh goal of priority 1 at distance 6, with a base of 5, costs 30 / 2 = 15.
        const std::optional<int> effort = type.domain == Domain::Air ? flight_effort(type, slot, distance)
                                                                     : weight(slot) * distance / (goal.priority + 1);
        if (!effort || (is_entrenched(unit) && !is_worth_leaving_post(unit, slot, *effort)))
            return std::nullopt;
        // Automated units of a human nation favour a polluted square, but only until the first
        // unit has been sent there. An attack goal never qualifies, since its load starts at twice
        // the base.
        if (is_human(nation_) && load_[slot] == base_load_ && tile_has(goal.x, goal.y, TileFlag::Pollution))
            return *effort / 8;
        return effort;
    }

    std::optional<int> flight_effort(const UnitType& type, int slot, int distance) const
    {
        const int speed = type.moves / cosmic.road_multiplier;
        // An aircraft with a range of one turn has to get back in the same turn. At speed 10 it
        // reaches goals up to (10 - 2) / 2 = 4 squares away, and its effort is the bare distance,
        // whatever the load.
        if (type.range == 1)
            return distance <= (speed - 2) / 2 ? std::optional(distance) : std::nullopt;
        const int priority = goals_[slot].priority;
        // Longer-ranged aircraft consider only goals of odd priority, and each slot only in
        // alternate pairs of turns: slot 0 on turns 2 and 3, slot 1 on turns 4 and 5.
        if (priority % 2 == 0 || (game.turn / 2 + slot) % 2 == 0)
            return std::nullopt;
        return distance * (speed < distance ? 2 : 4) / (priority + 1);
    }

    bool is_worth_leaving_post(const Unit& unit, int slot, int effort) const
    {
        const int priority = goals_[slot].priority;
        // An entrenched unit leaves for a goal that is cheap for its priority, or for one whose
        // weight has not risen yet. It never leaves a city square, whatever the goal.
        return priority >= 2 && (effort <= priority * base_load_ || weight(slot) == base_load_) &&
               !has_city(tile_improvements(unit.x, unit.y));
    }

    void send(int index, int role, int slot)
    {
        Unit& unit = units[index];
        const UnitType& type = unit_types[unit.type];
        AiGoal& goal = goals_[slot];
        // The unit is already there. It is parked, and the load stays as it was because nobody
        // travels.
        if (goal.x == unit.x && goal.y == unit.y) {
            unit.orders = UnitOrder::ComputerIdle;
            unit.flags.set(UnitFlag::GotoReached);
            return;
        }
        if (role == UnitRole::Defend && has_fortress(tile_improvements(unit.x, unit.y))) {
            // With an even priority the defender stays in its fortress. With an odd one it leaves,
            // after posting a goal on its own square.
            if (goal.priority % 2 == 0)
                return;
            add_secondary_ai_goal(nation_, unit.x, unit.y, UnitRole::Defend, 2); // for a replacement
        }
        // Paratroopers travel by go-to order only to the nation's own cities.
        if (type.has(UnitAbility::Paradrop) && city_owner_at(goal.x, goal.y) != nation_)
            return;

        set_ai_goto(index, AiTag::ToGoal, goal.x, goal.y);
        // A priority below 1 makes best_goal skip the slot, so a single settler is sent to a goal
        // that already has a city.
        if (type.role == UnitRole::Settle && has_city(tile_improvements(goal.x, goal.y)))
            goal.priority = 0;
        ++load_[slot];
    }

    const int nation_;
    // A reference to the nation's own table, so a priority that send() sets to zero outlasts this
    // pass.
    std::array<AiGoal, goal_slots>& goals_;
    const int base_load_;
    std::array<int, goal_slots> load_{};
};

} // namespace

void assign_goals(int nation)
{
    Dispatcher dispatcher(nation);
    for (int index = game.unit_count - 1; index >= 0; --index) {
        // Disbanding a unit can bring its nation down, and the table may then end below the index.
        if (!is_valid_unit(index) || units[index].owner != nation)
            continue;
        if (is_human(nation) && !units[index].flags.has(UnitFlag::Automated))
            continue;
        // The order matters. A unit with a scripted objective must not be retired or redirected,
        // and once retire_if_obsolete returns true the unit is gone and its index must not be used
        // again.
        if (reports_for_duty(units[index]) && !follow_scripted_campaign(index) && !retire_if_obsolete(index))
            dispatcher.find_goal_for(index);
    }
}

} // namespace qor
