/*
 * Gathers the facts by which a city's next item is chosen: mood, food, trade, surroundings, what
 * other cities build, the nation's forces and how well the city is guarded. The constructor runs a
 * fixed chain of helpers, each filling fields of the same CitySituation, and later helpers read
 * what earlier ones left there. Most of it only reads the global tables, but one step may improve
 * a square near a stagnant computer city. Once built, the object is a snapshot: its counts do not
 * follow later changes to cities or units.
 */
#include "ai/production/city_situation.h"

#include "engine/nation/spaceship.h"
#include "engine/units/vision.h"
#include "model/cities/production_item.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/character.h"
#include "model/units/adjacency.h"
#include "model/units/stacks.h"
#include "model/units/terrain_work.h"
#include "model/units/unit_queries.h"

#include <algorithm>
#include <optional>

namespace qor {
namespace {

/// With this many shields in a wonder, a city is loath to give it up.
constexpr int wonder_commitment = 40;

// The map test comes first, so that no land body is looked up for a square off the map.
bool lies_on_body(int x, int y, int body)
{
    return is_on_map(x, y) && land_body_at(x, y) == body;
}

bool is_on_war_footing(const CitySituation& s)
{
    if (s.posture == ContinentPolicy::Attack || s.posture == ContinentPolicy::Defend)
        return true;
    if (s.body_is_full() && game.game_flags.has(GameFlag::GangUpOnHuman))
        return true;
    // Cities on this land mass that humans hold and that last belonged to this nation. An
    // aggression of 0 bears one such loss and goes to war footing at the second; at -1 a single
    // loss is enough.
    int lost_to_humans = 0;
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        if (city.previous_owner == s.owner && city.owner != s.owner && is_human(city.owner) &&
            lies_on_body(city.x, city.y, s.body))
            ++lost_to_humans;
    }
    return lost_to_humans > s.aggression + 1;
}

bool has_war_elsewhere(const CitySituation& s)
{
    // The full-body test sits in the loop condition, so a land mass with room left gives false
    // without looking at any nation.
    for (int other = first_nation; other < nation_slots && s.body_is_full(); ++other) {
        if (at_war(s.owner, other) && nations[other].body_cities[s.body] == 0)
            return true;
    }
    return false;
}

void take_stock_of_city(CitySituation& s)
{
    s.space_interest = (space_race_open() ? 1 : 0) + (should_build_spaceship(s.owner) ? 1 : 0);
    // What is left after citizens and settlers have eaten. With 20 food, 8 citizens at 2 each and
    // one settler at 1, that is 3; a shortfall is negative.
    s.food_surplus = s.calc.food - s.size * cosmic.food_per_citizen - s.calc.settlers * s.calc.settler_food;
    // Gross and net shields added together: 20 shields with 5 in upkeep give 35. Thresholds
    // compared with this number are therefore on a doubled scale.
    s.production_strength = 2 * s.calc.shields - s.calc.shield_upkeep;
    s.net_trade = s.calc.trade - s.calc.corruption;
    // A city that has been on edge for long is treated as if already in disorder. Only an exact
    // balance of happy and unhappy counts as on edge; otherwise the default, Calm, stays.
    if (s.in_disorder() || s.on_edge_for_long())
        s.unrest = Unrest::Disorder;
    else if (s.calc.unhappy == s.calc.happy)
        s.unrest = Unrest::OnEdge;

    s.deep_in_wonder = is_wonder_item(s.city.production) && s.city.shield_box >= wonder_commitment;
    for (int wonder = 0; wonder < wonder_count; ++wonder) {
        s.city_wonders += wonder_city(wonder) == s.index ? 1 : 0;
        s.nation_wonders += s.has_wonder(wonder) ? 1 : 0;
    }
    // The search leaves its distance in the global nearest_city_distance, which must be read
    // before another search overwrites it.
    nearest_city(s.city.x, s.city.y, s.owner, with_port);
    s.dockyard_distance = nearest_city_distance;
}

void scan_radius(CitySituation& s)
{
    for (const auto [x, y, tile] : city_surroundings(s.city.x, s.city.y)) {
        // Three worked and five idle ocean squares give 3 * 4 + 5 = 17, enough to bring the wharf
        // and the rig to their best base score.
        if (is_ocean(x, y))
            s.ocean += is_tile_worked(s.index, tile) ? 4 : 1;
        // The stack is counted only if its first unit is foreign too, and the test for none keeps
        // the index valid.
        if (const int holder = units_owner_at(x, y); holder >= 0 && holder != s.owner) {
            const int first = first_unit_at(x, y);
            if (first != none && units[first].owner != s.owner)
                s.foreign_units += stack_total(first, StackSum::Units);
        }
        if (has_farmland(tile_improvements(x, y)))
            ++s.farmland;
    }
}

// Each match replaces the one before, so the last suitable square wins, unless plains with a
// special resource turn up, which end the search at once. Squares already irrigated, or whose
// terrain has an irrigation_result of 0 or more, are passed over.
std::optional<Point> square_to_irrigate(const CitySituation& s)
{
    std::optional<Point> found;
    for (const auto [x, y, tile] : city_surroundings(s.city.x, s.city.y)) {
        if (ai_terrain_work(s.owner, x, y) != TerrainWork::Irrigate || tile_has(x, y, TileFlag::Irrigation) ||
            terrain_rules[tile_terrain(x, y)].irrigation_result >= 0)
            continue;
        found = Point{x, y};
        if (tile_terrain(x, y) == Terrain::Plains && special_resource_at(x, y) != 0)
            break;
    }
    return found;
}

/// A computer city that has stopped growing, with no settler to help it, is given a field where no human looks.
void grant_free_irrigation(CitySituation& s)
{
    if (s.food_surplus != 0 || s.human || s.city.flags.has(CityFlag::SettlerNearby) || s.calc.settlers != 0)
        return;
    const std::optional<Point> field = square_to_irrigate(s);
    // Only the one chosen square is tested for human eyes; if it is seen, no second choice is
    // tried.
    if (!field || seen_by_a_human(field->x, field->y))
        return;
    set_tile_improvements(field->x, field->y, TileFlag::Irrigation, true);
    if (!has_river(field->x, field->y))
        set_tile_improvements(field->x, field->y, TileFlag::Road, true);
    // calc is a copy made before the square changed, so the gain is entered by hand.
    // wish_for_settler reads the surplus later and needs the new value.
    ++s.food_surplus;
}

void count_city_on_body(CitySituation& s, int index)
{
    CityCensus& census = s.others;
    const City& other = cities[index];
    census.barracks += city_has_improvement(index, ImprovementId::Barracks) ? 1 : 0;
    census.barracks += other.production == improvement_item(ImprovementId::Barracks) ? 1 : 0;
    // Unlike barracks, airports and dockyards count only when finished.
    census.airports += city_has_improvement(index, ImprovementId::Airport) ? 1 : 0;
    census.dockyards += city_has_improvement(index, ImprovementId::Dockyard) ? 1 : 0;
    if (is_unit_item(other.production))
        ++census.building[other.production];
    if (!is_wonder_item(other.production))
        return;
    ++census.wonder_projects;
    NationSet& builders = census.wonder_builders[wonder_of_item(other.production)];
    // Strictly more shields are needed: a city with an equal total leaves this nation's place
    // clear.
    if (other.shield_total > s.city.shield_total)
        builders.set(s.owner);
    if (other.shield_box >= s.shield_cost(improvement_of_item(other.production)))
        builders.set(barbarians);
}

void count_own_city(CitySituation& s, int index)
{
    CityCensus& census = s.others;
    const City& other = cities[index];
    // This stands before the test for the city itself, because rate_palace needs this city's own
    // palace in the count. Everything after that test is about the other cities only.
    if (city_has_improvement(index, ImprovementId::Palace) ||
        other.production == improvement_item(ImprovementId::Palace)) {
        ++census.palaces;
        census.largest_capital = std::max<int>(census.largest_capital, other.size);
    }
    if (index == s.index)
        return;
    if (other.production == s.city.production) {
        ++census.same_item;
        if (other.shield_total > s.city.shield_total)
            ++census.same_item_faster;
    }
    if (is_ship_part_item(other.production))
        ++census.own_ship_parts;
    if (lies_on_body(other.x, other.y, s.body))
        count_city_on_body(s, index);
}

void count_foreign_city(CitySituation& s, const City& other)
{
    CityCensus& census = s.others;
    if (other.production == s.city.production)
        ++census.same_item_abroad;
    if (is_wonder_item(other.production))
        census.wonder_builders[wonder_of_item(other.production)].set(other.owner);
    if (is_human(other.owner) && is_ship_part_item(other.production))
        ++census.human_ship_parts;
}

void count_cities(CitySituation& s)
{
    // The wonder's four must be set before the loop, which adds the real barracks to it.
    s.others.barracks = s.has_wonder(WonderId::Veterans) ? 4 : 0;
    for (int index = 0; index < game.city_count; ++index) {
        if (cities[index].owner == s.owner)
            count_own_city(s, index);
        else
            count_foreign_city(s, cities[index]);
    }
}

void count_forces(CitySituation& s)
{
    for (int index = 0; index < game.unit_count; ++index) {
        const Unit& unit = units[index];
        if (unit.owner != s.owner)
            continue;
        ++s.forces.units;
        const bool settler = unit_types[unit.type].role == UnitRole::Settle;
        // The tallies overlap: a worker counted here is counted again below, as homeless or by its
        // type on this land mass.
        if (settler && unit.flags.has(UnitFlag::Worker))
            ++s.forces.workers;
        if (settler && unit.home() == none)
            ++s.forces.homeless_settlers;
        else if (lies_on_body(unit.x, unit.y, s.body))
            ++s.forces.on_body[unit.type];
    }
}

// With no other city of the nation the result stays at no_distance, the starting value of the
// minimum.
int steps_to_nearest_own_city(const CitySituation& s)
{
    int least = no_distance;
    for (int index = 0; index < game.city_count; ++index) {
        if (index != s.index && cities[index].owner == s.owner)
            least = std::min(least, step_distance(s.city.x, s.city.y, cities[index].x, cities[index].y));
    }
    return least;
}

// Any one of the first tests rules a settler out. After that each reason adds one: a city of size
// 8 under a senate, with food to spare, not set to attack and 10 steps from its nearest sister,
// gives 2.
int wish_for_settler(const CitySituation& s)
{
    if (!s.city.flags.has(CityFlag::WantsSettlerWork) || s.city.flags.has(CityFlag::SettlerNearby) ||
        s.foreign_units != 0 || s.calc.settlers != 0 || s.posture == ContinentPolicy::Defend || s.size <= 2)
        return 0;
    const bool remote = steps_to_nearest_own_city(s) > 8;
    const bool thriving =
        s.size > 6 && has_senate(s.nation) && s.food_surplus > 0 && s.posture != ContinentPolicy::Attack;
    return (remote ? 1 : 0) + (thriving ? 1 : 0);
}

int count_posts_to_man(const CitySituation& s)
{
    int posts = 0;
    for (const AiGoal& goal : s.nation.ai_secondary_goals) {
        if (goal.kind == UnitRole::Defend && lies_on_body(goal.x, goal.y, s.body))
            ++posts;
    }
    // Half as many again in war, rounded down: 5 posts become 7, but 1 stays 1.
    return s.war_footing ? posts + posts / 2 : posts;
}

// One defender for every so many citizens, and one more if the nation is wary. A plain city of
// size 9 with no foreign units beside it wants 9 / 4 = 2, or 3 when wary. The divisor never falls
// below 2, which is a capital with foreign units next to it.
int defenders_wanted(const CitySituation& s)
{
    const bool capital = s.has(ImprovementId::Palace);
    int citizens_each = foreign_units_adjacent_same_kind(s.city.x, s.city.y, s.owner) ? 3 : 4;
    if (capital)
        --citizens_each;
    else if (s.posture == ContinentPolicy::Expand)
        ++citizens_each;
    const bool wary = s.war_footing || !s.nation.body_flags[s.body].empty();
    const int wanted = (wary ? 1 : 0) + s.size / citizens_each;
    if (!capital)
        return wanted;
    // A capital has a minimum that grows with the nation: 4 guards from 12 cities, 3 from 8, and
    // below that 2 or 1 by the capital's own size.
    const int palace_guard = s.nation.city_count > 11 ? 4 : s.nation.city_count > 7 ? 3 : s.size > 3 ? 2 : 1;
    return std::max(wanted, palace_guard);
}

void judge_defence(CitySituation& s)
{
    const int stack = first_unit_at(s.city.x, s.city.y);
    s.navy = count_stack_role(stack, UnitRole::NavalCombat) + count_stack_role(stack, UnitRole::SeaTransport) / 2;
    const int defenders = count_defenders(s.city);
    // An empty city is undefended and urgent even when defenders_wanted would ask for none, as for
    // a calm city of size 3. Otherwise one defender where three are wanted is urgent, while two
    // are merely short.
    if (defenders == 0) {
        s.need = DefenceNeed::Undefended;
        s.urgent = true;
    } else if (const int wanted = defenders_wanted(s); defenders < wanted) {
        s.need = DefenceNeed::Short;
        s.urgent = defenders + 1 < wanted;
    }
}

} // namespace

