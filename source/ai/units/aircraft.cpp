// Aircraft: minding the fuel, interceptors, bombers, and the one-shot missiles that are fired at units.
#include "ai/units/stages.h"
#include "engine/orders/standing_orders.h"

namespace qor::unit_ai {
namespace {

/// The fleet that the special nation of a scripted scenario surprises on the first turn.
constexpr Point scripted_raid_target{45, 53};

/// In steps.
struct Fuel {
    int reach;
    int way_home;
};

/// `no_distance` when the nation has no city.
int steps_to_own_city(int nation, int x, int y)
{
    int steps = no_distance;
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner == nation)
            steps = std::min(steps, step_distance(x, y, cities[city].x, cities[city].y));
    }
    return steps;
}

int turns_flown(const Decision& d)
{
    return d.record.aux;
}

int steps_left(const Decision& d)
{
    return moves_left(d.unit) / full_move();
}

Fuel gauge_fuel(const Decision& d)
{
    const int allowance = move_allowance(d.unit);
    // A type with range 0 never has to turn back, so two turns of moves serve as its reach.
    // Otherwise an allowance of 30, range 2, no turns flown and 12 points left give 30 * 1 + 12 =
    // 42 points, or 14 steps at 3 points each.
    const int points =
        d.type.range == 0 ? 2 * allowance : allowance * (d.type.range - turns_flown(d) - 1) + moves_left(d.unit);
    return {points / full_move(), steps_to_own_city(d.owner, d.x, d.y)};
}

bool must_turn_back(const Decision& d, Fuel fuel)
{
    // With every city out of reach, turning back is useless, and the aircraft stays free for an
    // attack.
    if (d.type.range == 0 || fuel.reach < fuel.way_home)
        return false;
    if (d.type.range > 1)
        return turns_flown(d) >= d.type.range / 2;
    // An aircraft with a range of one turn goes back at the last moment, when its remaining moves
    // just cover the way home.
    return !d.on_goto() && moves_left(d.unit) <= move_allowance(d.unit) / 2 && fuel.reach == fuel.way_home;
}

Stage fly_home(Decision& d)
{
    send_unit_to_nearest_city(d.unit);
    return Stage::Finish;
}

std::int64_t fighting_power(int unit, int strength)
{
    // The first factor is widened so that the whole product is worked out in 64 bits. A veteran
    // counts half as much again, by 3 against 2.
    return std::int64_t{strength} * hit_points_left(unit) * type_of(unit).firepower *
           (units[unit].flags.has(UnitFlag::Veteran) ? 3 : 2);
}

bool is_easy_prey(const Decision& d, int target)
{
    const UnitType& type = type_of(target);
    // A transport may have other units with it as long as it is the only ship in its stack. A
    // target of another kind must stand alone.
    const bool transport = type.domain == Domain::Sea && type.capacity > 0;
    if (transport ? stack_total(target, StackSum::Ships) > 1 : !stands_alone(target))
        return false;
    const std::int64_t power = fighting_power(target, type.defence) * (transport && stands_alone(target) ? 2 : 1);
    const std::int64_t theirs = power * terrain_at(units[target].x, units[target].y).defence / 2;
    // The attacker must be at least one and a half times as strong as the target: 150 against 100
    // passes, 149 does not.
    return 2 * fighting_power(d.unit, d.type.attack) >= 3 * theirs;
}

Best<> find_prey(const Decision& d)
{
    Best<> best;
    for (int index = 0; index < game.unit_count; ++index) {
        const Unit& target = units[index];
        if (target.owner == d.owner || !target.seen_by.has(d.owner) || !is_on_map(target.x, target.y) ||
            word_has(d.owner, target.owner, ceasefire_or_peace) ||
            (type_of(index).domain != Domain::Air && !is_easy_prey(d, index)))
            continue;
        // A computer nation's unit counts as twice as far away, so a human's unit at 6 steps is
        // preferred to a similar one of theirs at 4. The two bonuses below are worth one step
        // each.
        const int remoteness = step_distance(d.x, d.y, target.x, target.y) * (is_human(target.owner) ? 1 : 2);
        best.offer_winning_ties(index,
                                (type_of(index).range != 0 ? 1 : 0) + (stands_alone(index) ? 1 : 0) - remoteness);
    }
    return best;
}

