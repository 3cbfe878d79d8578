// How much a city wants each type of soldier, ship, aircraft or settler.
#include "ai/production/candidates.h"
#include "ai/production/city_prefs.h"
#include "base/numbers.h"
#include "model/map/bodies.h"
#include "model/nations/buildable.h"
#include "model/nations/character.h"

namespace qor {
namespace {

/// From this many units on, a nation much prefers buildings.
constexpr int large_army = 120;

// Low scores win here, so this makes an item more wanted: 16 becomes 12, while 0 stays 0.
Score less_a_quarter(Score score)
{
    return score - score / 4;
}

// Both score() and defence_comes_first() ask here, so that a human's city that wants no defenders
// does not hold back its other units for a garrison that will not come.
bool refuses_defenders(const CitySituation& s)
{
    return s.human && city_prefs.no_defend;
}

/// Rates one unit type for one city.
class UnitRater {
public:
    UnitRater(const CitySituation& situation, int id)
        : s_(situation), id_(id), type_(unit_types[id]),
          role_(type_.has(UnitAbility::Paradrop) ? UnitRole::Attack : type_.role), alive_(s_.nation.units_alive[id]),
          ordered_(s_.nation.units_in_production[id]), on_body_(s_.forces.on_body[id]),
          building_(s_.others.building[id])
    {
    }

    bool is_candidate() const
    {
        return type_.role <= UnitRole::Settle && id_ != UnitTypeId::Carrier &&
               can_build_unit(s_.owner, s_.index, id_) && !is_outclassed() && is_within_quota() && suits_the_moment() &&
               suits_the_place();
    }

    // A low result wins. The score begins as a glut, and since most later steps multiply it, a
    // glut of 0 stays at or near the front whatever the type costs.
    int score() const
    {
        if (role_ == UnitRole::Defend && refuses_defenders(s_))
            return unwanted;
        Score score = type_.domain == Domain::Land ? land_glut() : sea_or_air_glut();
        score = adjusted_for_role(score);
        score = role_ == UnitRole::Settle ? settler_score(score) : score * 16;
        score = adjusted_for_service(per_strength(score * (type_.cost + 2)));
        if (s_.forces.units >= large_army)
            score *= 4;
        // Upkeep counts only once the city has its defenders. While it still needs them, the price
        // of keeping a unit must not delay one.
        return finished(s_.need == DefenceNeed::Met ? with_upkeep(score) : score);
    }

private:
    bool knows_type(int type) const { return s_.knows(unit_types[type].prereq); }
    /// Those at hand on this land mass; one that another city is building counts twice.
    int local_supply(int type) const { return 2 * s_.others.building[type] + s_.forces.on_body[type]; }
    bool defence_comes_first() const { return s_.need != DefenceNeed::Met && !refuses_defenders(s_); }

    // Some rows hold only for a human's cities, so a computer nation still builds Bowmen after it
    // learns of Swordsmen. To make up for that, land_glut() counts the two types together.
    bool is_outclassed() const
    {
        using namespace UnitTypeId;
        // clang-format off
        switch (id_) {
        case Militia:   return s_.nation.government >= Government::Monarchy || (s_.human && knows_type(Spearmen));
        case Bowmen:    return s_.human && knows_type(Swordsmen);
        case Riders:    return s_.human && (knows_type(Chariots) || knows_type(Elephants));
        case Chariots:  return knows_type(Knights) || knows_type(Paladins);
        case Elephants: return knows_type(Knights);
        default:        return false;
        }
        // clang-format on
    }

    bool is_within_quota() const
    {
        if (type_.is_nuclear() && (alive_ >= 4 || ordered_ >= 2))
            return false;
        if (type_.role == UnitRole::Settle)
            return can_support_settler();
        return type_.role != UnitRole::AirSuperiority || needs_fighters();
    }

