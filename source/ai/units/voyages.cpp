// Where a ship without a destination sails next.
#include "ai/units/ships.h"
#include "ai/units/unit_loop.h"
#include "base/random.h"
#include "model/map/bodies.h"

namespace qor::unit_ai {
namespace {

// Gives a ship a destination and leaves it in the unit's record as a go-to. `choose_destination`
// tries its rules from the most urgent to the most speculative and stops once one of them has set
// an order. Most rules score cities and hand the best one to `sail_to`; the last two pick random
// squares and look for empty land, with `goto_next_to_target` finding the water beside it.
// `Unit::aux` links two of the rules, as `seize_empty_city` sets the rhythm from which `invade`
// takes its share of the cities. `send_transports_to_city` stands apart and redirects ships to a
// city that has fallen empty.
constexpr int relief_range = 24;
constexpr int longest_landfall = 23; ///< steps

// Where the nearest city wins, its score is minus its distance.

void sail_to(Decision& d, char tag, const Best<>& city)
{
    // When no city was found the order stays untouched, and that is how `choose_destination` knows
    // to try the next rule.
    if (city.found)
        set_ai_goto(d.unit, tag, cities[city.choice].x, cities[city.choice].y);
}

bool is_overseas(const Decision& d, const City& city)
{
    // At sea every city counts as overseas; in port, only those on another land mass.
    return d.at_sea() || body_of(city) != d.body;
}

bool carries_troops(const Cargo& cargo)
{
    return cargo.has(UnitRole::Attack) || cargo.has(UnitRole::Defend);
}

/// A human one if there is one.
int main_ally(int nation)
{
    int first = none;
    for (int other = first_nation; other < nation_slots; ++other) {
        if (other == nation || !allied(nation, other))
            continue;
        // A human ally is returned at once, while the first computer ally is only remembered until
        // all nations have been looked at. The result is `none` without an ally.
        if (is_human(other))
            return other;
        if (first == none)
            first = other;
    }
    return first;
}

bool human_ally_is_at_war(int nation, int enemy)
{
    for (int other = first_nation; other < nation_slots; ++other) {
        if (is_human(other) && allied(nation, other) && at_war(other, enemy))
            return true;
    }
    return false;
}

/// A city whose guns have been firing out to sea seems twice as far.
int with_coastal_guns(const City& city, int distance)
{
    return city.flags.has(CityFlag::CoastalDefenceUsed) ? 2 * distance : distance;
}

void relieve_own_city(Decision& d, const Cargo& cargo)
{
    if (!d.is_transport() || !carries_troops(cargo))
        return;
    // The starting score is a limit: a city must come out nearer than 24 after the reductions
    // below. An empty one 40 away counts as 20 and qualifies, while a garrisoned one at 30 that
    // asks for no defender does not.
    Best<> best{.score = -relief_range};
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        // Only cities on land masses with the Defend policy are relieved, and the ship must be
        // able to reach the city itself.
        if (city.owner != d.owner || d.nation.body_policy[body_of(city)] != ContinentPolicy::Defend ||
            !can_sail_to_city(d, index))
            continue;
        int distance = d.distance_to(city);
        if (!has_units(city.x, city.y))
            distance /= 2;
        else if (ai_goal_priority(d.owner, city.x, city.y, UnitRole::Defend) != 0)
            distance -= distance / 3;
        best.offer(index, -distance);
    }
    sail_to(d, AiTag::Relieving, best);
}

void seize_empty_city(Decision& d, const Cargo& cargo)
{
    if (!carries_troops(cargo))
        return;
    Best<> best;
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        if (city.owner == d.owner || !at_war(d.owner, city.owner) || has_units(city.x, city.y) ||
            !can_sail_to_city(d, index))
            continue;
        // The ally's share is taken before the guns are counted: 30 becomes 15 beside a human ally
        // at war with the owner, and 30 again if the city's guns have been used.
        const int distance = d.distance_to(city) / (human_ally_is_at_war(d.owner, city.owner) ? 2 : 1);
        best.offer(index, -with_coastal_guns(city, distance));
    }
    // The rhythm is the city's number modulo 8, so city 13 gives 5. If this ship later falls back
    // on `invade`, its share of the cities includes that one.
    if (best.found)
        set_rhythm(d.record, best.choice);
    sail_to(d, AiTag::ToEmptyCity, best);
}