/// An aircraft that cannot get home anyway has nothing to lose.
bool can_afford_strike(const Decision& d, Fuel fuel, Point target, int steps)
{
    if (fuel.reach < fuel.way_home)
        return true;
    if (fuel.reach < steps)
        return false;
    if (steps == 1 && fuel.reach - steps >= fuel.way_home)
        return true;
    // Looks for a square to attack from: free of cities and foreign units, and nearer than the
    // target. The fuel must cover the steps to the target and the way home from that square, so a
    // reach of 12 allows 5 steps out and 6 back.
    for (const auto [x, y, direction] : neighbours(target.x, target.y)) {
        const int holder = units_owner_at(x, y);
        if (city_owner_at(x, y) != none || (holder != none && holder != d.owner) ||
            step_distance(d.x, d.y, x, y) >= steps)
            continue;
        if (fuel.reach >= steps + (d.own.exists() ? steps_to_own_city(d.owner, x, y) : 0))
            return true;
    }
    return false;
}

/// The place to be near: the target, or a human's airport close to it that is flying units in or out.
Point point_to_watch(const Decision& d, Point target, int steps)
{
    // The target sets the mark: from 8 steps away it scores -8. An airport 3 steps from the target
    // beats that with -3 or -6, while one 5 steps from it does so only with a weight of 1.
    Best<Point> best{.choice = target, .score = -steps};
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        if (!is_human(city.owner) || !city.flags.has(CityFlag::AirliftUsed))
            continue;
        const bool grievance = word_has(d.owner, city.owner, TreatyFlag::Grievance);
        if (!grievance && at_peace(d.owner, city.owner))
            continue;
        const int weight = grievance || at_war(d.owner, city.owner) ? 1 : 2;
        best.offer({city.x, city.y}, -weight * step_distance(target.x, target.y, city.x, city.y));
    }
    return best.choice;
}

Stage move_to_forward_base(Decision& d, Fuel fuel, Point watched)
{
    Best<Point> base;
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        // Only cities within reach qualify, the one the aircraft stands in included, and the
        // nearest to the watched point is preferred.
        if (city.owner == d.owner && step_distance(d.x, d.y, city.x, city.y) <= fuel.reach)
            base.offer({city.x, city.y}, -step_distance(watched.x, watched.y, city.x, city.y));
    }
    if (base.found)
        return d.go_to(AiTag::ToForwardBase, base.choice.x, base.choice.y);
    return d.in_own_city() ? d.stay(AiTag::Grounded) : fly_home(d);
}

Stage intercept(Decision& d, Fuel fuel)
{
    const Best<> prey = find_prey(d);
    if (!prey.found)
        return d.in_own_city() ? Stage::Undecided : fly_home(d);
    const Point target{units[prey.choice].x, units[prey.choice].y};
    const int steps = step_distance(d.x, d.y, target.x, target.y);
    if (can_afford_strike(d, fuel, target, steps))
        return d.go_to(AiTag::AirStrike, target.x, target.y);
    return move_to_forward_base(d, fuel, point_to_watch(d, target, steps));
}

Best<Point> find_bombing_target(const Decision& d)
{
    const Point raid = scripted_raid_target;
    if (scenario_has(ScenarioFlag::ScriptedComputer) && game.turn == 1 && scenario.special_nation == d.owner &&
        is_on_map(raid.x, raid.y) && has_units(raid.x, raid.y))
        return {.choice = raid, .found = true};

    const int range = steps_left(d);
    Best<Point> best;
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        if (city.owner == d.owner || word_has(d.owner, city.owner, ceasefire_or_peace) ||
            step_distance(d.x, d.y, city.x, city.y) > range || !has_units(city.x, city.y))
            continue;
        // A city of size 8 with 2 units, on the bomber's land mass and with one neighbouring
        // square held, gives 80 - 50 + 40 + 60 = 130. Empty cities were skipped above, so there is
        // a first unit to ask for.
        best.offer_winning_ties({city.x, city.y}, city.size * 10 - 25 * stack_size(first_unit_at(city.x, city.y)) +
                                                      (body_of(city) == d.body ? 40 : 0) +
                                                      60 * neighbours_held_by(city.x, city.y, d.owner));
    }
    return best;
}

