/*
 * Counts a nation's units, cities and wonders into its record, and on the way marks units and
 * cities and posts goals for garrisons and attacks. The unit census has to run before the city
 * census: it clears the city totals that the city census then adds up, and it reads the old
 * `body_cities` before that is counted anew. Within the unit census a first pass renews marks and
 * places homeless settlers, and a second tallies everything and hands out the remaining work. The
 * wonder count depends on neither.
 */
#include "ai/planning/planning_steps.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/nations/character.h"
#include "model/nations/goals.h"
#include "model/nations/treaties.h"
#include "model/nations/wonders.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/units/adjacency.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

#include <algorithm>

namespace qor {
namespace {

/// How far from a city a worker counts as tending it.
constexpr int worker_reach = 4;
/// Until difficulty times turn passes this, the computer ignores human cities that it has not found.
constexpr int fair_play_limit = 200;

/// -1 at sea and off the map.
int land_body_under(int x, int y)
{
    // The map test comes first so that land_body_at is not asked about a square off the map.
    return is_on_map(x, y) ? land_body_at(x, y) : none;
}

/// The tallies keep their saved widths.
template <typename Tally>
void add_to(Tally& tally, int amount)
{
    tally = static_cast<Tally>(tally + amount);
}

// Serves for a single call of take(), because the settler and work counters start at zero with the
// object and are not reset by it.
class UnitCensus {
public:
    explicit UnitCensus(int slot) : slot_(slot), nation_(nations[slot]) {}

    int take()
    {
        clear_tallies();
        count_work_goals();
        // This pass must finish before the next one: homeless settlers take their places on each
        // land mass and mark the cities they tend before supported settlers compete for what is
        // left.
        for (int index = 0; index < game.unit_count; ++index) {
            if (units[index].owner == slot_)
                renew_marks(units[index]);
        }
        for (int index = 0; index < game.unit_count; ++index) {
            if (units[index].owner == slot_)
                count_own_unit(index);
            else
                note_wounded_enemy(index);
        }
        return settlers_;
    }

private:
    /// `body_cities` stays: the settlers' quota goes by last turn's count.
    void clear_tallies()
    {
        nation_.body_units = nation_.body_attack = {};
        nation_.body_city_size = nation_.body_unit_marks = {};
        // Only the explored mark outlives a census.
        for (BodyFlags& flags : nation_.body_flags)
            flags = flags & BodyFlag::Explored;
        // The city figures are zeroed here but filled by take_city_census, so they stay at zero
        // until it has run.
        nation_.military_count = nation_.city_count = nation_.ship_count = nation_.total_city_size = 0;
        nation_.military_strength = 0;
        nation_.attack_strength = 0;
        nation_.units_alive = nation_.units_in_production = {};
    }

    // Tallies open work on each land mass, which later caps the number of workers there.
    void count_work_goals()
    {
        for (const AiGoal& goal : nation_.ai_goals) {
            if (goal.kind != GoalKind::Worker || goal.priority <= 0)
                continue;
            if (const int body = land_body_under(goal.x, goal.y); body >= 0)
                ++work_goals_[body];
        }
    }

    void renew_marks(Unit& unit)
    {
        unit.flags.clear({UnitFlag::GotoReached, UnitFlag::Defensive, UnitFlag::Worker});
        if (unit_types[unit.type].role != UnitRole::Settle)
            return;
        // A human's settlers are all marked, whatever the quota says.
        if (is_human(slot_))
            unit.flags.set(UnitFlag::Worker);
        if (unit.home() == none)
            count_homeless_settler(unit);
    }

    void count_homeless_settler(Unit& settler)
    {
        ++settlers_;
        const int body = land_body_under(settler.x, settler.y);
        if (body < 0)
            return;
        settler.flags.set(UnitFlag::Worker);
        ++body_settlers_[body];
        // nearest_city leaves its distance in `nearest_city_distance`, so the test must follow
        // directly, before another search.
        const int city = nearest_city(settler.x, settler.y);
        if (city != none && nearest_city_distance < worker_reach && cities[city].owner == slot_)
            cities[city].flags.set(CityFlag::SettlerNearby);
    }

