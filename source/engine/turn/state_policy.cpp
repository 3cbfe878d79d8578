/*
 * Sets a computer nation's tax, science and luxury after its cities have run, and bends the
 * government scores of republic and democracy. Luxury is settled first, science takes its share of
 * the rest, and tax gets the remainder. The senate scores then pass through a chain of adjustments
 * for spies, weakness, temper and the space race, each changing the nation's record in place. That
 * chain also reads the science rate, so a computer nation's rates must be chosen before it starts.
 */
#include "engine/turn/state_policy.h"

#include "base/numbers.h"
#include "engine/nation/spaceship.h"
#include "model/nations/advances.h"
#include "model/nations/character.h"
#include "model/nations/spaceship_state.h"
#include "model/nations/wonders.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"

#include <algorithm>

namespace qor {
namespace {

/// By government, in tenths.
constexpr std::array<int, government_count> science_caps{6, 6, 7, 7, 7, 8, 10};

// Disorder raises the rate by one step per call up to 4. It falls one step at a time, in every
// fourth turn and only with calm cities, and stops at 2, so a brief calm does not undo the cure.
int choose_luxury_rate(const Nation& nation, NationMood mood)
{
    constexpr int highest = 4;
    int luxury = nation.luxury_rate();
    if (mood.disorder && luxury < highest)
        ++luxury;
    if (game.turn % 4 == 0 && !mood.disorder && !mood.on_edge && luxury > 2)
        --luxury;
    return clamp(luxury, 0, highest);
}

bool has_troubled_homeland(const Nation& nation)
{
    for (std::size_t body = 0; body < nation.body_cities.size(); ++body) {
        const ContinentPolicy policy = nation.body_policy[body];
        // Expansion counts as trouble only where the body has a flag set, and a body without
        // cities of this nation is ignored whatever its policy.
        const bool troubled = policy == ContinentPolicy::Attack || policy == ContinentPolicy::Defend ||
                              (policy == ContinentPolicy::Expand && !nation.body_flags[body].empty());
        if (nation.body_cities[body] > 0 && troubled)
            return true;
    }
    return false;
}

/// `available` is what luxuries leave.
int choose_science_rate(const Nation& nation, int available)
{
    // With civility 0, 8 tenths available, 2500 gold and turn 150, science starts at 4, gains one
    // point for each of the first two treasury tests and one for a quiet homeland, and reaches 7.
    int science = trait_of(nation, Trait::Civility) + available / 2;
    if (nation.treasury > game.turn + 100)
        ++science;
    if (nation.treasury > 2000)
        ++science;
    if (nation.treasury > 8000)
        science = available;
    if (science < 7 && !has_troubled_homeland(nation))
        ++science;
    // Bounding by `available` keeps the tax rate, which is the remainder, from going below 0. The
    // government's cap holds even for a treasury above 8000.
    return clamp(science, 0, std::min(science_caps[nation.government], available));
}

// When this is true, science drops to 0 and its share goes to taxes. The loop relies on the ship
// parts having consecutive ids.
bool knows_all_it_needs(int nation)
{
    for (int part = ImprovementId::ShipStructure; part <= ImprovementId::ShipModule; ++part) {
        if (!knows_advance(nation, improvements[part].prereq))
            return false;
    }
    return knows_advance(nation, AdvanceId::Fusion) && knows_advance(nation, AdvanceId::CoherentLight);
}

void scale_senate_scores(Nation& nation, int numerator, int denominator)
{
    // Multiplying before dividing keeps small scores alive: three quarters of 10 is 30 / 4 = 7. A
    // factor of 0 wipes both scores.
    for (const int form : {Government::Republic, Government::Democracy})
        nation.government_score[form] = wrap_i16(nation.government_score[form] * numerator / denominator);
}

void rule_out_senates(Nation& nation)
{
    scale_senate_scores(nation, 0, 1);
}

/// A democracy cannot be bribed, which counts against a rival with spies and gold. Returns the extra fear of a rival
/// theocracy, 0 for none.
int reward_immunity_to_spies(int nation, const Nation& rival)
{
    Nation& record = nations[nation];
    const bool democracy_open =
        knows_advance(nation, AdvanceId::Suffrage) || nation_has_wonder(nation, WonderId::AnyGovernment);
    const bool theocracy_feared = democracy_open && rival.government == Government::Theocracy;
    // The 1 added keeps the fear above 0 even without spy pressure, so the caller can use the
    // result as a yes or no.
    const int fear = theocracy_feared ? rival.spy_pressure + 1 : 0;
    const int spies = rival.units_alive[UnitTypeId::Diplomat] + rival.units_alive[UnitTypeId::Spy] + rival.spy_pressure;

    std::int16_t& score = record.government_score[Government::Democracy];
    // A feared rival with 3 diplomats and spies and a pressure of 3 adds 6 * (3 + 4) = 42; without
    // the fear it would be 6 * 3 = 18. The product is formed in 64 bits so that it cannot
    // overflow.
    score = wrap_i16(score + std::int64_t{spies} * (rival.spy_pressure + fear));
    if (rival.treasury > record.treasury)
        score = wrap_i16(score + 10);
    return fear;
}

/// A weak and backward nation does better under a government made for war, once it can have one.
void prefer_war_government_when_weak(int nation, const Nation& rival)
{
    Nation& record = nations[nation];
    if (!knows_advance(nation, AdvanceId::Collectivism) && !knows_advance(nation, AdvanceId::Zealotry) &&
        !nation_has_wonder(nation, WonderId::AnyGovernment))
        return;
    // Rank 1 is the weakest. An aggression of 1 raises the limit, so such a nation still counts as
    // weak at rank 4, or at rank 5 during the space race.
    const int weak_rank = (space_race_open() ? 4 : 3) + trait_of(record, Trait::Aggression);
    if (game.power_rank[nation] <= weak_rank && record.advance_count < rival.advance_count)
        rule_out_senates(record);
}

/// A warlike tribe puts up with a senate only while it needs the trade to catch up.
void apply_temper(int nation, int rival, bool fears_spies)
{
    Nation& record = nations[nation];
    const int aggression = trait_of(record, Trait::Aggression);
    const int civility = trait_of(record, Trait::Civility);
    const bool martial = aggression == 0 && civility < 0;
    if (!is_human(game.nation_by_rank[strongest_rank]) && (aggression == 1 || martial))
        scale_senate_scores(record, 3, 4);
    // Neutral aggression with negative civility counts as martial, but fear of spies excuses such
    // a nation from the cuts below. An aggressive one is not excused.
    if (aggression <= 0 && (!martial || fears_spies))
        return;

    const int lag = nations[rival].advance_count - record.advance_count;
    // A rival at least two ranks higher and ahead in advances spares the senates: rank 7 against 5
    // does, 7 against 6 does not.
    if (game.power_rank[rival] - 1 > game.power_rank[nation] && lag > 0)
        return;
    // With aggression 1 and civility 0 the limit is 8: a lag of up to 8 advances wipes the senate
    // scores, 9 to 16 halves them, and a longer one leaves them alone.
    const int tolerated_lag = 4 * (2 * aggression - civility);
    if (lag <= tolerated_lag)
        rule_out_senates(record);
    else if (lag <= 2 * tolerated_lag)
        scale_senate_scores(record, 1, 2);
}

} // namespace

void choose_computer_rates(int nation, NationMood mood)
{
    Nation& record = nations[nation];
    const int available = full_rate - choose_luxury_rate(record, mood);
    const int science = knows_all_it_needs(nation) ? 0 : choose_science_rate(record, available);
    record.science_rate = wrap_u8(science);
    // Only science and tax are written. What they leave of the full rate is the luxury chosen
    // above.
    record.tax_rate = wrap_u8(available - science);
}

void weigh_senate_governments(int nation)
{
    Nation& record = nations[nation];
    const int rival = game.top_human_rank;
    const bool fears_spies = reward_immunity_to_spies(nation, nations[rival]) != 0;
    // The war government check can wipe both senate scores, so it is skipped when spies are
    // feared; otherwise it could undo the reward just given to democracy.
    if (!fears_spies)
        prefer_war_government_when_weak(nation, nations[rival]);
    apply_temper(nation, rival, fears_spies);

    if (spaceship_launched(nation) && game.difficulty >= Difficulty::Harder)
        scale_senate_scores(record, 1, 2);
    // With no space race and no science, democracy is dropped for any nation, but the republic
    // survives for one with negative aggression.
    if (game.rule_flags.has(RuleFlag::NoSpaceRace) && record.science_rate == 0) {
        record.government_score[Government::Democracy] = 0;
        if (trait_of(record, Trait::Aggression) >= 0)
            record.government_score[Government::Republic] = 0;
    }
}

} // namespace qor