Stage bomb(Decision& d)
{
    if (d.type.range == 0 || d.type.is_nuclear())
        return Stage::Undecided;
    if (d.on_goto())
        return turns_flown(d) == 0 && d.enemy_adjacent ? d.keep_order_unless_attacking() : Stage::Undecided;
    const Best<Point> target = find_bombing_target(d);
    if (!target.found)
        return Stage::Undecided;
    set_ai_goto(d.unit, AiTag::Bombing, target.choice.x, target.choice.y);
    return d.enemy_adjacent ? d.keep_order_unless_attacking() : Stage::Finish;
}

int missile_target_value(const Decision& d, int target)
{
    const Point at{units[target].x, units[target].y};
    const TileFlags built = tile_improvements(at.x, at.y);
    int value = type_of(target).cost;
    // In a city or fortress the target's own cost counts, on other squares that of its whole
    // stack. A unit of cost 40, alone in a city beside one square the nation holds, is worth 40 *
    // 2 * 2 = 160.
    if (has_city(built))
        value *= (stands_alone(target) ? 2 : 1) * (neighbours_held_by(at.x, at.y, d.owner) > 0 ? 2 : 1);
    else if (!built.has(TileFlag::Fortress))
        value = stack_total(target, StackSum::Cost);
    if (is_ocean(at.x, at.y))
        value *= 2;
    if (has_fortress(built))
        value *= 2;
    return value + type_of(target).capacity;
}

void spread_missiles(Decision& d)
{
    const int here = stack_total(d.unit, StackSum::Missiles);
    if (here <= 1)
        return;
    const int range = steps_left(d);
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        if (city.owner == d.owner && step_distance(d.x, d.y, city.x, city.y) <= range &&
            stack_total(first_unit_at(city.x, city.y), StackSum::Missiles) < here) {
            d.relocate(city.x, city.y);
            return;
        }
    }
}

Stage fire_missile(Decision& d)
{
    const int range = steps_left(d);
    // The bar starts at four times the missile's own cost, so one of cost 6 is not spent on a
    // target worth 20.
    Best<> best{.score = 4 * d.type.cost};
    for (int index = 0; index < game.unit_count; ++index) {
        const Unit& target = units[index];
        if (target.owner != d.owner && at_war(d.owner, target.owner) && type_of(index).domain != Domain::Air &&
            is_on_map(target.x, target.y) && step_distance(d.x, d.y, target.x, target.y) <= range)
            best.offer_winning_ties(index, missile_target_value(d, index));
    }
    // Centre stands both for no worthwhile target and for no free square beside it. In either case
    // nothing is attacked, and the missile may move to another city instead.
    const int strike = best.found ? close_in_on(d, units[best.choice].x, units[best.choice].y) : Direction::Centre;
    if (strike == Direction::Centre)
        spread_missiles(d);
    return d.step(strike);
}

} // namespace

// Puts the unit on the first free square beside the given one and returns the direction from there
// to the target. The unit has then moved but not yet attacked, so the caller must follow with the
// step. If no square is free, the unit stays where it was.
int close_in_on(Decision& d, int x, int y)
{
    for (const NearSquare square : neighbours(x, y)) {
        if (city_or_unit_owner_at(square.x, square.y) == none) {
            d.relocate(square.x, square.y);
            return opposite_direction(square.index);
        }
    }
    return Direction::Centre;
}

Stage move_air_unit_ai(Decision& d)
{
    if (!d.is_air())
        return Stage::Undecided;
    const Fuel fuel = gauge_fuel(d);
    // Fuel is looked at before the role, for missiles too. Nuclear missiles are kept out of
    // fire_missile() and go on by their role.
    if (must_turn_back(d, fuel)) {
        d.record.ai_tag = AiTag::Refuelling;
        return fly_home(d);
    }
    if (d.type.has(UnitAbility::Missile) && !d.type.is_nuclear())
        return fire_missile(d);
    if (d.role == UnitRole::AirSuperiority)
        return intercept(d, fuel);
    return d.role == UnitRole::Attack ? bomb(d) : Stage::Undecided;
}

} // namespace qor::unit_ai
