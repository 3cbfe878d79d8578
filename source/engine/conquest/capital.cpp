// What becomes of a government whose capital falls.
#include "engine/city/production_change.h"
#include "engine/combat/attack.h"
#include "engine/conquest/conquest.h"
#include "engine/nation/spaceship.h"
#include "engine/outside/question.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/nations/nation_texts.h"
#include "model/nations/spaceship_state.h"
#include "model/units/stacks.h"

namespace qor {
namespace {

// The price in gold of moving the government; it is also the least treasury with which an escape
// is possible.
constexpr int escape_cost = 1000;
constexpr int smallest_refuge = 8;
constexpr int worst_refuge_score = -999;
constexpr int largest_indivisible_realm = 4;
constexpr int large_realm = 12;

// Three points per citizen, less the distance from the old capital, plus four for each unit in the
// stack, then multiplied by defences. A city of size 10 at distance 12 with two units rates 30 -
// 12 + 8 = 26; a flak battery makes that 39, walls 78, a missile shield 234, and lying on another
// body halves it to 117.
int rate_refuge(int index, const City& capital)
{
    const City& city = cities[index];
    const int garrison = stack_size(first_unit_at(city.x, city.y));
    int score = city.size * 3 - real_distance(city.x, city.y, capital.x, capital.y) + 4 * garrison;
    if (city_has_improvement(index, ImprovementId::FlakBattery))
        score = score * 3 / 2;
    if (is_city_walled(index, city.owner))
        score *= 2;
    if (city_has_improvement(index, ImprovementId::MissileShield))
        score *= 3;
    return body_of(city) == body_of(capital) ? score : score / 2;
}

// Only the owner's other cities of at least size 8 and half the capital's size qualify. Returns
// none if there is none; on a tie the lower index stays.
int best_refuge(int capital_index)
{
    const City& capital = cities[capital_index];
    int best = none;
    int best_score = worst_refuge_score;
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        if (index == capital_index || city.owner != capital.owner || city.size < capital.size / 2 ||
            city.size < smallest_refuge)
            continue;
        if (const int score = rate_refuge(index, capital); score > best_score) {
            best = index;
            best_score = score;
        }
    }
    return best;
}

bool chooses_to_escape(int nation, int refuge)
{
    constexpr int pay_and_flee = 1;
    set_string_slot(1, cities[refuge].name);
    set_string_slot(2, nation_adjective(nation));
    number_slots[0] = escape_cost;
    // In a network game a human flees without being asked.
    if (is_human(nation))
        return net_game.active || ask("CANESCAPE", Picture::improvement(ImprovementId::Palace)) == pay_and_flee;
    // A computer nation pays only at Hard or above, and only with a spaceship begun, twelve
    // cities, or 2000 gold, which leaves it at least 1000.
    const bool worth_it = spaceship_started(nation) || nations[nation].city_count >= large_realm ||
                          nations[nation].treasury >= 2 * escape_cost;
    return game.difficulty >= Difficulty::Hard && worth_it;
}

void escape_to(int nation, int refuge)
{
    nations[nation].treasury -= escape_cost;
    set_city_improvement(refuge, ImprovementId::Palace, true);
    tell(net_game.active && viewing_nation == nation ? "ESCAPE2" : "ESCAPE", Picture::city(refuge));
    if (!is_human(nation))
        change_production(refuge, automatic_item);
}

} // namespace

// Returns the city that is to build a new palace, or none. A split that succeeds has already
// seated both halves, so it gives none as well; only a divisible nation that failed to split gets
// a successor here.
int provoke_civil_war(const Conquest& conquest)
{
    const int loser = conquest.loser;
    const int yardstick = is_human(conquest.captor) ? conquest.captor : game.bottom_human_rank;
    const bool divisible = !is_human(loser) && city_has_improvement(conquest.city, ImprovementId::Palace) &&
                           nations[loser].city_count > largest_indivisible_realm &&
                           game.power_rank[loser] > game.power_rank[yardstick];
    if (!divisible || split_nation_in_civil_war(loser))
        return none;
    return central_city_without(loser, conquest.city);
}

void evacuate_capital(const Conquest& conquest, int next_capital)
{
    const int loser = conquest.loser;
    const int refuge = best_refuge(conquest.city);
    // Testing the refuge first matters: chooses_to_escape indexes the city table with it.
    const bool can_escape = nations[loser].treasury >= escape_cost && refuge != none && next_capital == none;
    if (can_escape && chooses_to_escape(loser, refuge)) {
        escape_to(loser, refuge);
        return;
    }
    lose_spaceship(loser);
    if (next_capital != none)
        cities[next_capital].production = improvement_item(ImprovementId::Palace);
}

} // namespace qor
