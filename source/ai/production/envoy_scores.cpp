// How much a city wants a diplomat or a caravan.
#include "ai/production/candidates.h"
#include "base/numbers.h"
#include "engine/nation/spaceship.h"
#include "model/nations/buildable.h"
#include "model/nations/character.h"

namespace qor {
namespace {

// Looks at the prerequisite alone, not at whether some city could build the thing, so it can be
// asked about a rival as well.
bool knows_how_to_build(int nation, int improvement)
{
    return knows_advance(nation, improvements[improvement].prereq);
}

bool has_truce_with(const CitySituation& s, int other)
{
    return treaty(s.owner, other).has_any({TreatyFlag::Ceasefire, TreatyFlag::Peace});
}

// Positive when the other nation is ahead.
int lead_in_advances(const CitySituation& s, const Nation& other)
{
    return other.advance_count - s.nation.advance_count;
}

/// The nation is in the space race, but lacks advances that it might steal.
bool covets_space_secrets(const CitySituation& s)
{
    // Lacking any one of the four is enough to make theft worthwhile.
    const bool knows_all = s.knows(AdvanceId::OrbitalFlight) && s.knows(AdvanceId::Fusion) &&
                           knows_how_to_build(s.owner, ImprovementId::ShipComponent) &&
                           knows_how_to_build(s.owner, ImprovementId::ShipModule);
    return should_build_spaceship(s.owner) && !knows_all && !s.urgent && !s.in_disorder() &&
           game.difficulty > Difficulty::Easy;
}

/// Rates one type of diplomat.
class DiplomatRater {
public:
    // s_ is declared first because the counts are read through it. It is a reference, so the rater
    // must not outlive the situation.
    DiplomatRater(const CitySituation& situation, int type)
        : s_(situation), type_(type), on_body_(s_.forces.on_body[type]), building_(s_.others.building[type]),
          alive_(s_.nation.units_alive[type]), for_space_(covets_space_secrets(s_))
    {
    }

    /// A first thief of space secrets also takes the place of a spaceship part as the best item.
    Rating rate(Ranking& best) const
    {
        // One diplomat of this type under way in another city here is enough, or two when space
        // secrets are sought. There should also be fewer of them on this land mass than the nation
        // has cities there.
        if (building_ > (for_space_ ? 1 : 0) || on_body_ >= s_.cities_on_body())
            return {};
        const int neighbour = last_target_on_body();
        Rating rating = neighbour != none ? rate_against(neighbour) : rate_for_overseas();
        if (s_.nation.government == Government::Collective)
            --rating.score;
        // Without a neighbour to rob, the top-ranked human is the mark. Scores of 20 and above are
        // left as they are.
        if (for_space_ && rating.score < 20)
            favour_space_theft(neighbour != none ? neighbour : game.top_human_rank, rating, best);
        return rating;
    }

private:
    bool is_target(int other) const
    {
        // Without a truce every nation will do. Under a truce a computer nation is spared, and a
        // human one must pass the tests below unless space secrets are at stake.
        if (!has_truce_with(s_, other))
            return true;
        if (!is_human(other))
            return false;
        if (for_space_)
            return true;
        const Nation& them = nations[other];
        const bool worth_it =
            type_ == UnitTypeId::Spy || lead_in_advances(s_, them) >= 8 || game.power_rank[other] == strongest_rank;
        // The breach of a truce is accepted if the two are allied, if the human has no senate or
        // too little attack strength here, or if this nation has no city on the land mass to lose.
        const bool safe = allied(s_.owner, other) || !has_senate(them) ||
                          them.body_attack[s_.body] <= s_.nation.body_units[s_.body] || s_.cities_on_body() == 0;
        return game.power_rank[other] >= game.power_rank[s_.owner] && worth_it && safe;
    }

    int last_target_on_body() const
    {
        // Runs from the highest slot down, so among several targets the highest-numbered nation is
        // taken.
        for (int other = nation_slots - 1; other >= first_nation; --other) {
            if (other != s_.owner && nations[other].body_cities[s_.body] != 0 && is_target(other))
                return other;
        }
        return none;
    }