void invade(Decision& d, const Cargo& cargo)
{
    const int strongest = game.nation_by_rank[strongest_rank];
    // Settlers without attackers do not invade. Nor does anyone while the strongest nation is a
    // human other than the ship's owner.
    if ((cargo.has(UnitRole::Settle) && !cargo.has(UnitRole::Attack)) || (is_human(strongest) && strongest != d.owner))
        return;
    const int ally = main_ally(d.owner);
    Best<> best;
    // Each ship looks at one city in eight: with a rhythm of 3 these are 3, 11, 19 and so on. The
    // remainder is needed because `aux` may hold the complement of a port's number instead: port
    // 10 is stored as 245, which gives 5.
    for (int index = d.record.aux % rhythm_period; index < game.city_count; index += rhythm_period) {
        const City& city = cities[index];
        const TreatyFlags word = treaty(d.owner, city.owner);
        // A peace partner is spared unless WarIntent is set, as `resent_intruder` may do. The test
        // is for the land mass and not the city, so inland cities are targets too, to be reached
        // on foot.
        if (city.owner == d.owner || word.has(TreatyFlag::Alliance) ||
            (word.has(TreatyFlag::Peace) && !word.has(TreatyFlag::WarIntent)) || !is_overseas(d, city) ||
            !can_sail_to_land(d, body_of(city)))
            continue;
        // The reductions add up. A city 80 away whose owner is at war with the ally and has the
        // Aggressor flag, and which is empty in wartime, counts as 80, 40, 20 and at last 10.
        int distance = d.distance_to(city);
        if (ally != none && at_war(ally, city.owner))
            distance /= 2;
        if (word.has(TreatyFlag::Aggressor))
            distance /= 2;
        if (word.has(TreatyFlag::War) && !has_units(city.x, city.y))
            distance /= 2;
        best.offer(index, -with_coastal_guns(city, distance));
    }
    sail_to(d, AiTag::ToEnemyCity, best);
}

int market_value(const Decision& d, const City& home, const City& city)
{
    // The value grows with the distance from the caravans' home, so the adjustments below work on
    // that distance. They use whole numbers: 48 becomes 24 for one's own city, 32 for an enemy's
    // and 64 for an ally's.
    int distance = real_distance(home.x, home.y, city.x, city.y);
    if (city.owner == d.owner)
        distance /= 2;
    if (at_war(d.owner, city.owner))
        distance -= distance / 3;
    if (allied(d.owner, city.owner))
        distance += distance / 3;
    if (is_human(city.owner) && game.power_rank[city.owner] == strongest_rank && nations[city.owner].city_count > 4)
        distance /= 2;
    // The ship's own distance reduces the value in steps of 8 squares, and the 1 prevents a
    // division by zero. For a distance of 48, a base trade of 10 and a ship 16 away, the value is
    // 480 / 3 = 160.
    return distance * city.base_trade / (d.distance_to(city) / 8 + 1);
}

void carry_trade(Decision& d, const Cargo& cargo)
{
    if (!d.is_transport() || !cargo.has(UnitRole::Trade))
        return;
    const City& home = cities[caravan_home(d, d.x, d.y)];
    Best<> best;
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        // The nation's own city must be reachable by ship, but for a foreign one it is enough to
        // reach its land, where the caravans go ashore.
        if (is_overseas(d, city) &&
            (city.owner == d.owner ? can_sail_to_city(d, index) : can_sail_to_land(d, body_of(city))))
            best.offer(index, market_value(d, home, city));
    }
    sail_to(d, AiTag::ToTradeCity, best);
}

void visit_colony(Decision& d, const Cargo& cargo)
{
    Best<> best;
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        if (city.owner != d.owner || !is_overseas(d, city))
            continue;
        const ContinentPolicy policy = d.nation.body_policy[body_of(city)];
        const int distance = d.distance_to(city);
        // A policy has the number of the role that serves it.
        if (distance > 7 && policy != ContinentPolicy::Full && can_sail_to_city(d, index))
            best.offer(index, cargo.has(static_cast<int>(policy)) ? -distance : -2 * distance);
    }
    sail_to(d, AiTag::ToOverseasCity, best);
}

bool is_new_land(const Decision& d, int body)
{
    // The test for `none` must come first, as the number is then used as an index.
    return body != none && d.nation.body_cities[body] == 0 && can_sail_to_land(d, body);
}

