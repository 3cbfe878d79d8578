// Which city a diplomat or spy goes to work in.
#include "ai/units/stages.h"
#include "engine/nation/spaceship.h"

#include <optional>

namespace qor::unit_ai {
namespace {

constexpr int mission_score = 100; ///< any foreign city beats waiting in one's own

/// Only a human partner is worth an incident, and outside a space race only one that is well ahead.
bool risks_treaty(const Decision& d, const City& city, bool space_race)
{
    // Tests whether to break a treaty for this city, from the firmest refusals to the finer ones.
    // A city already stolen from is ruled out even in a space race, because that test comes first.
    const int other = city.owner;
    const Nation& theirs = nations[other];
    if (!is_human(other) || city.flags.has(CityFlag::AdvanceStolen))
        return false;
    if (space_race)
        return true;
    if (game.power_rank[other] < game.power_rank[d.owner])
        return false;

    const int their_lead = theirs.advance_count - d.nation.advance_count;
    // A spy skips this test, and so does anyone facing a lead of ten advances or more. The rest
    // are held back by a government beyond Theocracy, a victim below the strongest rank, or an
    // ally who is behind us.
    if (d.record.type != UnitTypeId::Spy && their_lead < 10 &&
        (d.nation.government > Government::Theocracy || game.power_rank[other] < strongest_rank ||
         (allied(d.owner, other) && their_lead < 0)))
        return false;
    return allied(d.owner, other) || theirs.government <= Government::Theocracy ||
           d.nation.body_units[d.body] >= theirs.body_attack[d.body] || d.nation.body_cities[d.body] == 0;
}

/// Diplomats spread out: each favours the third of the cities that goes with its home.
int felt_distance(const Decision& d, int city)
{
    // With home city 4 and target 6 the remainders are 1 and 0, so a distance of 10 is felt as 18.
    // Cities within 3 squares, or 4 when starting on a road, get no such surcharge.
    const int distance = d.distance_to(cities[city]);
    const int close = tile_has(d.x, d.y, TileFlag::Road) ? 4 : 3;
    return d.record.home_city % 3 != city % 3 && distance > close ? distance + 8 : distance;
}

// Scores a city as a destination, or gives nothing when a treaty there is not to be risked. Our
// own cities stay below `mission_score`: one at distance 5 gets 94.
std::optional<int> rate_city(const Decision& d, int index, bool space_race)
{
    const City& city = cities[index];
    const int distance = felt_distance(d, index);
    if (city.owner == d.owner)
        return mission_score - 1 - distance;

    int score = 100;
    if (word_has(d.owner, city.owner, any_treaty)) {
        if (!risks_treaty(d, city, space_race))
            return std::nullopt;
        score /= 2;
    }
    score += at_war(d.owner, city.owner) ? 100 : get_attitude(d.owner, city.owner);
    // At war and 9 squares off, (100 + 100) / 10 makes 120 in the end. Under a treaty worth
    // risking, with an attitude of 60, it is (50 + 60) / 10 and so 111.
    score /= distance + 1;
    if (city.flags.has(CityFlag::AdvanceStolen)) {
        const bool far_behind = d.nation.advance_count + 6 < nations[city.owner].advance_count;
        // A city that has already lost an advance is worth half, or a quarter when its owner is
        // more than six advances ahead.
        score = space_race ? 1 : score / (far_behind ? 4 : 2);
    }
    return mission_score + score;
}

bool is_on_hostile_mission(const Decision& d)
{
    if (!d.on_goto() || !d.target_on_map())
        return false;
    const int other = city_owner_at(d.record.goto_x, d.record.goto_y);
    return other != none && other != d.owner && !word_has(d.owner, other, any_treaty);
}

} // namespace

Stage send_diplomat(Decision& d)
{
    if (d.role != UnitRole::Diplomacy)
        return Stage::Undecided;
    // This comes before the test for sea, so that a diplomat on its way to a hostile city keeps
    // its target while aboard.
    if (is_on_hostile_mission(d))
        return d.keep_order_unless_attacking();
    if (d.at_sea())
        return Stage::Neighbours;

    const bool space_race = should_build_spaceship(d.owner);
    Best<> best;
    for (int city = 0; city < game.city_count; ++city) {
        if (body_of(cities[city]) != d.body)
            continue;
        if (const std::optional<int> score = rate_city(d, city, space_race))
            best.offer(city, *score);
    }
    if (!best.found)
        return d.on_goto() ? Stage::Finish : d.disband();

    const City& target = cities[best.choice];
    // A journey under way is not redirected to one of our own cities, only to a foreign one.
    if (!d.on_goto() || target.owner != d.owner)
        set_ai_goto(d.unit, AiTag::ToMission, target.x, target.y);
    return d.keep_order_unless_attacking();
}

} // namespace qor::unit_ai
