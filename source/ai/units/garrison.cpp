// The reasons for a unit to stay where it is: cities, fortresses and choke points that need holding.
#include "ai/units/stages.h"
#include "engine/combat/combat.h"
#include "model/cities/city_queries.h"
#include "model/nations/advances.h"
#include "model/units/adjacency.h"

namespace qor::unit_ai {
namespace {

bool enemy_at_the_gates(const Decision& d)
{
    return foreign_units_adjacent_same_kind(d.x, d.y, d.owner);
}

// A city of 8 without a palace wants 8 / 4 + 1 = 3 defenders, or 8 / 5 + 1 = 2 while the policy is
// to expand. Enemies beside it lower the divisor by one. With a palace the divisor is one smaller
// again, and the size of the nation sets a minimum of up to 4.
int count_wanted_defenders(const Decision& d)
{
    const int size = cities[d.own.index].size;
    const int citizens_each = enemy_at_the_gates(d) ? 3 : 4;
    if (!city_has_improvement(d.own.index, ImprovementId::Palace))
        return size / (citizens_each + (d.policy == ContinentPolicy::Expand ? 1 : 0)) + 1;

    const int palace_guard = d.nation.city_count >= 12 ? 4 : d.nation.city_count >= 8 ? 3 : size >= 4 ? 2 : 1;
    return std::max(size / (citizens_each - 1) + 1, palace_guard);
}

bool is_stack_defender(const Decision& d)
{
    return choose_defender(d.unit, none) == d.unit;
}

/// In a city with too many, only one that would be the best of them once dug in stays.
bool surplus_defender_stays(Decision& d)
{
    const UnitOrder order = d.record.orders;
    // The order is changed only while the two questions below are asked, so that the unit is
    // judged as if dug in. It has to be put back before anything else reads it.
    d.record.orders = UnitOrder::Fortified;
    const bool stays = is_stack_defender(d) && stack_total(d.unit, StackSum::DefendersAfterFirst) <= d.wanted_defenders;
    d.record.orders = order;

    const bool posted = order == UnitOrder::Sentry || order == UnitOrder::Fortify || order == UnitOrder::Fortified;
    // Unit number plus turn lets a given surplus unit go on one turn in eight, so that the whole
    // surplus does not wake at once.
    if (!stays && posted && (d.unit + game.turn) % 8 == 0)
        d.record.orders = UnitOrder::None;
    return stays;
}

// Decides whether the unit is needed in its own city, and on the way posts goals that call for
// more defenders. `wanted_defenders` is worked out only where it is needed: a sole defender
// returns before the number is read.
bool city_needs_unit(Decision& d)
{
    const int defenders = count_stack_role(d.unit, UnitRole::Defend);
    if ((d.role == UnitRole::Defend && defenders > 1) || d.is_transport())
        d.wanted_defenders = count_wanted_defenders(d);

    // A unit of another role stays only when it is all the city has, and calls for a real
    // defender. A settler leaves even then, unless enemies stand outside.
    if (d.role != UnitRole::Defend) {
        if (!d.alone())
            return false;
        add_ai_goal(d.owner, d.x, d.y, UnitRole::Defend, 5);
        return !d.is_settler() || enemy_at_the_gates(d);
    }
    if (defenders <= 1 || is_stack_defender(d))
        return true;
    if (defenders < d.wanted_defenders)
        add_ai_goal(d.owner, d.x, d.y, UnitRole::Defend, 3);
    return defenders <= d.wanted_defenders || surplus_defender_stays(d);
}

bool is_better_at_defence(const Decision& d)
{
    // Walls take precedence over the unit's own defensive bonus, and the two do not add up. With
    // defence 3 and attack 4, the bonus gives 9 / 2 = 4, which is not enough, while walls give 6,
    // which is.
    const int defence = city_has_improvement(d.own.index, ImprovementId::Walls) ? d.type.defence * 2
                        : d.is_defensive()                                      ? d.type.defence * 3 / 2
                                                                                : d.type.defence;
    return d.type.attack < defence;
}

/// How firmly each side of a square is closed off: 1 by water beside it, 2 by water or a fortress further out.
struct Sides {
    int north = 0;
    int south = 0;
    int west = 0;
    int east = 0;

