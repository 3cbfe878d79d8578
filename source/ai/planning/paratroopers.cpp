/*
 * Brings paratroopers forward for a drop on an undefended enemy city. For each empty city of a
 * nation at war with this one, it looks for an own city within drop range, and fills it from
 * another own city that lies farther from the target. The transfer is immediate and uses up the
 * unit's turn, so the drop itself has to wait.
 */
#include "ai/planning/planning_steps.h"
#include "model/map/geometry.h"
#include "model/nations/advances.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

bool within_drop_range(const City& from, const City& to)
{
    return step_distance(from.x, from.y, to.x, to.y) <= cosmic.paradrop_range;
}

bool can_paradrop(int unit)
{
    return type_of(unit).has(UnitAbility::Paradrop);
}

bool holds_paratrooper(const City& city)
{
    for (const int unit : units_at(city.x, city.y)) {
        if (can_paradrop(unit))
            return true;
    }
    return false;
}

/// One with moves left, in a city that is too far from the target but near enough to the base; or `none`.
int find_reserve(const City& base, const City& target)
{
    for (int index = 0; index < game.city_count; ++index) {
        const City& rear = cities[index];
        // A city within range of the target would be a base itself, so it is not stripped. The
        // same test rules out the base being filled.
        if (rear.owner != base.owner || within_drop_range(rear, target) || !within_drop_range(rear, base))
            continue;
        for (const int unit : units_at(rear.x, rear.y)) {
            if (can_paradrop(unit) && moves_left(unit) > 0)
                return unit;
        }
    }
    return none;
}

void stage_against(int nation, const City& target)
{
    for (int index = 0; index < game.city_count; ++index) {
        const City& base = cities[index];
        if (base.owner != nation || !within_drop_range(base, target))
            continue;
        // One paratrooper in range is enough for a target, so the search ends here. A base that
        // has none and finds no reserve lets the loop try the next city.
        if (holds_paratrooper(base))
            return;
        if (const int unit = find_reserve(base, target); unit != none) {
            // The unit is placed directly instead of travelling. Its old sightings are cleared,
            // and ending its moves keeps it from acting again at once.
            move_unit_to(unit, base.x, base.y);
            clear_unit_seen(unit);
            end_unit_moves(unit);
            return;
        }
    }
}

} // namespace

void stage_paratroopers(int nation)
{
    // The tally of living paratroopers spares the scan over all pairs of cities when there is
    // nobody to move.
    if (!knows_advance(nation, unit_types[UnitTypeId::Paratroopers].prereq) ||
        nations[nation].units_alive[UnitTypeId::Paratroopers] == 0)
        return;
    for (int index = 0; index < game.city_count; ++index) {
        const City& target = cities[index];
        // Targets are handled one by one, so a paratrooper staged for one city also counts for a
        // later target within its range.
        if (target.owner != nation && at_war(nation, target.owner) && first_unit_at(target.x, target.y) == none)
            stage_against(nation, target);
    }
}

} // namespace qor
