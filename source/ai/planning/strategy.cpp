#include "ai/planning/strategy.h"

#include "ai/planning/planning_steps.h"
#include "base/numbers.h"
#include "engine/nation/government.h"
#include "engine/nation/nation_lifecycle.h"
#include "model/nations/goals.h"
#include "model/records/tables.h"

namespace qor {
namespace {

constexpr int turns_between_government_reviews = 8;

void review_the_state(int nation, int settlers)
{
    if (settlers == 0 && nations[nation].city_count == 0)
        check_nation_destroyed(nation, barbarians);
    if ((nation + game.turn) % turns_between_government_reviews == 0)
        choose_ai_government(nation, false);
}

/// A transport's claim on a port lapses unless it was renewed since the last planning.
void age_port_claims(int nation)
{
    for (int index = 0; index < game.city_count; ++index) {
        City& city = cities[index];
        if (city.owner != nation)
            continue;
        if (!city.flags.has(CityFlag::PortClaimedRecently))
            city.flags.clear(CityFlag::PortClaimed);
        city.flags.clear(CityFlag::PortClaimedRecently);
    }
}

} // namespace

void plan_nation_strategy(int nation)
{
    if (!is_human(nation))
        stage_paratroopers(nation);
    count_working_wonders(nation);
    const int settlers = take_unit_census(nation);
    take_city_census(nation);
    choose_postures(nation);

    if (nation != barbarians) {
        if (!is_human(nation))
            review_the_state(nation, settlers);
        assign_goals(nation);
    }
    age_port_claims(nation);
    age_ai_goals(nation);
}

int continent_score(int nation, int body)
{
    // The first five cities count three each, the next five two, and five more one.
    const int count = nations[nation].body_cities[body];
    return 3 * clamp(count, 0, 5) + 2 * clamp(count - 5, 0, 5) + clamp(count - 10, 0, 5);
}

} // namespace qor