    Rating rate_against(int target) const
    {
        const Nation& them = nations[target];
        // A rival 5 advances ahead gives 5, one level or behind gives 10; lower is more wanted. A
        // truce adds 1, and rules the unit out if one is already here, unless it is for space.
        int score = clamp(10 - lead_in_advances(s_, them), 2, 10);
        if (has_truce_with(s_, target))
            score = on_body_ != 0 && !for_space_ ? unwanted : score + 1;
        return {score, s_.nation.military_strength >= them.military_strength ? Season::Always : Season::Peace};
    }

    Rating rate_for_overseas() const
    {
        Rating rating{11};
        if (s_.body_is_full() && game.difficulty != Difficulty::Easiest)
            rating = {score_against_top_human(), Season::Always};
        if (for_space_)
            rating.score /= 2;
        // Stands last so that a diplomat already on this land mass overrides the scores above.
        if (on_body_ != 0)
            rating.score = unwanted;
        return rating;
    }

    int score_against_top_human() const
    {
        int score = 8;
        // The quota is a quarter of the cities, rounded up: 9 cities allow 3. Once it is met the
        // score stays at 8.
        if (alive_ + s_.nation.units_in_production[type_] >= (s_.nation.city_count + 3) / 4)
            return score;
        if (s_.nation.treasury > s_.top_human.treasury)
            --score;
        if (s_.nation.treasury > Score{2} * s_.top_human.treasury)
            --score;
        // With no diplomat here or under way and a human 4 advances ahead, 7 comes off: 8 becomes
        // 1. The floor of alive_ + 1 makes each living diplomat weaken the wish for another.
        if (const int lead = lead_in_advances(s_, s_.top_human); lead > 0)
            score -= lead + (on_body_ + building_ == 0 ? 3 : 0);
        return clamp(score, alive_ + 1, 10);
    }

    void favour_space_theft(int target, Rating& rating, Ranking& best) const
    {
        for (int part = ImprovementId::ShipStructure; part <= ImprovementId::ShipModule; ++part) {
            if (knows_how_to_build(s_.owner, part) || !knows_how_to_build(target, part))
                continue;
            // With none building or alive, the first part worth stealing brings the score to at
            // most 1 and then 0, and each further part takes off one more. With one building the
            // cap is 3.
            rating = {std::min<Score>(rating.score, 2 * building_ + 1), Season::Always};
            if (building_ != 0 || alive_ != 0)
                continue;
            --rating.score;
            // Only the item is replaced; the score the ship part earned stays with it.
            if (is_ship_part_item(best.overall.item))
                best.overall.item = type_;
        }
    }

    const CitySituation& s_;
    const int type_;
    const int on_body_;
    const int building_;
    const int alive_;
    const bool for_space_;
};

Rating rate_caravan(const CitySituation& s)
{
    if (s.city.flags.has(CityFlag::SupportsCaravan))
        return {};
    const int routes = s.city.route_count;
    // Trade 10 at expansion 1 with one route gives 10 - 4 + 2 = 8. With all routes taken there are
    // no prospects and only the penalty for routes remains. The marks for this land mass are added
    // after the floor of 2.
    const int prospects = routes < max_routes ? (5 - s.expansion) * s.calc.trade / 10 : 0;
    return {std::max(10 - prospects + 2 * routes, 2) + s.nation.body_unit_marks[s.body]};
}

} // namespace

void rank_diplomats_and_caravans(const CitySituation& s, Ranking& best)
{
    // These need the player's hand.
    if (s.human && s.city.flags.has(CityFlag::AutoBuild))
        return;
    for (int type = 0; type < unit_type_slots; ++type) {
        const int role = unit_types[type].role;
        if ((role != UnitRole::Diplomacy && role != UnitRole::Trade) || !can_build_unit(s.owner, s.index, type))
            continue;
        // The rater may already alter the best overall item here, before the weighted score is
        // offered below.
        const Rating rating = role == UnitRole::Trade ? rate_caravan(s) : DiplomatRater(s, type).rate(best);
        Score score = weighted_if_wanted(s, rating);
        // A city with barracks is better used for troops, so envoys score a quarter worse: 8
        // becomes 10.
        if (s.has(ImprovementId::Barracks))
            score += score / 4;
        best.offer_domestic({type, finished(score)});
    }
}

} // namespace qor
