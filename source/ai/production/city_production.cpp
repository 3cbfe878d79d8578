/*
 * Decides what a city builds next. After the city is recalculated, a young computer nation without
 * units gets a defender and barbarians get a raider; for the rest, improvements, wonders,
 * diplomats, caravans and military units are ranked into one Ranking. final_choice then weighs the
 * winner against work in progress and the player's automation flags. The order of ranking matters,
 * as the player's list replaces earlier results and shuts out some later ones.
 */
#include "ai/production/city_production.h"

#include "ai/production/candidates.h"
#include "ai/production/city_prefs.h"
#include "ai/production/housekeeping.h"
#include "ai/unit_succession.h"
#include "model/nations/buildable.h"

namespace qor {
namespace {

/// A nation with this many military units builds no more units of any kind.
constexpr int max_army = 512;
/// Rather than build anything that scores worse, an automatic city hands the choice back to the player.
constexpr int worst_automatic_score = 500;

/// For a young computer nation that has no unit at all; otherwise `none`.
int first_defender(const CitySituation& s)
{
    if (s.human || s.forces.units != 0 || s.nation.government >= Government::Monarchy)
        return none;
    // The search runs from the end of the unit table, so the last buildable defender wins.
    for (int type = unit_type_slots - 1; type >= 0; --type) {
        if (unit_types[type].role == UnitRole::Defend && !unit_types[type].has(UnitAbility::Paradrop) &&
            can_build_unit(s.owner, s.index, type))
            return type;
    }
    return none;
}

/// Barbarians keep building one kind of raider, until the world has plainly moved on.
int barbarian_item(int item)
{
    // Anything up to Settlers in the item order is no raider, so production starts over with one
    // that depends on whether any nation knows Dynamite.
    if (item <= UnitTypeId::Settlers)
        return game.known_by[AdvanceId::Dynamite].empty() ? UnitTypeId::Swordsmen : UnitTypeId::Knights;
    const int successor = successor_type(item);
    if (successor == none || game.difficulty == Difficulty::Easiest)
        return item;
    const NationSet modern = game.known_by[unit_types[item].obsolete_by];
    // Two nations must know the advance that makes the raider obsolete. One of them has to be
    // human, unless the difficulty is Harder or above.
    const bool widespread =
        modern.count() >= 2 && (modern.has_any(game.human_mask) || game.difficulty >= Difficulty::Harder);
    return widespread ? successor : item;
}

/// True when the player's own list names something for the city.
bool follow_players_list(const CitySituation& s, Ranking& best)
{
    if (!s.human)
        return false;
    for (const int improvement : city_prefs.autobuild) {
        if (!s.has(improvement) && can_build_improvement(s.owner, s.index, improvement)) {
            // Only the items are replaced. The scores from the ranking of improvements stay, and
            // automatic_choice still measures them against its limit.
            best.overall.item = best.domestic.item = improvement_item(improvement);
            return true;
        }
    }
    return false;
}

Ranking rank_candidates(const CitySituation& s)
{
    Ranking best;
    rank_improvements(s, best);
    // This has to follow the ranking of improvements, whose result it overwrites. A listed item
    // also keeps wonders, diplomats and caravans out of the contest.
    const bool listed = follow_players_list(s, best);
    if (!listed)
        rank_wonders(s, best);

    // At the cap no unit of any kind is ranked, so a city with nothing else to build turns its
    // shields into gold.
    if (s.nation.military_count >= max_army) {
        if (best.overall.item == no_item)
            best.overall.item = improvement_item(ImprovementId::ShieldsToGold);
        return best;
    }
    if (!listed)
        rank_diplomats_and_caravans(s, best);
    rank_military_units(s, best);
    return best;
}

int automatic_choice(const City& city, const Ranking& best)
{
    // The military flag is tested first and wins if both are set.
    const Candidate& choice = city.flags.has(CityFlag::AutoBuildMilitary)   ? best.military
                              : city.flags.has(CityFlag::AutoBuildDomestic) ? best.domestic
                                                                            : best.overall;
    // A score of 500 is still accepted and 501 is not. A contest without entrants keeps its
    // starting score of 999 and so also goes back to the player.
    return choice.item == no_item || choice.score > worst_automatic_score ? automatic_item : choice.item;
}

bool can_go_on_with_wonder(const CitySituation& s)
{
    if (!is_wonder_item(s.city.production) || s.others.same_item != 0)
        return false;
    const int wonder = wonder_of_item(s.city.production);
    const bool worthwhile = !is_wonder_obsolete(wonder) && game.wonder_city[wonder] == wonder_not_built;
    // Work on a wonder goes on only with at least two defenders, and not when an urgent city has
    // been attacked.
    const bool safe = s.need != DefenceNeed::Undefended && !(s.urgent && s.city.flags.has(CityFlag::Attacked)) &&
                      count_defenders(s.city) > 1;
    return worthwhile && safe && !s.city.flags.has(CityFlag::LastingDisorder);
}

int final_choice(const CitySituation& s, const Ranking& best)
{
    // The player's automation settles the matter first, so the rules on palaces, shrines and
    // unfinished wonders below do not apply to it.
    if (s.human && s.city.flags.has(CityFlag::AutoBuild))
        return automatic_choice(s.city, best);
    // A computer city that has begun a palace sees it through, whatever the ranking says.
    if (!s.human && s.city.production == improvement_item(ImprovementId::Palace))
        return s.city.production;
    // A city without a Shrine builds that first; the wonder has to win the contest again later.
    if (is_wonder_item(best.overall.item))
        return s.has(ImprovementId::Shrine) ? best.overall.item : improvement_item(ImprovementId::Shrine);
    // A wonder under way is kept even against a better score, so long as can_go_on_with_wonder
    // allows it.
    return can_go_on_with_wonder(s) ? s.city.production : best.overall.item;
}

} // namespace

ProductionAdvice choose_city_production(int city, bool advice_only)
{
    // The selection has to come first, because recalc_city is not told which city to work on.
    select_city(city);
    recalc_city(false);
    const CitySituation situation(city);

    // Advice alone skips the emergency defender and goes on to the full ranking, except for
    // barbarians.
    if (const int defender = advice_only ? none : first_defender(situation); defender != none)
        return {defender, no_item, no_item};
    if (situation.owner == barbarians)
        return {barbarian_item(situation.city.production), no_item, no_item};

    // Both steps come before the ranking and take effect whatever item is chosen in the end.
    if (!situation.human) {
        sell_redundant_buildings(situation);
        call_for_airlift(situation);
    }
    const Ranking best = rank_candidates(situation);
    // The best military and domestic items are returned beside the choice, even when neither was
    // chosen.
    return {final_choice(situation, best), best.military.item, best.domestic.item};
}

} // namespace qor
