/*
 * Scores the wonders a city could build and enters them in its ranking, where low scores win.
 * rank_wonders() first asks whether the city may think of wonders at all, then drops those it
 * cannot build or should pass over. Each remaining wonder gets two numbers: a merit, which is
 * satiety less appeal with some adjustments, and a final score derived from it by season, city
 * strength and work already done. Merit decides between wonders, the final score between a wonder
 * and other items. Only the ranking is changed.
 */
#include "ai/production/candidates.h"
#include "base/numbers.h"
#include "engine/turn/loop_state.h"
#include "model/nations/buildable.h"

namespace qor {
namespace {

int one_if(bool condition)
{
    return condition ? 1 : 0;
}

int leading_nation()
{
    return game.nation_by_rank[strongest_rank];
}

// Which wonders are in the running.

bool can_afford_wonders(const CitySituation& s)
{
    // With civility 1 the nation first wants 3 cities on this land mass. Falling short matters
    // only if the body has flags set or the whole nation is short of cities as well.
    const int cities_first = 4 - s.civility;
    const bool too_few_cities = s.cities_on_body() < cities_first &&
                                (!s.nation.body_flags[s.body].empty() || s.nation.city_count < cities_first);
    return !s.body_is_threatened() && s.size >= 3 && !s.on_edge_for_long() && !too_few_cities;
}

/// A city does not switch wonders in the middle of a race with a human, nor when its project is as good as done.
bool is_tied_to_its_wonder(const CitySituation& s)
{
    const int current = wonder_of_item(s.city.production);
    const NationSet builders = s.others.wonder_builders[current];
    const bool racing = builders.has_any(game.human_mask) && game.wonder_city[current] == wonder_not_built &&
                        s.city.shield_box >= s.shield_cost(wonder_improvement(current)) / 2;
    return racing || builders.has(barbarians);
}

bool a_human_builds(int wonder)
{
    for (int index = 0; index < game.city_count; ++index) {
        if (cities[index].production == wonder_item(wonder) && is_human(cities[index].owner))
            return true;
    }
    return false;
}

/// The bomb would mostly help a weaker human who can also deliver it.
bool would_gain_by_nuclear_weapons(const CitySituation& s)
{
    return s.knows(AdvanceId::Rockets) && !any_human([&](int human) {
               return knows_advance(human, AdvanceId::Rockets) &&
                      nations[human].military_strength < s.nation.military_strength;
           });
}

bool is_passed_over(const CitySituation& s, int wonder)
{
    if (s.deep_in_wonder && s.city.production != wonder_item(wonder) && is_tied_to_its_wonder(s))
        return true;
    const bool lenient = game.difficulty <= Difficulty::Easy;
    const int prerequisite = improvements[wonder_improvement(wonder)].prereq;
    if (lenient && prerequisite >= 0 && !known_by_a_human(prerequisite))
        return true;
    // This returns before the last test, so the bomb is exempt from both of its bans: neither a
    // human at work on it in an easy game nor a lead in rockets rules it out.
    if (wonder == WonderId::NuclearWeapons)
        return !would_gain_by_nuclear_weapons(s);
    // With rockets ahead of every human, a nation starts no other wonder. In a game without humans that is for good.
    return (lenient && a_human_builds(wonder)) ||
           (s.knows(AdvanceId::Rockets) && !known_by_a_human(AdvanceId::Rockets));
}

// What each wonder is worth to the nation.

int appeal_of_shared_advances(const CitySituation& s)
{
    int appeal = 0;
    for (int other = first_nation; other < nation_slots; ++other) {
        // A human 7 advances ahead adds 3, one 2 ahead adds 1 and one behind takes 1 off. A
        // computer nation that is behind changes nothing.
        const int their_lead = nations[other].advance_count - s.nation.advance_count;
        if (their_lead < 0)
            appeal -= one_if(is_human(other));
        else
            appeal += is_human(other) && their_lead > 5 ? 3 : 1;
    }
    return appeal;
}

int appeal_of_embassies(const CitySituation& s)
{
    int appeal = 0;
    for (int other = first_nation; other < nation_slots; ++other) {
        const TreatyFlags word = treaty(s.owner, other);
        if (is_human(other))
            appeal += one_if(word.has(TreatyFlag::Alliance)) +
                      one_if(word.has_any({TreatyFlag::Ceasefire, TreatyFlag::Peace}));
    }
    return appeal;
}

int count_ships(const Nation& nation)
{
    int ships = 0;
    for (int type = 0; type < unit_type_slots; ++type) {
        if (unit_types[type].domain == Domain::Sea)
            ships += nation.units_alive[type];
    }
    return ships;
}

/// It is built to keep it from a leading human.
int appeal_of_reputation(const CitySituation& s)
{
    if (!is_human(leading_nation()))
        return 0;
    const Nation& leader = nations[leading_nation()];
    const int appeal = leader.reputation > 3 ? 2 : 1;
    // Under a human leader the result runs from 1 to 4. A leader with up to 7 cities gives at most
    // 2; beyond that, the nation ranked just below adds 2 and the others add 1.
    if (leader.city_count <= 7)
        return appeal;
    return appeal + (game.power_rank[s.owner] == strongest_rank - 1 ? 2 : 1);
}

int appeal_of_police(const CitySituation& s)
{
    const int government = s.nation.government;
    return 1 + one_if(s.aggression >= 0 && s.expansion >= 0 && s.civility >= 0) +
           one_if(s.nation.government_score[Government::Republic] > 0) + one_if(government >= Government::Republic) +
           one_if(government == Government::Democracy);
}

int appeal_of_nuclear_weapons(const CitySituation& s)
{
    const int leader = leading_nation();
    return one_if(is_human(leader)) + one_if(!knows_advance(leader, AdvanceId::Rockets)) + s.aggression -
           2 * s.civility;
}

/// Taken off the wonder's score.
int appeal_of(const CitySituation& s, int wonder)
{
    using namespace WonderId;
    const int capital = one_if(s.has(ImprovementId::Palace));
    const int city_count = s.nation.city_count;
    const int citizens_here = s.nation.body_city_size[s.body];
    const UnitTypeTally& alive = s.nation.units_alive;
    // clang-format off
    switch (wonder) {
    case Storehouses:      return 3 * s.civility + 2;
    case Delight:          return city_count / 3 + 1;
    case CityTrade:        return capital + one_if(s.has(ImprovementId::Market)) + s.size / 3;
    case SafeSeas:         return (alive[UnitTypeId::Galley] + alive[UnitTypeId::Carrack] + 2) / 4;
    case SharedAdvances:   return appeal_of_shared_advances(s);
    // The appeal fades as the game goes on: 12 cities give 3 - 2 = 1 on turn 50 but 3 - 4 = -1 on
    // turn 100, which raises the wonder's score.
    case DoubleShrines:    return city_count / 4 - game.turn / 25;
    case Walls:            return 2 * s.civility;
    case Veterans:         return 3 * s.aggression + s.expansion - 2 * s.civility + 1;
    case CityShields:      return clamp(2 * s.calc.shields / 3, 0, 3);
    case Embassies:        return appeal_of_embassies(s);
    case Minsters:
    case FreeUpkeep:       return city_count / 4;
    case CityScience:      return s.net_trade / 8 + 1 + capital;
    case FastShips:        return (count_ships(s.nation) + 3) / 4;
    case CityContent:      return s.size / 5;
    case UnitUpgrades:     return 4;
    case Contentment:      return citizens_here / 16 + capital;
    case ScienceBuildings: return s.size / 6 + capital;
    case TwoAdvances:      return 3;
    case AnyGovernment:    return s.knows(AdvanceId::Collectivism) ? 1 : 2;
    case Reputation:       return appeal_of_reputation(s);
    case Police:           return appeal_of_police(s);
    case Power:            return citizens_here / 20;
    case NuclearWeapons:   return appeal_of_nuclear_weapons(s);
    case Peacekeeping:     return s.civility - 2 * s.aggression + one_if(game.power_rank[s.owner] == strongest_rank);
    case SpaceProgramme:   return 3 * s.civility - 2 * s.aggression;
    case Laboratories:     return 2 * s.civility + 2;
    case Cure:             return s.aggression + 2;
    default:               return 0;
    }
    // clang-format on
}

// The score.

int wonders_of_same_epoch(const Nation& nation, int wonder)
{
    return nation.wonders_by_group[wonder / wonders_per_group];
}

/// The more wonders a nation has, above all compared with the humans, the less it wants another.
int satiety(const CitySituation& s, int wonder)
{
    const int owned = wonders_of_same_epoch(s.nation, wonder);
    // Treasure lowers this part of the score, but not below 1. With 1 wonder in the city, 4 in the
    // nation and 600 in the treasury it is 1 + 4 + 8 - 3 = 10.
    int score = std::max(s.city_wonders + s.nation_wonders + 8 - s.nation.treasury / 200, 1) + owned;
    if (owned > human_wonder_min[wonder / wonders_per_group])
        score += 2;
    if (owned < wonders_of_same_epoch(nations[game.bottom_human_rank], wonder))
        --score;
    return score;
}

/// The score by which wonders are compared with each other.
Score merit_score(const CitySituation& s, int wonder)
{
    Score score = satiety(s, wonder) - appeal_of(s, wonder);
    if (is_wonder_obsolete(wonder))
        score = 3 * score + 50 * game.difficulty;

    score += 5 * s.others.wonder_projects;
    if ((s.others.wonder_projects == 0 || s.deep_in_wonder) && wonders_of_same_epoch(s.nation, wonder) == 0)
        score -= 2;
    score += s.posture == ContinentPolicy::Defend ? s.foreign_units + 1 : s.foreign_units / 2;

    // A wonder that another city of the nation is building gets twice the score, with one added so
    // that a score of 0 becomes worse as well.
    if (s.city.production != wonder_item(wonder))
        return s.others.wonder_builders[wonder].has(s.owner) ? 2 * score + 1 : score;
    if (s.others.same_item_abroad > 0)
        score /= 2;
    // A score of 4 with same_item_faster at 2 gives 3 * 4 + 2 = 14. The added term makes faster
    // rivals count even when the score is 0.
    return (s.others.same_item_faster + 1) * score + s.others.same_item_faster;
}

void favour_work_in_hand(const CitySituation& s, int total_shields, Rating& rating)
{
    const int projects = s.others.wonder_projects;
    const int box = s.city.shield_box;
    // This has to look at the season before the next step changes it, or the discount would no
    // longer depend on the wonder's own season.
    if (projects == 0 && is_in_season(s, rating.season))
        rating.score /= 2;
    // Enough work frees the project from its season: of 400 shields, 300 in the box will do, or
    // 200 with fewer than three other projects.
    if (projects == 0 || box >= 3 * total_shields / 4 || (box >= total_shields / 2 && projects < 3))
        rating.season = Season::Always;
}

void favour_strong_cities(const CitySituation& s, Rating& rating)
{
    const int strength = s.production_strength;
    const int strongest = s.nation.best_city_production;
    // Half the strength of the best city or less is weak: 5 against 10 is, 6 against 11 is not. A
    // city deep in a wonder escapes the penalty.
    const bool weak = strongest / 2 >= strength || (s.human && strength != strongest && strength < 6);
    if (weak && !s.deep_in_wonder)
        rating.score *= 2;
    if (strength == strongest)
        rating.score -= rating.score / 3;
}

/// The score by which a wonder is compared with everything else.
int final_score(const CitySituation& s, int wonder, Score merit)
{
    const int total_shields = s.shield_cost(wonder_improvement(wonder)) + 1;
    const bool head_start = s.deep_in_wonder && !is_wonder_obsolete(wonder);
    Rating rating{merit, s.body_is_full() || wonder == WonderId::UnitUpgrades ? Season::Always : Season::Peace};
    if (head_start && !s.urgent)
        favour_work_in_hand(s, total_shields, rating);
    favour_strong_cities(s, rating);

    Score score = with_barracks_bias(s, weighted(s, rating));
    if (s.has(ImprovementId::Palace)) {
        // In the capital a score of 60 becomes 40, and then 20 if the city has no wonder yet or
        // the nation has none of this epoch.
        score -= score / 3;
        if (s.city_wonders == 0 || wonders_of_same_epoch(s.nation, wonder) == 0)
            score /= 2;
    }
    // With a head start, the shields in the box reduce three quarters of the score, and the whole
    // is then cut to a third. A score of 80 with 300 of 400 shields done gives (60 * 100 / 400 +
    // 20) / 3 = 11.
    if (s.city.flags.has(CityFlag::WonderCompleted))
        score *= 3;
    else if (head_start)
        score = ((3 * score / 4) * (total_shields - s.city.shield_box) / total_shields + score / 4) / 3;
    return finished(score);
}

} // namespace

void rank_wonders(const CitySituation& s, Ranking& best)
{
    if (!s.deep_in_wonder && !can_afford_wonders(s))
        return;
    Score best_merit = 0;
    for (int wonder = 0; wonder < wonder_count; ++wonder) {
        if (!can_build_improvement(s.owner, s.index, wonder_improvement(wonder)) || is_passed_over(s, wonder))
            continue;
        const Score merit = merit_score(s, wonder);
        const Candidate candidate{wonder_item(wonder), final_score(s, wonder, merit)};
        // Until a wonder leads, each must beat the leader by its final score. yield_to() tells
        // whether it did, and only then does its merit become the one to beat.
        if (!is_wonder_item(best.overall.item)) {
            if (best.overall.yield_to(candidate))
                best_merit = merit;
            best.domestic.yield_to(candidate);
        } else if (merit < best_merit) {
            best_merit = merit;
            // The new wonder takes the better of the two scores, so a change between wonders does
            // not weaken their place against other items. Merit 7 with score 55 replaces merit 10
            // with score 40 and is entered with 40.
            best.overall = {candidate.item, std::min(best.overall.score, candidate.score)};
            best.domestic = {candidate.item, std::min(best.domestic.score, candidate.score)};
        }
    }
}

} // namespace qor