    bool can_support_settler() const
    {
        using namespace UnitTypeId;
        const bool no_founders =
            s_.nation.units_alive[Settlers] + s_.nation.units_alive[Engineers] == s_.forces.workers;
        const bool few_coming = s_.others.building[Settlers] + s_.others.building[Engineers] < 2;
        // A city of size 1 never qualifies. Too little food is forgiven only for a first settler:
        // the city supports none, no founder is free and fewer than two are coming.
        return s_.size > 1 &&
               (s_.food_surplus >= s_.calc.settler_food || (s_.calc.settlers == 0 && no_founders && few_coming));
    }

    bool needs_fighters() const
    {
        using namespace UnitTypeId;
        const Nation& us = s_.nation;
        const UnitTypeTally& theirs = s_.top_human.units_alive;
        const int fighters = us.units_alive[Fighter] + us.units_in_production[Fighter] + us.units_alive[JetFighter] +
                             us.units_in_production[JetFighter];
        // Against 3 bombers and 1 helicopter the limit is 6, so a nation with 5 fighters may add
        // another. At peace, one of this type alive or ordered is enough.
        return fighters < theirs[Bomber] + theirs[JetBomber] + theirs[Helicopter] + 2 &&
               (!at_peace(s_.owner, game.top_human_rank) || alive_ + ordered_ == 0);
    }

    bool suits_the_moment() const
    {
        // In an undefended city only defenders stay in the running. A city that refuses them skips
        // this test, or it would be left with nothing but units scored as unwanted.
        if (defence_comes_first() && s_.need == DefenceNeed::Undefended && role_ != UnitRole::Defend)
            return false;
        if (id_ == UnitTypeId::Partisans && (s_.need != DefenceNeed::Met || !s_.body_is_threatened()))
            return false;
        return role_ != UnitRole::SeaTransport || s_.body_is_full() ||
               (s_.posture != ContinentPolicy::Defend && alive_ == 0);
    }

    bool suits_the_place() const
    {
        if (type_.domain == Domain::Land)
            return type_.role != UnitRole::Attack || type_.attack != 0 || needs_scouts();
        const int army_first = s_.cities_on_body() < 2 ? 4 : 8;
        return s_.nation.body_units[s_.body] >= army_first && (type_.domain != Domain::Sea || has_useful_waters());
    }

    bool needs_scouts() const
    {
        if (s_.posture == ContinentPolicy::Attack || s_.posture == ContinentPolicy::Defend)
            return false;
        // One scout for every 200 land tiles, rounded up: 450 tiles give 649 / 200 = 3. A full
        // land mass needs just one.
        const int enough = s_.body_is_full() ? 1 : (map_bodies[s_.body].land_tiles + 199) / 200;
        return local_supply(id_) <= enough && alive_ < 2;
    }

    bool has_useful_waters() const
    {
        const int water = largest_water_near_city(s_.index);
        if (water == 0 || water == overflow_body || !s_.city.flags.has(CityFlag::Coastal))
            return false;
        return count_touching_bodies(water) >= 2 ||
               (role_ != UnitRole::SeaTransport && map_bodies[water].water_tiles > 47);
    }

    /// The score starts from how well supplied the nation already is with the type.
    int land_glut() const
    {
        using namespace UnitTypeId;
        int glut = local_supply(id_);
        if (s_.human)
            glut = glut / 2 + (id_ == Partisans || id_ == Rangers || id_ == Commandos ? 2 : 0);
        if (id_ == Bowmen)
            glut += local_supply(Swordsmen);
        // Aggression decides which of these two rivals is held back by the other's numbers: below
        // 0 the Knights, otherwise the Paladins. It is never both, so one of them stays
        // attractive.
        if (id_ == Knights && s_.aggression < 0)
            glut += local_supply(Paladins);
        if (id_ == Paladins && s_.aggression >= 0)
            glut += local_supply(Knights);
        if (!s_.body_is_full())
            return glut;

        // An expansion of -1 adds 4 for soldiers but 2 for settlers, and an expansion of 1 adds
        // nothing. A war elsewhere halves the amount.
        const int crowding = (1 - s_.expansion) * (type_.role == UnitRole::Settle ? 1 : 2);
        glut += s_.war_elsewhere ? crowding / 2 : crowding;
        // Attackers shed part of the glut for a war elsewhere. A glut of 5 with aggression 1 and
        // Troopship known becomes 5 - 2 * 2 = 1, and the clamp stops it at 0.
        if (s_.war_elsewhere && type_.role == UnitRole::Attack)
            glut = clamp(glut - (s_.aggression + 1) * (knows_type(Troopship) ? 2 : 1), 0, 99);
        return glut;
    }

