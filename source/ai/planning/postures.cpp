/*
 * Sets a nation's policy for each land mass by weighing who else is there. survey_body gathers
 * armies, cities and treaty relations into an Occupants record, and posture_on turns that record
 * into attack, defend, expand or full. choose_postures stores the result and has computer cities
 * choose their production again where the policy changed. It relies on the unit and city tallies
 * per land mass, so both censuses must run before it.
 */
#include "ai/planning/planning_steps.h"
#include "engine/city/production_change.h"
#include "model/map/bodies.h"
#include "model/nations/advances.h"
#include "model/nations/character.h"
#include "model/nations/treaties.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"

#include <utility>

namespace qor {
namespace {

/// Who is on one land mass, as one nation sees it.
struct Occupants {
    // Set for an enemy that is a match for the nation where the nation has cities to lose. It
    // leads to a defensive posture, even when there is prey as well.
    bool threat = false;
    // Set for an enemy that is outmatched, or present where the nation has no city of its own.
    bool prey = false;
    bool strong_peaceful = false; ///< a human with a treaty and the stronger army
    int units = 0;                ///< an ally's count twice, and so do its cities
    int cities = 0;
    BodyFlags flags;
};

void weigh_army(int nation, int other, int body, Occupants& occupants)
{
    const Nation& us = nations[nation];
    const Nation& them = nations[other];
    const TreatyFlags word = treaty(nation, other);
    if (other != nation && (wants_war(nation, other) || word.has(TreatyFlag::WarIntent))) {
        // One advantage is enough, either our attack over their units or our units over their
        // attack. Against 4 units with attack 9, our attack of 5 makes them outmatched even if we
        // have only 3 units.
        const bool outmatched =
            them.body_units[body] < us.body_attack[body] || them.body_attack[body] < us.body_units[body];
        if (outmatched || us.body_cities[body] == 0)
            occupants.prey = true;
        else
            occupants.threat = true;
    }
    // Half of the nation's attack counts toward its defence. With 6 units and attack 8 it reaches
    // 10, so a human partner with attack 12 is the stronger.
    if (is_human(other) && word.has_any({TreatyFlag::Ceasefire, TreatyFlag::Peace}) &&
        us.body_units[body] + us.body_attack[body] / 2 < them.body_attack[body])
        occupants.strong_peaceful = true;
}

Occupants survey_body(int nation, int body)
{
    // Barbarian cities are prey from the outset.
    Occupants occupants{.prey = nations[barbarians].body_cities[body] > 0};
    for (int other = first_nation; other < nation_slots; ++other) {
        const int army = nations[other].body_units[body];
        const int towns = nations[other].body_cities[body];
        if (army != 0) {
            // An army without a city is ignored when its attack is at most a quarter of ours:
            // against our 20, anything up to 5. It then adds neither units nor flags.
            const bool stragglers =
                towns == 0 && nations[nation].body_attack[body] / 4 >= nations[other].body_attack[body];
            if (stragglers)
                continue;
            weigh_army(nation, other, body, occupants);
        }
        const bool ally = other != nation && allied(nation, other);
        occupants.units += ally ? 2 * army : army;
        occupants.cities += ally ? 2 * towns : towns;
        // The nation and its allies add to the counts but set no flags, so the flags describe
        // outsiders only.
        if (other == nation || ally)
            continue;
        const bool peace = at_peace(nation, other);
        if (towns != 0)
            occupants.flags.set(peace ? BodyFlag::PeacefulCities : BodyFlag::HostileCities);
        if (army != 0)
            occupants.flags.set(peace ? BodyFlag::PeacefulUnits : BodyFlag::HostileUnits);
    }
    return occupants;
}

/// The plains and grassland that a nation reckons on for each city.
int sites_per_city(const Nation& nation, int body)
{
    int sites = 6;
    const int leader = game.nation_by_rank[strongest_rank];
    if (is_human(leader) && nations[leader].city_count > 4 && game.turn > 150)
        ++sites;
    if (game.game_flags.has(GameFlag::LargeMap))
        ++sites;
    // A land mass without any flags has no outsiders worth noting, so an expansive nation reckons
    // on more room there.
    if (nation.body_flags[body].empty())
        sites += trait_of(nation, Trait::Expansion) + 1;
    return sites;
}

bool is_crowded(int nation, int body, const Occupants& occupants)
{
    // Until the nation knows Cartography no land mass counts as crowded, and a peaceful one gets
    // the Expand policy.
    if (!knows_advance(nation, AdvanceId::Cartography))
        return false;
    const Nation& us = nations[nation];
    // The survey normally counts the nation itself once already, so its own cities weigh double,
    // as an ally's do. With 3 own cities, no others and 6 sites per city, fewer than 6 * (3 + 3) +
    // 2 = 38 sites is crowded.
    return map_bodies[body].land_tiles < 2 * (us.body_units[body] + occupants.units) ||
           map_bodies[body].site_count < sites_per_city(us, body) * (us.body_cities[body] + occupants.cities) + 2;
}

ContinentPolicy posture_on(int nation, int body, const Occupants& occupants)
{
    const Nation& us = nations[nation];
    const bool absent = us.body_units[body] == 0 && us.body_cities[body] == 0;
    const bool only_friendly_armies =
        occupants.flags.has(BodyFlag::PeacefulUnits) && !occupants.flags.has(BodyFlag::HostileUnits);
    // The nation has nothing here, so it would have to come from outside. The case is settled
    // before any threat is considered, unless the only armies present are peaceful ones.
    if (absent && !only_friendly_armies)
        return ContinentPolicy::Attack;
    if (occupants.threat || occupants.strong_peaceful)
        return ContinentPolicy::Defend;
    if (occupants.prey)
        return ContinentPolicy::Attack;
    return is_crowded(nation, body, occupants) ? ContinentPolicy::Full : ContinentPolicy::Expand;
}

bool at_war_with_a_nation(int nation)
{
    for (int other = first_nation; other < nation_slots; ++other) {
        if (at_war(nation, other))
            return true;
    }
    return false;
}

} // namespace

void choose_postures(int nation)
{
    Nation& us = nations[nation];
    // The loop below covers neither body 0 nor the overflow body, so both get their default here.
    us.body_policy[0] = us.body_policy[overflow_body] = ContinentPolicy::Expand;
    us.flags.set(NationFlag::AtWar, at_war_with_a_nation(nation));

    int mainland_cities = 0;
    for (int body = 1; body < overflow_body; ++body) {
        const Occupants occupants = survey_body(nation, body);
        // These flags have to be in place before posture_on runs, because sites_per_city asks
        // whether the land mass has any.
        us.body_flags[body].set(occupants.flags);
        const ContinentPolicy posture = posture_on(nation, body, occupants);
        if (occupants.threat)
            us.body_flags[body].set(BodyFlag::Threat);
        // The new policy is stored first and the old one compared afterwards, so production is
        // chosen again under the new policy. A human player's cities are left alone.
        if (std::exchange(us.body_policy[body], posture) != posture && !is_human(nation))
            rechoose_nation_production(nation, body);
        mainland_cities += us.body_cities[body];
    }

    // The overflow body turns to Full once it holds at least as many of the nation's cities as all
    // the numbered land masses together.
    const int islet_cities = us.body_cities[overflow_body];
    if (islet_cities > 0 && islet_cities >= mainland_cities)
        us.body_policy[overflow_body] = ContinentPolicy::Full;
}

} // namespace qor
