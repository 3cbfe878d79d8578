/*
 * Works out a nation's score part by part, in a shared record that keeps the breakdown after the
 * total is returned. Each calculation wipes that record first, so it describes the nation computed
 * last. The result is the ordinary total or the reward for outliving all rivals, whichever is
 * higher. In scenarios with objectives a final step replaces the total, and it must run last
 * because it reads the survivor's reward before cancelling it.
 */
#include "engine/nation/score.h"

#include "base/numbers.h"
#include "base/resettable.h"
#include "engine/nation/spaceship.h"
#include "model/cities/city_queries.h"
#include "model/records/tables.h"

#include <algorithm>

namespace qor {

ScoreParts score_parts;

namespace {

const OnReset reset_score{[] { score_parts = {}; }};

void score_cities(int nation, ScoreParts& parts)
{
    for (int index = 0; index < game.city_count; ++index) {
        // A city of size 8 with 3 happy and 2 unhappy citizens counts 9.
        if (const City& city = cities[index]; city.owner == nation)
            parts.citizens += city.size + city.happy - city.unhappy;
    }
    for (const int city : game.wonder_city) {
        if (city >= 0 && cities[city].owner == nation)
            parts.wonders += 20;
    }
}

void score_spaceship(int nation, ScoreParts& parts)
{
    // The statistics must be computed first, as the success figure is read just below.
    compute_spaceship_stats(nation, true);
    const bool arrived = nations[nation].spaceship_flags.has(SpaceshipFlag::ArrivalAnnounced);
    (arrived ? parts.colonists_arrived : parts.colonists_en_route) =
        nations[nation].spaceship_colonists * spaceship_stats.success;
}

int conquest_score(int nation)
{
    if (game.alive_mask.without(barbarians) != NationSet::only(nation))
        return 0;
    const int turn = game.rule_flags.has(RuleFlag::NoRebirth) ? std::max<int>(game.turn, 250) : game.turn;
    // Five opponents beaten by turn 100 give 500 - 200 + 1540 = 1840, or 2300 on a large map.
    // Without rebirth the turn counts as at least 250, which makes 1540 before any change for map
    // size.
    int score = 100 * game.opponents - 2 * turn + 1540;
    if (game.game_flags.has(GameFlag::LargeMap))
        score = score * 5 / 4;
    if (game.game_flags.has(GameFlag::SmallMap))
        score = score * 4 / 5;
    return score;
}

/// 0 is a decisive victory, 4 a decisive defeat.
int objective_level_of(int points)
{
    const auto& [decisive_victory, marginal_victory, marginal_defeat, decisive_defeat] = scenario.objectives;
    if (points >= decisive_victory)
        return 0;
    if (points >= marginal_victory)
        return 1;
    // The decisive defeat is tested before the marginal one, whose condition it would also meet.
    // Points between the two marginal marks give 2.
    if (points <= decisive_defeat)
        return 4;
    return points <= marginal_defeat ? 3 : 2;
}

void score_objectives(int nation, ScoreParts& parts)
{
    const int reference = scenario.special_nation == 0 ? nation : scenario.special_nation;
    for (int city = 0; city < game.city_count; ++city) {
        const int points = city_objective_points(city);
        parts.all_objective_points += points;
        parts.reference_objective_points += cities[city].owner == reference ? points : 0;
        parts.own_objective_points += cities[city].owner == nation ? points : 0;
    }
    parts.objective_level = objective_level_of(parts.reference_objective_points);
    // The level is measured for the reference nation and mirrored for the others: its 1 is their
    // 3.
    const int own_level = reference == nation ? parts.objective_level : 4 - parts.objective_level;
    // 30 points at level 1 make 300 + 750 = 1050, doubled for a sole survivor.
    parts.objectives = (10 * parts.own_objective_points + 250 * (4 - own_level)) * (parts.sole_survivor > 0 ? 2 : 1);
    // Takes the conquest score out of the final maximum, so that the objectives decide.
    parts.sole_survivor = -1;
    parts.total = parts.objectives;
}

} // namespace

int compute_nation_score(int nation)
{
    ScoreParts& parts = score_parts = {};
    score_cities(nation, parts);
    score_spaceship(nation, parts);
    parts.pollution = 10 * (game.pollution_seen - game.polluted_tiles);
    parts.peace = game.turn >= 200 ? clamp(3 * game.peace_turns, 0, 100) : 0;
    parts.future_advances = 5 * nations[nation].future_advances;
    parts.barbarian_level = 25 * game.barbarian_level - 50;
    // Colonists still under way are recorded but not counted, and a negative sum is raised to 0.
    parts.total = std::max(0, parts.citizens + parts.wonders + parts.colonists_arrived + parts.pollution + parts.peace +
                                  parts.future_advances + parts.barbarian_level);
    parts.sole_survivor = conquest_score(nation);
    if (scenario_has(ScenarioFlag::Objectives))
        score_objectives(nation, parts);
    return std::max(parts.total, parts.sole_survivor);
}

} // namespace qor