    void count_own_unit(int index)
    {
        Unit& unit = units[index];
        const UnitType& type = unit_types[unit.type];
        ++nation_.units_alive[unit.type];
        // Nuclear units appear in `units_alive` alone and add nothing to strength or to the
        // military count.
        if (type.is_nuclear())
            return;
        // Read before renew_orders, which may replace the orders.
        if (unit.orders == UnitOrder::Fortify || unit.orders == UnitOrder::Fortified)
            unit.flags.set(UnitFlag::Defensive);
        renew_orders(index);

        const int body = land_body_under(unit.x, unit.y);
        if (type.role < UnitRole::Settle) {
            ++nation_.military_count;
            if (body >= 0)
                ++nation_.body_units[body];
        } else if (type.role == UnitRole::Trade && unit.home() != none) {
            cities[unit.home()].flags.set(CityFlag::SupportsCaravan);
            if (body >= 0)
                ++nation_.body_unit_marks[body];
        } else if (type.role == UnitRole::Settle && unit.home() != none) {
            // Homeless settlers were counted in the first pass, so this branch takes only those
            // with a home and none is counted twice.
            ++settlers_;
            if (body < 0)
                return;
            employ_settler(unit, body);
        }

        if (type.domain == Domain::Sea)
            ++nation_.ship_count;
        // A unit with attack 4 and defence 2 adds 4 here, 6 to military strength and 4 to the
        // attack on its land mass. menace_on later weighs that last sum against the number of
        // military units in `body_units`.
        add_to(nation_.attack_strength, type.attack);
        add_to(nation_.military_strength, type.attack + type.defence);
        if (body >= 0)
            add_to(nation_.body_attack[body], type.attack);
    }

    /// Passengers sleep; a computer's other units wake, and hold still beside an enemy.
    void renew_orders(int index) const
    {
        Unit& unit = units[index];
        // A land unit on an ocean square is a passenger. This part applies to human nations too,
        // the waking below does not.
        if (!is_on_map(unit.x, unit.y) || (unit_types[unit.type].domain == Domain::Land && is_ocean(unit.x, unit.y))) {
            set_unit_sentry(index);
            return;
        }
        if (is_human(slot_))
            return;
        if (unit.orders == UnitOrder::Sentry || unit.orders >= UnitOrder::ComputerIdle) {
            const bool faces_enemy = foreign_units_adjacent_same_kind(unit.x, unit.y, slot_);
            unit.orders = faces_enemy ? UnitOrder::ComputerIdle : UnitOrder::None;
        }
    }

    /// How many of the settlers on a land mass with cities should work the land.
    int worker_quota(const Unit& settler, int body) const
    {
        // The freer the government, the fewer cities it takes to justify a worker: 4 below
        // Monarchy, 3 without a senate, 2 with one.
        const int cities_per_worker = nation_.government < Government::Monarchy ? 4 : !has_senate(nation_) ? 3 : 2;
        const int expansion = trait_of(nation_, Trait::Expansion);
        // With 4 cities per worker and an expansion trait of 0, three cities give (2 + 3 - 1) / 4
        // = 1 worker and seven give 2. A trait of 1 delays each step by one city.
        int quota = (cities_per_worker / 2 - expansion + nation_.body_cities[body] - 1) / cities_per_worker;
        if (settler.type == UnitTypeId::Engineers)
            ++quota;
        // Without open work on the land mass nobody is employed, not even Engineers with their
        // extra place.
        return std::min(quota, work_goals_[body]);
    }

    void employ_settler(Unit& settler, int body)
    {
        ++body_settlers_[body];
        // The count includes homeless settlers and this one, so places go in unit order until the
        // quota is full.
        if (nation_.body_cities[body] > 0 && body_settlers_[body] <= worker_quota(settler, body))
            settler.flags.set(UnitFlag::Worker);
        if (!settler.flags.has(UnitFlag::Worker))
            return;

        City& home = cities[settler.home()];
        if (home.flags.has(CityFlag::SettlerNearby) && !is_human(slot_)) {
            // One worker is enough for a city.
            --body_settlers_[body];
            settler.flags.clear(UnitFlag::Worker);
        } else if (real_distance(settler.x, settler.y, home.x, home.y) <= worker_reach) {
            home.flags.set(CityFlag::SettlerNearby);
        }
    }

