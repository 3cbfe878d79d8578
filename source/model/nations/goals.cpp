/*
 * Each nation has a main and a secondary list of goals, and a new goal is inserted ahead of weaker
 * ones by shifting the rest, so a list never grows. In the main list the sign of the priority
 * marks age: positive is fresh, negative has been aged once. Ageing treats the main list first and
 * then posts the secondary goals into it again. Urgent goals also send units out at once.
 */
#include "model/nations/goals.h"

#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/rules/rule_tables.h"
#include "model/units/unit_queries.h"

#include <algorithm>
#include <span>

namespace qor {
namespace {

bool is_goal(const AiGoal& goal, int x, int y, int kind)
{
    return goal.x == x && goal.y == y && goal.kind == kind;
}

bool already_posted(std::span<const AiGoal> goals, const AiGoal& goal)
{
    // Priorities are compared as stored, so an aged goal does not block its renewal: after 5 has
    // become -5, posting 5 again succeeds.
    return std::any_of(goals.begin(), goals.end(), [&](const AiGoal& posted) {
        return is_goal(posted, goal.x, goal.y, goal.kind) && posted.priority >= goal.priority;
    });
}

/// The goals from the place where this one belongs to the end of the list.
std::span<AiGoal> goals_it_displaces(std::span<AiGoal> goals, const AiGoal& goal)
{
    // Only a strictly lower priority gives way, so a goal of equal priority goes behind the older
    // one. If nothing is lower or empty, the span is empty and the new goal is not stored.
    return {std::find_if(goals.begin(), goals.end(),
                         [&](const AiGoal& posted) {
                             return posted.priority < goal.priority || posted.kind == GoalKind::Empty;
                         }),
            goals.end()};
}

/// Frees the first slot at the cost of the first empty one, or else of the last goal.
void shift_ai_goals_down(std::span<AiGoal> goals)
{
    // The search stops short of the last slot, so with no empty slot found `lost` is the last goal
    // and lost + 1 is still within bounds. Slots A, B, empty, D become A, A, B, D, and the caller
    // overwrites the first. The span must not be empty.
    const auto lost =
        std::find_if(goals.begin(), goals.end() - 1, [](const AiGoal& goal) { return goal.kind == GoalKind::Empty; });
    std::copy_backward(goals.begin(), lost, lost + 1);
}

/// Frees the first slot at the cost of the last, empty or not.
void shift_secondary_ai_goals_down(std::span<AiGoal> goals)
{
    // The ranges overlap, so copying runs from the back; from the front, the first goal would be
    // repeated through the list.
    std::copy_backward(goals.begin(), goals.end() - 1, goals.end());
}

/// Warships and fighters with moves to spare answer a goal in the turn it is posted.
void dispatch_units(int nation, const AiGoal& goal)
{
    for (int index = 0; index < game.unit_count; ++index) {
        Unit& unit = units[index];
        if (unit.owner != nation || unit_types[unit.type].role != goal.kind || !can_unit_move(index))
            continue;
        // The goal must lie in the same body as the unit and within half its remaining moves: a
        // distance of 4 needs at least 8.
        if (tile_body(unit.x, unit.y) == tile_body(goal.x, goal.y) &&
            moves_left(index) >= 2 * real_distance(unit.x, unit.y, goal.x, goal.y)) {
            unit.orders = UnitOrder::GoTo;
            unit.goto_x = goal.x;
            unit.goto_y = goal.y;
        }
    }
}

void age_ai_goal(AiGoal& goal)
{
    // A goal of priority 5 becomes -5 at the first ageing and is emptied at the second, unless it
    // is posted again in between.
    if (goal.priority < 0)
        goal.kind = GoalKind::Empty;
    else
        goal.priority = wrap_i8(-goal.priority);
}

void drop(AiGoal& goal)
{
    goal.kind = GoalKind::Empty;
    goal.priority = 0;
}

} // namespace

void add_ai_goal(int nation, int x, int y, int kind, int priority)
{
    // The values are wrapped to their stored width first, so that the search for a duplicate
    // compares like with like.
    const AiGoal goal{wrap_i16(x), wrap_i16(y), wrap_i8(kind), wrap_i8(priority)};
    if (already_posted(nations[nation].ai_goals, goal))
        return;
    const bool urgent = kind == UnitRole::NavalCombat || kind == UnitRole::AirSuperiority;
    // This comes before the insertion, so units set out even when the list has no room for the
    // goal.
    if (urgent && nation == game.moving_nation && !is_human(nation) && is_on_map(x, y))
        dispatch_units(nation, goal);
    if (const auto displaced = goals_it_displaces(nations[nation].ai_goals, goal); !displaced.empty()) {
        shift_ai_goals_down(displaced);
        displaced.front() = goal;
    }
}

void add_secondary_ai_goal(int nation, int x, int y, int kind, int priority)
{
    const AiGoal goal{wrap_i16(x), wrap_i16(y), wrap_i8(kind), wrap_i8(priority)};
    if (already_posted(nations[nation].ai_secondary_goals, goal))
        return;
    if (const auto displaced = goals_it_displaces(nations[nation].ai_secondary_goals, goal); !displaced.empty()) {
        shift_secondary_ai_goals_down(displaced);
        displaced.front() = goal;
    }
}

void age_ai_goals(int nation)
{
    // Ageing must come before the reposting below, or the goals just posted would be negated in
    // the same pass.
    for (AiGoal& goal : nations[nation].ai_goals)
        age_ai_goal(goal);
    for (const AiGoal& goal : nations[nation].ai_secondary_goals) {
        if (goal.kind >= 0)
            add_ai_goal(nation, goal.x, goal.y, goal.kind, goal.priority);
    }
}

void clear_secondary_ai_goals(int nation)
{
    for (AiGoal& goal : nations[nation].ai_secondary_goals)
        drop(goal);
}

void drop_secondary_ai_goals_near(int nation, int kind, int x, int y, int distance)
{
    for (AiGoal& goal : nations[nation].ai_secondary_goals) {
        if (goal.kind == kind && real_distance(x, y, goal.x, goal.y) <= distance)
            drop(goal);
    }
}

int ai_goal_priority(int nation, int x, int y, int kind)
{
    int highest = 0;
    for (const AiGoal& goal : nations[nation].ai_goals) {
        // The absolute value lets a goal that has been aged once count in full. Zero is the answer
        // when none matches.
        if (is_goal(goal, x, y, kind))
            highest = std::max(highest, std::abs(goal.priority));
    }
    return highest;
}

} // namespace qor