    bool form_a_passage() const
    {
        // A passage needs a sum of at least 2 across one axis, from water close by on both sides
        // or from a single side marked 2, and an open side on the other axis.
        return (north + south > 1 && (west == 0 || east == 0)) || (west + east > 1 && (north == 0 || south == 0));
    }
};

/// False when the square is no choke point whatever lies further out.
bool survey_neighbours(const Decision& d, Sides& sides)
{
    int waters = 0;
    for (const auto [x, y, direction] : neighbours(d.x, d.y)) {
        // A neighbouring fortress or city already holds the place, and so does one where a
        // defender is wanted, tested at the end of the loop. Either rules this square out.
        if (tile_improvements(x, y).has_any({TileFlag::Fortress, TileFlag::City}))
            return false;
        if (is_ocean(x, y)) {
            // Four squares of water around it make the place a spit or a cape rather than a
            // passage.
            if (++waters == 4)
                return false;
            // A diagonal square counts for two sides: water to the north-west closes both north
            // and west.
            const Point offset = direction_offsets[direction];
            if (offset.y != 0)
                (offset.y < 0 ? sides.north : sides.south) = 1;
            if (offset.x != 0)
                (offset.x < 0 ? sides.west : sides.east) = 1;
        }
        if (ai_goal_priority(d.owner, x, y, UnitRole::Defend) > 0)
            return false;
    }
    return true;
}

void survey_ring(const Decision& d, Sides& sides)
{
    // Marks a side only if it is still open, so that water close by keeps its 1. Columns wrap
    // around the map but rows do not, hence the test for squares beyond the poles.
    const auto mark = [&](int& side, int dx, int dy) {
        const Point square{wrap_x(d.x + dx), d.y + dy};
        if (side == 0 && is_on_map(square.x, square.y) &&
            (is_ocean(square.x, square.y) || has_fortress(tile_improvements(square.x, square.y))))
            side = 2;
    };
    // The corners are visited for a row and for a column, so a single one marks two sides. Water
    // at (-2, -2) gives north 2 and west 2, which makes a passage if south and east stay open.
    for (const int along : {-2, 0, 2}) {
        mark(sides.north, along, -2);
        mark(sides.south, along, 2);
        mark(sides.west, -2, along);
        mark(sides.east, 2, along);
    }
}

/// One patch of water or one fortress two steps away on a diagonal is enough to make a passage. So each fortress
/// invites the next, and over the centuries a computer nation's settlers stud its land with them.
Choke rate_choke_point(const Decision& d)
{
    Sides sides;
    if (!survey_neighbours(d, sides))
        return Choke::None;
    survey_ring(d, sides);
    if (sides.form_a_passage())
        return Choke::Isthmus;
    // Failing a passage, a road square two or three squares from our own city still counts, as the
    // weaker kind.
    return tile_has(d.x, d.y, TileFlag::Road) && d.own.distance > 1 && d.own.distance <= 3 ? Choke::Road : Choke::None;
}

/// Whether facing an enemy here would give no offence to a nation that deserves none.
bool may_make_a_stand(const Decision& d)
{
    // Any one of these is enough: no city near, our own city, one more than 4 away, war, or an
    // owner whose reputation is worse than the trusted limit.
    return !d.near.exists() || d.near_city_is_own() || d.near.distance > 4 || at_war(d.owner, d.near.owner) ||
           effective_reputation(d.near.owner, d.owner) > worst_trusted_reputation;
}

} // namespace

Stage wait_for_transport(Decision& d)
{
    // Keeps a land unit free of garrison duty in a port claimed for shipping, unless its role
    // number matches the body's policy. The mark makes `garrison_city` hold it without digging in.
    d.no_garrison = d.is_land() && d.in_own_city() && !d.is_defensive() &&
                    cities[d.own.index].flags.has(CityFlag::PortClaimed) && d.role != static_cast<int>(d.policy);
    return d.no_garrison ? Stage::HoldPoint : Stage::Undecided;
}

Stage hold_foreign_fortress(Decision& d)
{
    const int host = tile_territory(d.x, d.y);
    if (!d.fortress || host == barbarians || host == d.owner)
        return Stage::Undecided;
    // Trust alone does not clear the fortress. It is left to an ally, or when our own nearest city
    // is more than 2 away; closer than that the unit may hold on.
    if (trusts(d.owner, host) && (allied(d.owner, host) || d.own.distance > 2))
        return Stage::Undecided;

    // A defender stays if it is the only one, or if it has nowhere to go. One of several that is
    // under way moves on.
    if (d.role == UnitRole::Defend && (count_stack_role(d.unit, UnitRole::Defend) < 2 || !d.on_goto())) {
        d.record.ai_tag = AiTag::Holding;
        return d.hold_unless_attacking();
    }
    // A type is outdated as soon as any nation knows the advance that replaces it. A negative
    // `obsolete_by` must be caught first, since it cannot serve as an index.
    const bool outdated = d.type.obsolete_by >= 0 && !game.known_by[d.type.obsolete_by].empty();
    if (d.role == UnitRole::Attack && (d.enemy_adjacent || (d.alone() && outdated)))
        return d.hold_unless_attacking();
    return Stage::Undecided;
}

// Sorts units into three: those better at defence settle in, others with a reason to stay hold
// unless they find an attack, and the rest go on to their orders. `tend_damage` may already have
// set `stay_candidate` before this runs.
Stage garrison_city(Decision& d)
{
    if (d.in_own_city() && city_needs_unit(d))
        d.stay_candidate = true;

    if (d.stay_candidate && is_better_at_defence(d)) {
        // The unit that settles in is also supported from here, or from no city when the nation
        // has none.
        d.record.home_city = wrap_u8(d.own.exists() ? d.own.index : no_home_city);
        d.no_garrison = false;
        return d.stay(AiTag::Holding);
    }
    return d.stay_candidate || d.no_garrison || d.hold ? d.hold_unless_attacking() : Stage::Orders;
}

// Settles nothing for the unit itself: each path returns `Undecided`. What it leaves behind is
// `choke`, which `defend_square` reads and which must therefore be set first, and a goal for
// others to act on.
Stage find_choke_point(Decision& d)
{
    if ((!d.is_settler() && d.role != UnitRole::Defend) || !knows_advance(d.owner, AdvanceId::CivilWorks) ||
        d.in_own_city() || !d.near_city_is_own() || d.fortress || airbase_occupant_at(d.x, d.y) != none || d.at_sea())
        return Stage::Undecided;

    d.choke = rate_choke_point(d);
    if (d.choke == Choke::None)
        return Stage::Undecided;
    // Each asks for what it cannot supply: settlers for a defender, defenders for a worker. The
    // worker's goal weighs 3 at an isthmus close to our own city, and 1 on a road further off.
    if (d.is_settler()) {
        add_secondary_ai_goal(d.owner, d.x, d.y, UnitRole::Defend, 2);
    } else {
        const bool close = step_distance(d.x, d.y, d.own.x, d.own.y) < 4;
        add_secondary_ai_goal(d.owner, d.x, d.y, GoalKind::Worker, static_cast<int>(d.choke) + (close ? 1 : 0));
    }
    return Stage::Undecided;
}

// Keeps a defender in open country if the square is worth it. Land of a trusted peace partner is
// left alone, and so is a unit with a target or an empty city to take.
Stage defend_square(Decision& d)
{
    if (d.role != UnitRole::Defend || d.at_sea() || d.has_target || d.empty_enemy_city ||
        trusts(d.owner, tile_territory(d.x, d.y)))
        return Stage::Undecided;

    const bool only_defender = count_stack_role(d.unit, UnitRole::Defend) == 1;
    const bool strongpoint = d.choke != Choke::None || d.fortress;
    const bool outpost = d.alone() && d.own.distance <= 3;
    const bool faces_enemy = d.enemy_adjacent && only_defender && may_make_a_stand(d);

    // The better a unit is at attacking, the fewer of these reasons keep it.
    const int edge = d.type.defence - d.type.attack;
    // Attack 1 and defence 2 is enough to hold a lonely post near our own city. At 2 and 2 the
    // edge is 0, and it takes a strongpoint or an enemy to face. A sole defender holds a
    // strongpoint whatever its edge.
    const bool guards_strongpoint =
        strongpoint && (only_defender || (edge >= 0 && (outpost || faces_enemy || d.is_defensive())));
    if (!guards_strongpoint && !(faces_enemy && edge >= 0) && !(outpost && edge > 0))
        return Stage::Undecided;

    // The call for a defender here is now answered, so it is withdrawn before it draws a second
    // one.
    if (guards_strongpoint)
        drop_secondary_ai_goals_near(d.owner, UnitRole::Defend, d.x, d.y, 1);
    d.record.ai_tag = AiTag::Holding;
    // Only a better defender stays put at once. The others still look for an attack first.
    return edge > 0 ? d.stay() : d.hold_unless_attacking();
}

} // namespace qor::unit_ai