// Members are initialised in the order of their declaration, and each builds on earlier ones:
// index gives city, city gives owner, owner gives nation, and nation with body gives posture. Keep
// that order in the header.
CitySituation::CitySituation(int city_index)
    : index(city_index), city(cities[index]), owner(city.owner), nation(nations[owner]),
      top_human(nations[game.top_human_rank]), human(is_human(owner)), body(body_of(city)),
      posture(nation.body_policy[body]), aggression(trait_of(nation, Trait::Aggression)),
      expansion(trait_of(nation, Trait::Expansion)), civility(trait_of(nation, Trait::Civility)), size(city.size),
      calc(city_calc)
{
    // The order matters. The guard counts read war_footing, the irrigation step needs the food
    // surplus, and the settler wish needs both that surplus and the foreign units found by
    // scan_radius.
    war_footing = is_on_war_footing(*this);
    war_elsewhere = has_war_elsewhere(*this);
    take_stock_of_city(*this);
    scan_radius(*this);
    grant_free_irrigation(*this);
    count_cities(*this);
    count_forces(*this);
    settler_wish = wish_for_settler(*this);
    posts_to_man = count_posts_to_man(*this);
    judge_defence(*this);
}

// Takes any city, not just the one in the situation, because can_spare_troops asks it about
// possible sources of an airlift.
int count_defenders(const City& city)
{
    return count_stack_role(first_unit_at(city.x, city.y), UnitRole::Defend);
}

} // namespace qor
