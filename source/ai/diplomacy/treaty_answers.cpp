// The computer's answer when the human proposes an alliance or peace: whether it will sign, and at what price.
#include "ai/diplomacy/parley.h"
#include "ai/diplomacy/proposals.h"
#include "engine/research/research_choice.h"
#include "engine/treaties/treaty_breaking.h"

#include <utility>

namespace qor::diplomacy {
namespace {

// Starts as a copy of the parley. The weigh functions fill in the verdict and its reasons, the
// price questions set `got`, and the answer functions read them all to choose between signing and
// walking away.
struct Bargain : Parley {
    bool willing = false;
    bool against_enemy = false; ///< the human could be turned against an enemy that is too strong for the computer
    bool ally_target = false;   ///< the human could be prised from an alliance with the computer's enemy
    bool new_enemy = false;     ///< the two would start a war together
    bool got = false;           ///< the human has paid something
};

bool has_target()
{
    return meeting.target >= first_nation;
}

// Tells whether the target is too strong for the computer alone and the human could still be
// turned on it. A human who already wants war with the target, or has never met it, is no use
// here.
bool needs_help_against_target(const Parley& parley)
{
    const int target = meeting.target;
    if (!has_target() || wants_war(parley.human, target) || !in_contact(parley.human, target))
        return false;
    const int strength = strength_of(parley.computer);
    // With a computer strength of 100 the target must reach 150 if the human is at peace with it,
    // otherwise 200.
    const int too_strong = at_peace(parley.human, target) ? strength * 3 / 2 : strength * 2;
    return has_fought(parley.computer, target) && strength_of(target) >= too_strong;
}

// Fills slots 1 and 2 once for the questions and refusals that follow. The price and solidarity
// questions use slots 3 and 4 and number slot 0, so these names stay in place.
void name_the_parties(const Parley& parley)
{
    set_string_slot(1, nation_adjective(parley.human));
    set_string_slot(2, nation_adjective(parley.computer));
}

/// Both prices return false when the human refuses to pay.
bool ask_advance_as_price(Bargain& bargain)
{
    const int advance = meeting.wanted_advance;
    // Having nothing to ask for counts as agreement, but `got` stays false, so gold may still be
    // asked.
    if (advance <= 0)
        return true;
    set_advance_slot(3, advance);
    if (bargain.put(variant_key("PERHAPSSECRET", random_range(0, 1)), LeaderMood::Neutral) == 0)
        return false;
    // The second wish moves up, so a later bargain in this meeting does not ask for the advance
    // just handed over.
    meeting.wanted_advance = std::exchange(meeting.second_wanted_advance, none);
    bargain.teach_computer(advance);
    bargain.please(2 * rate_advance(bargain.computer, advance));
    bargain.got = true;
    return true;
}

bool ask_gold_as_price(Bargain& bargain, int purses_per_betrayal)
{
    // One payment is enough: an advance already given replaces the gold.
    if (bargain.got)
        return true;
    const int ours = strength_of(bargain.computer);
    const int purses_held = gold_of(bargain.human) / purse;
    // The human's purses are shared by relative strength: 1000 gold is 20 purses, and strengths of
    // 100 to 99 give 20 * 100 / 200 = 10. The 1 keeps the divisor above zero when both strengths
    // are 0, and the 64-bit product cannot overflow.
    const int share = static_cast<int>(std::int64_t{purses_held} * ours / (ours + strength_of(bargain.human) + 1));
    const int asked =
        (share + purses_per_betrayal * reputation_of(bargain.human)) * (bargain.human_is_stronger() ? 2 : 1);
    // The cap keeps the price payable. A share of 10 with reputation 1 at 2 purses each makes 12,
    // doubled to 24 for a stronger human, then cut to the 20 held, or 1000 gold. A human with less
    // than one purse pays nothing and is not refused.
    const int price = std::min(asked, purses_held) * purse;
    if (price <= 0)
        return true;
    number_slots[0] = price;
    if (bargain.put(variant_key("PERHAPSTHROWIN", random_range(0, 1)), LeaderMood::Neutral) == 0)
        return false;
    pay_gold(bargain.human, bargain.computer, price);
    bargain.please(gold_goodwill(price));
    bargain.got = true;
    return true;
}

/// True when the human turns on the target.
bool ask_for_solidarity(const Parley& parley)
{
    set_string_slot(4, nation_plural(meeting.target));
    if (parley.put("PERHAPSSOLIDARITY", LeaderMood::Neutral) == 0)
        return false;
    // The break takes effect at once, before the caller signs anything with the computer.
    break_treaty(parley.human, meeting.target, parley.computer);
    return true;
}

/// True when the meeting is over too.
bool walk_away(const Bargain& bargain)
{
    bargain.use_exchanges(1);
    bargain.say(bargain.got ? "PERHAPSTHANKSANYWAY" : "PERHAPSBYE", LeaderMood::Neutral);
    // A human who has already paid is thanked and the meeting goes on, though without the treaty.
    // One who paid nothing is shown out.
    return !bargain.got;
}

/// A frightened nation words its distrust more carefully.
void refuse_traitor(const Parley& parley, std::string_view key, int betrayals_tolerated)
{
    // The softer text needs all three conditions. A grievance, or betrayals within the tolerated
    // number, leads to the caller's angry key even when the computer is afraid.
    if (!parley.grievance() && parley.betrayals() > betrayals_tolerated && meeting.fear > 0)
        parley.say("NOBETRAYWEAK", LeaderMood::Neutral);
    else
        parley.say(key, LeaderMood::Angry);
    parley.use_exchanges(1);
}

/// What `MeetingState::alliance_need` must exceed.
int alliance_threshold(const Parley& parley)
{
    const int human_rank = rank_of(parley.human);
    const int computer_rank = rank_of(parley.computer);
    // A lower threshold makes an alliance easier, so a target in view already counts in the
    // human's favour.
    int threshold = meeting.target == none ? 1 : 0;
    if (game.difficulty <= Difficulty::Easy)
        --threshold;
    // Two weak nations draw together. The full 2 is given only above Easy and to a human without
    // allies, otherwise 1.
    if (human_rank < 5 && computer_rank < 5)
        threshold -= game.difficulty > Difficulty::Easy && count_allies(parley.human) == 0 ? 2 : 1;
    // A computer that ranks higher is harder to win. At rank 7 against rank 5 it adds 2, or only 1
    // if the human is nevertheless the stronger.
    if (computer_rank > human_rank)
        threshold += (computer_rank > 5) + (computer_rank > 6) - (human_rank < 6 && parley.human_is_stronger());
    if (meeting.runaway)
        ++threshold;
    else if (human_rank - computer_rank > 2)
        --threshold;
    return meeting.fear > 0 ? threshold - 1 : threshold;
}

bool inclines_to_alliance(const Parley& parley)
{
    const bool easiest = game.difficulty == Difficulty::Easiest;
    const int rank = rank_of(parley.human);
    // A weak human is favoured once the game has run long enough for its rank: rank 2 qualifies
    // from turn 41. This comes before the betrayal test, which therefore does not apply to it.
    if (rank <= 3 && 20 * rank < game.turn)
        return true;
    if (parley.betrayals() > (easiest ? 4 : 2) || (rank == strongest_rank && count_allies(parley.human) > 0))
        return false;
    return easiest || (meeting_level() <= 3 && meeting.alliance_need > alliance_threshold(parley));
}

/// A nation ahead of both that they could take on together, or `none`.
int find_new_enemy(const Parley& parley)
{
    const int human = parley.human;
    const int computer = parley.computer;
    // No partner is sought if either side is already strongest, before turn 100, or when the human
    // has as many allies as there are ranks above it. A human two ranks below the top with two
    // allies is turned down.
    if (is_strongest(human) || is_strongest(computer) || game.turn <= 99 ||
        count_allies(human) >= strongest_rank - rank_of(human) || meeting_level() > 4)
        return none;
    // An existing target is kept unless it is the strongest nation, in which case the search below
    // may choose another.
    if (has_target() && !is_strongest(meeting.target))
        return meeting.target;
    // Being in contact with the human takes one off the rank, so of two equally ranked rivals the
    // one the human knows is chosen. Remaining ties go to the earlier slot.
    const auto daunting = [&](int nation) { return rank_of(nation) - (in_contact(human, nation) ? 1 : 0); };
    int enemy = none;
    for (const int other : NationsBesides(human, computer)) {
        if (outranks_or_equals_both(other, human, computer) &&
            (in_contact(human, other) || in_contact(computer, other)) && !at_war(human, other) &&
            !allied(computer, other) && (enemy == none || daunting(other) < daunting(enemy)))
            enemy = other;
    }
    return enemy;
}

Bargain weigh_alliance(const Parley& parley)
{
    Bargain bargain{parley};
    // Must be judged before the target can change below, because alliance_threshold asks whether
    // there is a target.
    const bool inclined = inclines_to_alliance(parley);
    bargain.against_enemy = needs_help_against_target(parley);
    if (const int enemy = bargain.against_enemy ? none : find_new_enemy(parley); enemy != none) {
        // The choice is stored in the shared meeting, where the ally test below, the solidarity
        // question and open_common_front pick it up.
        meeting.target = enemy;
        bargain.new_enemy = true;
    }
    bargain.ally_target = has_target() && allied(parley.human, meeting.target);

    const bool has_reason = inclined || bargain.against_enemy || bargain.new_enemy;
    const bool trusts = !parley.grievance() && parley.betrayals() <= 4;
    const bool weary = parley.exchanges_used() > 4 && game.difficulty > Difficulty::Easiest;
    // Prising the human from an enemy's side overrides both missing reasons and distrust, but not
    // an attitude above 75 or weariness after more than four exchanges.
    bargain.willing = ((has_reason && trusts) || bargain.ally_target) && meeting.attitude <= 75 && !weary;
    return bargain;
}

// The first matching reason speaks, so betrayal hides all the others. Only that branch uses up an
// exchange here.
void refuse_alliance(const Parley& parley)
{
    const int rank = rank_of(parley.human);
    // A lead counts only from rank 5 upwards: 5 against 2 is winning, 4 against 1 is not.
    const bool winning = rank == strongest_rank || (rank - rank_of(parley.computer) > 2 && rank > 4);
    if (parley.grievance() || parley.betrayals() > 2 || meeting.lost_cities > 0)
        refuse_traitor(parley, "ALLIANCENOBETRAY", 2);
    else if (winning && nations[parley.human].city_count > 3)
        parley.say("ALLIANCENOWINNING", LeaderMood::Angry);
    else if (meeting_level() >= 4)
        parley.say("ALLIANCENODISLIKE", LeaderMood::Angry);
    else if (parley.computer_outranks())
        parley.say("ALLIANCENOSMALL", LeaderMood::Neutral);
    else
        parley.say(parley.exchanges_used() < 3 ? "ALLIANCENOTHANKS" : "ALLIANCENOPATIENCE", LeaderMood::Neutral);
}

bool collect_price_of_alliance(Bargain& bargain)
{
    // On a first exchange, with an attitude of 25 or less and reputation 0, the alliance is free
    // unless there is a war plan.
    const bool grasping = bargain.exchanges_used() > 1 || meeting.attitude > 25 || reputation_of(bargain.human) != 0;
    const bool wants_gold = meeting.war_plan || (grasping && !bargain.ally_target);
    // A war plan asks for an advance in any case. Otherwise a human needed against a strong enemy
    // is asked for gold alone, and one who could be prised from an enemy for nothing.
    const bool wants_advance = meeting.war_plan || (wants_gold && !bargain.against_enemy);
    return (!wants_advance || ask_advance_as_price(bargain)) && (!wants_gold || ask_gold_as_price(bargain, 2));
}

void open_common_front(const Bargain& bargain)
{
    // Taking the target out of the meeting marks it as settled, while the local copy serves the
    // treaty changes below.
    const int target = std::exchange(meeting.target, none);
    if (bargain.new_enemy) {
        // A newly chosen enemy may be a stranger to either side, so contact is set for both. Only
        // the computer's war is set here, since break_treaty has already dealt with the human's
        // side.
        set_treaty_flags(bargain.computer, target, {TreatyFlag::War, TreatyFlag::Contact});
        set_treaty_flags(bargain.human, target, TreatyFlag::Contact);
    }
    treaty(bargain.computer, target).set(war_marks);
}

Bargain weigh_peace(const Parley& parley)
{
    Bargain bargain{parley};
    const int betrayals = parley.betrayals();
    const bool inclined =
        betrayals <= (game.difficulty == Difficulty::Easiest ? 6 : 4) && meeting.attitude <= 50 && !meeting.runaway;
    bargain.against_enemy = needs_help_against_target(parley);
    bargain.ally_target = has_target() && allied(parley.human, meeting.target);
    // Aggression shortens patience: with a grievance, a trait of 1 forgives one betrayal and a
    // trait of 0 forgives two. Beyond six betrayals no grievance is needed.
    const bool unforgiving =
        betrayals > 6 || (parley.grievance() && betrayals > 2 - trait_of(parley.computer, Trait::Aggression));
    // A peace wonder overrides every objection. Without it, needing help raises the accepted
    // attitude from 50 to 75 and sets aside a runaway human, but not an unforgiving mood.
    bargain.willing = has_peace_wonder(parley.human) ||
                      ((inclined || bargain.against_enemy) && !unforgiving && meeting.attitude <= 75);
    return bargain;
}

// Attitude separates the last two answers: up to 25, or 50 when the computer outranks the human,
// it pleads impatience, and above that dislike.
void refuse_peace(const Parley& parley)
{
    if (parley.grievance() || parley.betrayals() > 4 || meeting.lost_cities >= 2)
        refuse_traitor(parley, "PEACENOBETRAY", 4);
    else if (meeting.runaway || rank_of(parley.human) > rank_of(parley.computer) + 2)
        parley.say("PEACENOWINNING", LeaderMood::Angry);
    else if (meeting.attitude <= (parley.computer_outranks() ? 50 : 25))
        parley.say("PEACENOPATIENCE", LeaderMood::Neutral);
    else
        parley.say("PEACENODISLIKE", LeaderMood::Angry);
}

/// A human with a peace wonder is asked too, but need not pay.
bool collect_price_of_peace(Bargain& bargain)
{
    const bool grasping = bargain.exchanges_used() > 1 || meeting.attitude > 50 || bargain.betrayals() > 1;
    if (!grasping || bargain.ally_target)
        return true;
    const bool forced_by_wonder = has_peace_wonder(bargain.human);
    // With the wonder, a refused advance does not end the bargaining, and the gold question still
    // follows.
    if (!bargain.against_enemy && !ask_advance_as_price(bargain) && !forced_by_wonder)
        return false;
    // The question stands first in the test so that it is put even when the wonder has settled the
    // outcome.
    return ask_gold_as_price(bargain, 1) || forced_by_wonder;
}

} // namespace

// Weighing comes first because it may set the target tested further down. Any price is collected
// before the solidarity question, so a human can pay and still leave without an alliance. Only
// walk_away can return true and end the meeting.
bool answer_alliance(const Parley& parley)
{
    Bargain bargain = weigh_alliance(parley);
    name_the_parties(parley);
    if (!bargain.willing) {
        refuse_alliance(parley);
        return false;
    }
    if (!collect_price_of_alliance(bargain)) {
        parley.say("ALLIANCENOPATIENCE", LeaderMood::Neutral);
        return false;
    }
    // Refusing to turn on the target is fatal only if the bargain rested on it or the human is
    // distrusted, strongest or part of a war plan. Otherwise the alliance is signed and the target
    // stays in the meeting.
    if (has_target()) {
        if (ask_for_solidarity(parley))
            open_common_front(bargain);
        else if (bargain.ally_target || bargain.against_enemy || bargain.new_enemy || is_strongest(parley.human) ||
                 parley.betrayals() > 2 || meeting.war_plan)
            return walk_away(bargain);
    }
    sign_alliance(parley.human, parley.computer);
    return false;
}

bool answer_peace(const Parley& parley)
{
    Bargain bargain = weigh_peace(parley);
    name_the_parties(parley);
    if (!bargain.willing) {
        refuse_peace(parley);
        return false;
    }
    if (!collect_price_of_peace(bargain)) {
        parley.say("PEACENOPATIENCE", LeaderMood::Neutral);
        return false;
    }
    // Peace asks less than alliance: agreement merely clears the target, without a war for the
    // computer, and a refusal is tolerated up to three betrayals.
    if (has_target()) {
        if (ask_for_solidarity(parley))
            meeting.target = none;
        else if (bargain.against_enemy || bargain.ally_target || is_strongest(parley.human) || parley.betrayals() > 3)
            return walk_away(bargain);
    }
    sign_peace_treaty(parley.human, parley.computer);
    return false;
}

} // namespace qor::diplomacy