    int sea_or_air_glut() const
    {
        // The nation's supply of the type is scaled by the share of its units on this land mass:
        // (2 * 1 + 2) * 10 / (19 + 1) = 2. The added one avoids a division by zero.
        const int glut = wrap_u16((2 * ordered_ + alive_) * s_.nation.body_units[s_.body]) / (s_.forces.units + 1);
        if (!type_.has(UnitAbility::SeesInvisible))
            return glut;
        return std::max(glut - s_.top_human.units_alive[UnitTypeId::Submarine], 0);
    }

    /// Ships can wait while there is a war on land.
    int naval_reluctance() const { return s_.war_footing ? 4 : 2; }

    Score adjusted_for_role(Score score) const
    {
        // The glut no longer matters here. An undefended city without disorder gets -1, which the
        // later factors drive further below zero. Otherwise a need of 1 gives 2 and a need of 2
        // gives 1.
        if (role_ == UnitRole::Defend && defence_comes_first()) {
            const bool at_once = s_.need == DefenceNeed::Undefended && s_.unrest != Unrest::Disorder;
            return at_once ? -1 : 2 / static_cast<int>(s_.need);
        }
        if (role_ == UnitRole::Defend || role_ == UnitRole::Settle)
            return score;
        score *= role_ == s_.posture_role() ? 2 : 4;
        if (role_ != UnitRole::SeaTransport)
            return score;
        if (s_.body_is_full())
            return score * 3 / 2;
        return id_ == UnitTypeId::Troopship ? score : score * naval_reluctance();
    }

    Score settler_score(Score glut) const
    {
        const bool stores_food = s_.has(ImprovementId::Storehouse) || s_.has_wonder(WonderId::Storehouses);
        const int inclination = on_body_ < (s_.nation.government + 1) / 2 ? s_.civility : s_.expansion;
        Score score = ((stores_food ? 4 : 6) - inclination - s_.settler_wish) * glut;
        const int supported = s_.calc.settlers;
        // The sum 1 + 2 + 3 and so on makes each further settler dearer for the city that supports
        // it: three give 6, so 96 in a small city and 48 from size 4.
        score += (s_.size < 4 ? 16 : 8) * (supported * (supported + 1) / 2);
        if (s_.size < 2)
            score *= 2;
        if (on_body_ == 0 && s_.food_surplus == s_.calc.settler_food)
            score -= score / 2;
        return s_.need == DefenceNeed::Undefended || building_ != 0 ? score : with_settler_shortage(score);
    }

    Score with_settler_shortage(Score score) const
    {
        const int towns = s_.cities_on_body();
        if (s_.nation.government >= Government::Monarchy) {
            const bool senate = has_senate(s_.nation);
            // With 8 towns and no senate the aim is 8 / 2 = 4, clamped to 3, and the lower mark is
            // 8 / 5 = 1. A land mass without settlers misses both and gets a quarter of the score.
            if (on_body_ < (senate ? clamp(towns - 1, 1, 6) : clamp(towns / 2, 1, 3)))
                score /= 2;
            if (on_body_ < towns / (senate ? 4 : 5))
                score /= 2;
        }
        if (on_body_ != 0)
            return score;
        const int base = s_.posture == ContinentPolicy::Defend ? 2 : s_.posture == ContinentPolicy::Expand ? 4 : 3;
        return !s_.body_is_full() && towns < base + s_.expansion ? 0 : score / 2;
    }

