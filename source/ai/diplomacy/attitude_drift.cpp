// How a computer nation's opinion of the human shifts from turn to turn. Positive points are hostile.
#include "ai/diplomacy/policy_steps.h"
#include "engine/nation/spaceship.h"

namespace qor::diplomacy {
namespace {

/// An ally at war is glad of the human; one at peace has leisure for envy.
int feelings_of_ally(int human, int computer)
{
    const int aggression = trait_of(computer, Trait::Aggression);
    const int wars = NationsBesides(computer).count([&](int other) { return wants_war(computer, other); });
    const int lead = advances_of(human) - advances_of(computer);
    // A lead of more than 8 advances counts even when the ally is at war. At peace the total runs
    // from -2 to 4.
    int change = lead > 8 ? 1 : 0;
    if (wars == 0) {
        change += gold_of(human) > gold_of(computer);
        change += lead > 0 && game.difficulty > Difficulty::Easiest;
        change -= lead < 0;
        change += sign(strength_of(human) - strength_of(computer));
    } else if (aggression < 1 || wars > 1) {
        // Three wars with aggression 0 give -2. A single war with aggression of 1 or more brings
        // no relief.
        change -= std::max(1, wars - aggression - 1);
    }
    return change;
}

/// Whether the human has wronged the computer, or broken more treaties than its present wars make up for.
bool is_distrusted(const Parley& parley)
{
    int enemies = 0;
    for (const int other : NationsBesides(parley.human)) {
        // A stronger enemy counts double. Wars with one stronger and one weaker nation excuse
        // three betrayals, and a fourth brings distrust.
        if (at_war(parley.human, other))
            enemies += strength_of(other) > strength_of(parley.human) ? 2 : 1;
    }
    return parley.betrayals() > enemies || parley.grievance();
}

/// Late in the game the leader is resented and the others are pitied.
int feelings_about_the_race(const Parley& parley)
{
    if (game.turn <= late_game_turn)
        return 0;
    if (!is_strongest(parley.human)) {
        // While the space race is open, pity is a flat 1 instead of the distance from the top
        // rank. Until twice late_game_turn it is halved, rounding up: 3 gives -2, and later -3.
        const int pity = space_race_open() ? 1 : strongest_rank - rank_of(parley.human);
        return game.turn < 2 * late_game_turn ? -((pity + 1) / 2) : -pity;
    }
    if (nations[parley.human].city_count < 4 || game.difficulty == Difficulty::Easiest)
        return 0;
    // At difficulty 3 resentment is 2 if the human is distrusted and 1 otherwise; at difficulty 1
    // it is 1 and 0.
    const int resentment = game.difficulty / 3 + 1;
    return is_distrusted(parley) ? resentment : resentment / 2;
}

int feelings_about_power(const Parley& parley)
{
    const bool allies = parley.word().has(TreatyFlag::Alliance);
    const int rank_gap = rank_of(parley.human) - rank_of(parley.computer);
    // A higher rank is stronger, so a positive gap means the human is ahead. It counts in full
    // only between allies; otherwise a gap of 3 gives 1.
    int change = rank_gap < 0 || !allies ? rank_gap / 2 : rank_gap;

    const int ours = strength_of(parley.computer);
    const int theirs = strength_of(parley.human);
    // Superior strength calms the computer by up to 3 points: 50 against 10 passes all three
    // tests, 16 against 10 only the last. With GangUpOnHuman set, a distrusted human loses this
    // relief.
    if (!game.game_flags.has(GameFlag::GangUpOnHuman) || !is_distrusted(parley))
        change -= (theirs > 4 * ours) + (theirs > 2 * ours) + (2 * theirs > 3 * ours);
    if (!allies)
        change += (ours > theirs) + (ours > 2 * theirs);
    return change;
}

int feelings_about_learning(int human, int computer)
{
    const int ahead = NationsBesides(human).count([&](int other) { return advances_of(other) > advances_of(human); });
    const int envy = advances_of(human) > advances_of(computer) ? 1 - trait_of(computer, Trait::Civility) : 0;
    // Being tied for the most advances still adds the point, since only nations strictly ahead are
    // counted.
    return envy + (ahead == 0 ? 1 : 0);
}

int soften_by_reputation_wonder(int change)
{
    // Positive drift is halved, then reduced by 1, and by 1 more if not yet negative: 6 gives 1, 2
    // gives -1, and -3 gives -4.
    change = (change > 0 ? change / 2 : change) - 1;
    return change >= 0 ? change - 1 : change;
}

} // namespace

int attitude_drift(const Parley& parley, int annoyance)
{
    const int human = parley.human;
    const int computer = parley.computer;
    // Without contact even the annoyance passed in is dropped.
    if (!in_contact(computer, human))
        return 0;

    int change = annoyance;
    if (allied(computer, human))
        change += feelings_of_ally(human, computer);
    if (at_peace(computer, human))
        change -= 2;
    if (!at_war(computer, human))
        --change;
    change += feelings_about_the_race(parley);
    if (nukes_of(human) > 0) {
        --change;
        if (nukes_of(computer) == 0 && change > 0)
            --change;
    }
    // The floor keeps mild traits from calming by more than 2: -1 in both would give -5 but counts
    // as -2.
    change += std::max(-2, 3 * trait_of(computer, Trait::Aggression) + 2 * trait_of(computer, Trait::Expansion));
    change += feelings_about_power(parley);
    // Halves only what has been gathered so far; the feelings about learning are added afterwards
    // in full.
    if (has_peace_wonder(human))
        change = change > 0 ? change / 2 : change - 1;
    change += feelings_about_learning(human, computer);

    // War allows no improvement up to here, but the human's Reputation wonder is applied later and
    // can still bring the result below zero.
    if (at_war(computer, human))
        change = std::max(change, 0);
    if (nation_has_wonder(computer, WonderId::Reputation))
        ++change;
    return nation_has_wonder(human, WonderId::Reputation) ? soften_by_reputation_wonder(change) : change;
}

} // namespace qor::diplomacy