    void note_wounded_enemy(int index) const
    {
        const Unit& unit = units[index];
        if (!game.rule_flags.has(RuleFlag::HitPointCombat) || !unit.seen_by.has(slot_) || !is_on_map(unit.x, unit.y))
            return;
        // A ceasefire or peace protects the wounded from becoming a goal.
        if (treaty(slot_, unit.owner).has_any({TreatyFlag::Ceasefire, TreatyFlag::Peace}))
            return;
        // Half is rounded down: a unit with 30 full points becomes a goal at 15 or fewer.
        if (hit_points_left(index) <= full_hit_points(index) / 2)
            add_ai_goal(slot_, unit.x, unit.y, is_ocean(unit.x, unit.y) ? UnitRole::NavalCombat : UnitRole::Attack, 1);
    }

    const int slot_;
    Nation& nation_;
    int settlers_ = 0;
    // Settlers holding a place on each land mass: the homeless first, then the supported ones as
    // they are met.
    PerBody<int> body_settlers_{};
    PerBody<int> work_goals_{};
};

bool stands_empty(const City& city)
{
    return first_unit_at(city.x, city.y) == none;
}

void count_own_city(const City& city)
{
    Nation& nation = nations[city.owner];
    ++nation.city_count;
    add_to(nation.total_city_size, city.size);
    // Production may also be something other than a unit, which has no place in this table.
    if (is_unit_item(city.production))
        ++nation.units_in_production[city.production];
    // No map test is needed, as take_city_census has already skipped cities off the map.
    if (const int body = land_body_at(city.x, city.y); body >= 0) {
        add_to(nation.body_city_size[body], city.size);
        ++nation.body_cities[body];
    }
    if (stands_empty(city))
        add_ai_goal(city.owner, city.x, city.y, UnitRole::Defend, 5);
}

void eye_foreign_city(int nation, int index)
{
    const City& city = cities[index];
    // At a difficulty value of 2 this lasts through turn 100.
    if (game.difficulty * game.turn <= fair_play_limit && is_human(city.owner) && !city.known_by.has(nation))
        return;
    const TreatyFlags word = treaty(nation, city.owner);
    const bool coveted =
        wants_war(nation, city.owner) || (word.has(TreatyFlag::WarIntent) && !word.has(TreatyFlag::Alliance));
    // Leaves out a third of the coveted cities each turn, in rotation: city 4 is passed over on
    // turns 2, 5 and 8.
    if (coveted && (game.turn + index) % 3 != 0)
        add_ai_goal(nation, city.x, city.y, UnitRole::Attack,
                    city_has_improvement(index, ImprovementId::Walls) ? 2 : 4);
    // An empty city without any treaty attracts both goals, even if it is not coveted, and in
    // addition to the goal above if it is.
    if (stands_empty(city) && !word.has_any(any_treaty)) {
        add_ai_goal(nation, city.x, city.y, UnitRole::Defend, 2);
        add_ai_goal(nation, city.x, city.y, UnitRole::Attack, 3);
    }
}

} // namespace

void count_working_wonders(int nation)
{
    nations[nation].wonders_by_group = {};
    for (int wonder = 0; wonder < wonder_count; ++wonder) {
        if (nation_has_wonder(nation, wonder))
            ++nations[nation].wonders_by_group[wonder / wonders_per_group];
    }
}

int take_unit_census(int nation)
{
    return UnitCensus(nation).take();
}

void take_city_census(int nation)
{
    nations[nation].body_cities = {};
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        // A city off the map is left out of every tally, `city_count` included.
        if (!is_on_map(city.x, city.y))
            continue;
        if (city.owner == nation)
            count_own_city(city);
        else
            eye_foreign_city(nation, index);
    }
}

} // namespace qor