    Score per_strength(Score score) const
    {
        // Leaving here also keeps the divisor below from becoming zero.
        if (type_.attack == 0 && type_.defence == 0)
            return 0;
        const int toughness = game.rule_flags.has(RuleFlag::HitPointCombat)
                                  ? clamp(type_.firepower + type_.hit_points / hit_point_scale, 2, 4)
                                  : 2;
        int strength = (type_.attack + type_.defence) * toughness;
        if (type_.has(UnitAbility::DefendsAgainstRiders))
            ++strength;
        if (id_ == UnitTypeId::Partisans)
            ++strength;
        // Faster and stronger types get a lower score. Attack 1, defence 1, toughness 2 and one
        // full move give a strength of 4 and a divisor of (1 + 1) * 4 / 2 = 4.
        return score / ((type_.moves / cosmic.road_multiplier + 1) * strength / 2);
    }

    Score adjusted_for_service(Score score) const
    {
        if (role_ == UnitRole::NavalCombat) {
            if (game.game_flags.has(GameFlag::LargeMap))
                score = less_a_quarter(score);
            if (s_.body_is_full() && score > 0)
                score = less_a_quarter(score);
            score *= naval_reluctance();
            if (s_.has(ImprovementId::Dockyard))
                score = less_a_quarter(score);
        }
        if (type_.domain == Domain::Air)
            score = s_.has(ImprovementId::Airport) ? less_a_quarter(2 * score) : 2 * score;
        return role_ == UnitRole::Defend ? score - (s_.posts_to_man + 1) / 2 : score;
    }

    Score with_upkeep(Score score) const
    {
        const int shields = s_.calc.shields;
        const int upkeep = s_.calc.shield_upkeep;
        // Without shields there is nothing to divide by, so the burden is 0. With upkeep 3, score
        // 10, 20 shields and no war footing it is 4 * 10 * 3 / 20 = 6.
        const Score burden =
            shields != 0 && upkeep != 0 ? (upkeep + 1) * score * (s_.war_footing ? 2 : 3) / shields : 0;
        if (role_ != UnitRole::Settle) {
            const bool overmanned = !s_.war_footing && shields <= s_.calc.units_counted;
            return (overmanned || !s_.nation.flags.has(NationFlag::AtWar) ? 2 * score : score) + burden;
        }
        const bool nations_first = building_ + alive_ == s_.forces.homeless_settlers && s_.size > 3 - s_.expansion;
        if (!nations_first)
            return score + burden / 2;
        return shields <= (s_.expansion >= 0 ? 1 : 0) + 2 * upkeep ? score - score / 3 : score;
    }

    const CitySituation& s_;
    const int id_;
    const UnitType& type_;
    const int role_; ///< paratroopers count as attackers
    const int alive_;
    const int ordered_;
    const int on_body_;
    const int building_;
};

/// Any unit then comes before any building.
bool is_in_peril(const CitySituation& s)
{
    const bool outnumbered = s.urgent && s.unrest != Unrest::Disorder && s.body_is_threatened();
    return !s.in_disorder() && (s.need == DefenceNeed::Undefended || outnumbered);
}

} // namespace

void rank_military_units(const CitySituation& s, Ranking& best)
{
    for (int type = 0; type < unit_type_slots; ++type) {
        const UnitRater rater(s, type);
        if (!rater.is_candidate())
            continue;
        const Candidate candidate{type, rater.score()};
        // In peril the first candidate displaces a leader that is not a unit, whatever their
        // scores. From then on the leader is a unit, so the rest compete by score as usual. This
        // works only against items ranked before this call.
        if (!is_unit_item(best.overall.item) && is_in_peril(s))
            best.overall = candidate;
        else
            best.overall.yield_to(candidate);
        best.military.yield_to(candidate);
    }
}

} // namespace qor
