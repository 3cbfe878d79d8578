/*
 * Carries out two chores on the city that a CitySituation describes. One removes buildings made
 * needless by a wonder and pays the nation for them; the other brings in a unit by air from the
 * first city that can spare one, with human fighters given a chance to stop it. Both take the
 * situation as const yet change the global tables, so counts already taken in it, such as the need
 * for defenders, stay as they were.
 */
#include "ai/production/housekeeping.h"

#include "ai/production/city_situation.h"
#include "base/random.h"
#include "engine/outside/question.h"
#include "engine/units/unit_lifecycle.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/text/substitution.h"
#include "model/units/adjacency.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

struct StandIn {
    int wonder;
    int building;
};

constexpr std::array<StandIn, 4> stand_ins{{
    {WonderId::Storehouses, ImprovementId::Storehouse},
    {WonderId::Laboratories, ImprovementId::Laboratory},
    {WonderId::Police, ImprovementId::Police},
    {WonderId::Minsters, ImprovementId::Minster},
}};

// The flag covers both ends: airlift sets it on the sender and the receiver, so neither can take
// part in another while it is set.
bool has_free_airport(int city)
{
    return city_has_improvement(city, ImprovementId::Airport) && !cities[city].flags.has(CityFlag::AirliftUsed);
}

bool can_spare_troops(const CitySituation& s, int index)
{
    const City& source = cities[index];
    if (index == s.index || source.owner != s.owner || !has_free_airport(index) ||
        foreign_units_adjacent(source.x, source.y, s.owner))
        return false;
    const int body = tile_body(source.x, source.y);
    const ContinentPolicy posture = s.nation.body_policy[body];
    // On the same land mass help comes only to an undefended city. From another one it comes only
    // if the posture there differs.
    if (body == s.body ? s.need != DefenceNeed::Undefended : posture == s.posture)
        return false;
    // A city asked for a defender must have two, so that one stays behind.
    if (s.posture == ContinentPolicy::Defend && count_defenders(source) <= 1)
        return false;
    return stack_total(first_unit_at(source.x, source.y), StackSum::Units) >=
           (posture == ContinentPolicy::Full ? 2 : 3);
}

int first_unit_of_role(const City& city, int role)
{
    for (const int unit : units_at(city.x, city.y)) {
        if (type_of(unit).role == role)
            return unit;
    }
    return none;
}

// Moves are counted in road steps, so dividing by the multiplier gives squares. Being within that
// reach of either end of the flight is enough.
bool can_intercept(int index, const City& from, const City& to)
{
    const Unit& fighter = units[index];
    if (unit_types[fighter.type].role != UnitRole::AirSuperiority || !is_human(fighter.owner) ||
        !at_war(fighter.owner, to.owner))
        return false;
    const int reach = move_allowance(index) / cosmic.road_multiplier;
    return step_distance(fighter.x, fighter.y, to.x, to.y) <= reach ||
           step_distance(fighter.x, fighter.y, from.x, from.y) <= reach;
}

void run_the_gauntlet(int passenger, const City& from, const City& to)
{
    bool sighted = false;
    bool shot_down = false;
    // Every fighter in reach gets one draw until one hits. A veteran draws from the smaller range
    // and so hits more often.
    for (int fighter = 0; fighter < game.unit_count && !shot_down; ++fighter) {
        if (!can_intercept(fighter, from, to))
            continue;
        sighted = true;
        shot_down = random_range(0, units[fighter].flags.has(UnitFlag::Veteran) ? 3 : 5) == 0;
    }
    // The passenger goes only after the loop, which walks the same unit table by index.
    if (shot_down)
        delete_unit(passenger);
    set_string_slot(0, to.name.view());
    if (sighted)
        tell(shot_down ? "WESHOT" : "WESAW");
}

void airlift(const CitySituation& s, City& source)
{
    const int passenger = first_unit_of_role(source, s.posture_role());
    // Tested before the flags are set, so a source without a suitable unit uses up neither
    // airport.
    if (passenger == none)
        return;
    cities[s.index].flags.set(CityFlag::AirliftUsed);
    source.flags.set(CityFlag::AirliftUsed);
    end_unit_moves(passenger);
    move_unit_to(passenger, s.city.x, s.city.y);
    // Must come last, since the passenger may no longer exist afterwards.
    run_the_gauntlet(passenger, source, s.city);
}

} // namespace

void sell_redundant_buildings(const CitySituation& s)
{
    for (const auto [wonder, building] : stand_ins) {
        if (s.has_wonder(wonder) && s.has(building)) {
            set_city_improvement(s.index, building, false);
            // The full shield cost is paid back: a cost of 6 at a box factor of 10 brings 60.
            nations[s.owner].treasury += s.shield_cost(building);
        }
    }
}

void call_for_airlift(const CitySituation& s)
{
    if (!has_free_airport(s.index) || s.owner != game.moving_nation || net_game.active || s.body_is_full() ||
        s.posture == ContinentPolicy::Expand)
        return;
    for (int source = 0; source < game.city_count; ++source) {
        // The first source that qualifies ends the search, whether or not airlift finds a unit of
        // the right role there.
        if (can_spare_troops(s, source)) {
            airlift(s, cities[source]);
            return;
        }
    }
}

} // namespace qor