void seek_continent(Decision& d, const Cargo&)
{
    if (!d.is_transport())
        return;
    Point target{d.record.goto_x, d.record.goto_y};
    // A ship already tagged as voyaging keeps the target in its record, which outlives the order.
    // Any other ship draws one random square per call, and if that is no use the next rule takes
    // over.
    if (d.record.ai_tag != AiTag::Voyaging) {
        target.y = random_range(0, world_map.height - 1);
        // The row is drawn first because the column is snapped to a tile that exists in that row.
        target.x = snap_to_tile(random_range(0, world_map.width - 1), target.y).x;
    }
    const int body = is_on_map(target.x, target.y) ? land_body_at(target.x, target.y) : none;
    // Only masses with a number of their own, below `overflow_body`, are considered, and they need
    // at least 17 city sites.
    if (body > 0 && body < overflow_body && map_bodies[body].site_count > 16 && body != land_body_at(d.x, d.y) &&
        is_new_land(d, body))
        goto_next_to_target(d.unit, AiTag::Voyaging, target.x, target.y);
}

void seek_landfall(Decision& d, const Cargo&)
{
    Best<Point> furthest;
    // One square is tried for each distance from 2 to 23, each in a new random direction. The
    // score is the distance, so the furthest new land wins. Only the column wraps round; a row
    // beyond the edge fails the map test.
    for (int steps = 2; steps <= longest_landfall; ++steps) {
        const Point offset = direction_offsets[random_range(0, direction_count - 1)];
        const Point square{wrap_x(d.x + steps * offset.x), d.y + steps * offset.y};
        if (is_on_map(square.x, square.y) && is_inner_row(square.y) && is_new_land(d, land_body_at(square.x, square.y)))
            furthest.offer(square, steps);
    }
    if (furthest.found)
        goto_next_to_target(d.unit, AiTag::ToLandfall, furthest.choice.x, furthest.choice.y);
}

bool touches_open_land(NearSquare water, int body)
{
    for (const auto [x, y, direction] : neighbours(water.x, water.y)) {
        // City squares do not count, so the ship is not sent to water whose only contact with the
        // land is a city.
        if (land_body_at(x, y) == body && city_owner_at(x, y) == none)
            return true;
    }
    return false;
}

} // namespace

void choose_destination(Decision& d, const Cargo& cargo)
{
    for (const auto rule :
         {relieve_own_city, seize_empty_city, invade, carry_trade, visit_colony, seek_continent, seek_landfall}) {
        // Checked before every rule, so a ship that already has a go-to keeps it, and the first
        // rule to set one ends the search.
        if (d.on_goto())
            return;
        rule(d, cargo);
    }
}

void goto_next_to_target(int unit, char tag, int x, int y)
{
    const int water = tile_body(units[unit].x, units[unit].y);
    for (const NearSquare square : city_surroundings(x, y)) {
        // The water must be the body the ship is on now. The first square that fits is taken, in
        // the order of `city_surroundings`, and not the one nearest to the ship.
        if (is_ocean(square.x, square.y) && tile_body(square.x, square.y) == water &&
            touches_open_land(square, tile_body(x, y))) {
            set_ai_goto(unit, tag, square.x, square.y);
            return;
        }
    }
    // Without such a square the ship heads for the target itself.
    set_ai_goto(unit, tag, x, y);
}

} // namespace qor::unit_ai

namespace qor {

// `city` must be a valid index. A ship that qualifies loses any go-to it had but keeps its tag, so
// rules that read the tag still see the old intention.
void send_transports_to_city(int city)
{
    const City& prize = cities[city];
    for (int unit = 0; unit < game.unit_count; ++unit) {
        const Unit& ship = units[unit];
        // Only computer transports are called, and none that belongs to the city's owner or is at
        // peace with it.
        if (type_of(unit).role != UnitRole::SeaTransport || ship.owner == barbarians || ship.owner == prize.owner ||
            is_human(ship.owner) || at_peace(ship.owner, prize.owner))
            continue;
        // Squares against move points: the call carries about three turns' sailing.
        if (!unit_ai::stands_alone(unit) && is_on_map(ship.x, ship.y) && is_ocean(ship.x, ship.y) &&
            real_distance(ship.x, ship.y, prize.x, prize.y) < move_allowance(unit))
            set_ai_goto(unit, ship.ai_tag, prize.x, prize.y);
    }
}

} // namespace qor
