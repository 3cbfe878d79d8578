// The treaties that the computer offers in a meeting, and what it will pay to get them.
#include "ai/diplomacy/audience.h"
#include "ai/diplomacy/proposals.h"
#include "engine/conquest/capture.h"
#include "engine/nation/government.h"
#include "engine/treaties/treaty_breaking.h"

namespace qor::diplomacy {
namespace {

/// The weakest nation that is a match for both, and that they are free to turn on together.
int find_common_rival(const Parley& parley)
{
    // The lowest rank seen so far wins, and `<=` hands a tie to the later nation: candidates of
    // rank 6, 5 and 5, met in that order, leave the second 5. Without a candidate the result stays
    // `none`.
    int rival = none;
    for (const int other : NationsBesides(parley.human, parley.computer)) {
        if (outranks_or_equals_both(other, parley.human, parley.computer) && in_contact(parley.human, other) &&
            !at_war(parley.human, other) && !at_war(parley.computer, other) && !allied(parley.computer, other) &&
            (rival == none || rank_of(other) <= rank_of(rival)))
            rival = other;
    }
    return rival;
}

/// It may settle on a `MeetingState::target` for the purpose.
bool seeks_alliance(const Audience& audience)
{
    const int human = audience.human;
    if (!audience.are_at_peace() || meeting.runaway || count_allies(human) > 0)
        return false;
    const bool weak = rank_of(human) <= 5 && rank_of(audience.computer) <= 5;
    // A target set earlier is kept. The choice made here stays in `meeting` even when the tests
    // below turn the alliance down.
    if (weak && meeting.target < first_nation && game.turn > late_game_turn)
        meeting.target = find_common_rival(audience);
    const bool target_treaty = meeting.target >= first_nation && treaty(human, meeting.target).has_any(any_treaty);

    const bool has_need = weak || ((meeting.fear != 0 || target_treaty) && meeting.alliance_need > 1);
    // Attitude counts upward with annoyance, so these are ceilings. At 30 the computer has hope
    // only if the human holds a treaty with the target; at 20 a cancelled treaty or shared
    // weakness will also do.
    const bool has_hope = meeting.attitude < (target_treaty ? 50 : 25) && (target_treaty || audience.cancelled || weak);
    const bool has_trust =
        audience.betrayals() <= 3 && !audience.word().has(TreatyFlag::Ceasefire) && meeting.lost_cities <= 1;
    // The last test bars a pair that is strong already: ranks 6 and 5 fail, while 6 and 4 pass. It
    // cannot bar a weak pair, whose human ranks 5 or less.
    return has_need && has_hope && has_trust && !(rank_of(human) > 5 && rank_of(audience.computer) > 4);
}

void offer_alliance(Audience& audience)
{
    // Set before the question, so a refused offer counts as made too.
    audience.proposal_made = true;
    if (audience.put("PROPOSEALLIANCE", Picture::alliance()) != accept)
        return;
    // With a target, accepting is not enough: the human must also agree to turn on that nation, or
    // nothing is signed.
    if (const int target = meeting.target; target >= first_nation) {
        set_string_slot(4, nation_plural(target));
        if (audience.put("PERHAPSSOLIDARITY") != comply) {
            audience.annoy(10);
            if (meeting.fear == 0 || audience.betrayals() > 2 || meeting.attitude > 25)
                audience.say("PERHAPSDIDNTPROVE", LeaderMood::Angry);
            return;
        }
        break_treaty(audience.human, target, audience.computer);
        treaty(audience.computer, target).set(war_marks);
        // Cleared before `sign_alliance`, which has the agenda worked out again.
        meeting.target = none;
    }
    sign_alliance(audience.human, audience.computer);
}

/// `treaty_name` is "CEASE" or "PEACE".
void tell_wonder_overrules(const Parley& parley, const std::string& treaty_name, Picture picture)
{
    set_string_slot(1, nation_plural(parley.computer));
    // The two parts join into one key, such as "WALLOVERPEACE". Callers have already found a peace
    // wonder with the computer, so not having the Walls selects the other text.
    tell((nation_has_wonder(parley.computer, WonderId::Walls) ? "WALLOVER" : "UNOVER") + treaty_name, picture);
}

void tell_senate_overrules(const Parley& parley, std::string_view key, Picture picture)
{
    set_string_slot(1, nation_adjective(parley.computer));
    tell(key, picture);
}

/// The less the human's word is worth, the less likely is the computer to pay for it.
bool is_willing_to_pay(const Parley& parley)
{
    // Two betrayals and a grievance give (2 + 1) * 2 = 6, and only a draw of 0 out of that range
    // pays. With neither, the range is 1 and the computer is willing.
    return rand_below_or_zero((parley.betrayals() + 1) * (parley.grievance() ? 2 : 1)) == 0;
}

bool sweeten_with_advance(const Parley& parley)
{
    if (meeting.fear <= 3 || meeting.offered_advance == none)
        return false;
    // The slot must be filled before the question is put, and the advance taught last, because
    // teaching strikes it from `meeting`.
    set_advance_slot(1, meeting.offered_advance);
    if (parley.put("GIVEQOR") != accept)
        return false;
    parley.teach_human(meeting.offered_advance);
    return true;
}

bool sweeten_with_gold(const Parley& parley, std::string_view key)
{
    // Fear is turned into whole purses, up to what the treasury holds. Fear 5 gives 2 * 5 - 4 = 6
    // purses, or 4 if there are no more; fear 2 or less gives 0, and the human is not asked. The
    // halving matters for peace offers, since the ceasefire path comes here without a peace
    // wonder.
    int gold = clamp(2 * meeting.fear - 4, 0, gold_of(parley.computer) / purse) * purse;
    if (has_peace_wonder(parley.computer))
        gold /= 2;
    number_slots[0] = gold;
    if (gold <= 0 || parley.put(key) != accept)
        return false;
    pay_gold(parley.computer, parley.human, gold);
    return true;
}

bool sweeten_with_everything(const Parley& parley)
{
    // A last resort for a frightened nation with no more than one city: it gives up the whole
    // treasury and each advance that the human can take.
    if (meeting.fear <= 0 || nations[parley.computer].city_count > 1 || has_peace_wonder(parley.computer))
        return false;
    number_slots[0] = gold_of(parley.computer);
    if (parley.put("GROVEL") != accept)
        return false;
    pay_gold(parley.computer, parley.human, gold_of(parley.computer));
    for (int advance = 0; advance < advance_slots; ++advance) {
        if (can_take_advance(parley.human, parley.computer, advance))
            parley.teach_human(advance);
    }
    return true;
}

bool overcome_refused_ceasefire(Audience& audience)
{
    // The wonder is tried before the senate. Either one forces the ceasefire without payment, and
    // `forced` later lets `overcome_refused_peace` hold back.
    if (has_peace_wonder(audience.computer)) {
        tell_wonder_overrules(audience, "CEASE", ceasefire_icon());
        audience.forced = true;
    } else if (senate_forces_peace(audience.human, audience.computer)) {
        tell_senate_overrules(audience, "OVERRULECEASE", ceasefire_icon());
        audience.forced = true;
    } else {
        warn_about_hawks(audience.human, audience.computer);
        // One draw decides whether to pay at all. The offers then follow in order, and `||` stops
        // at the first that the human accepts, so two are never paid for one ceasefire.
        audience.sweetened =
            is_willing_to_pay(audience) && (sweeten_with_advance(audience) || sweeten_with_gold(audience, "GIVECASH") ||
                                            sweeten_with_everything(audience));
        if (audience.sweetened)
            meeting.last_contact = game.turn;
    }
    return audience.forced || audience.sweetened;
}

Talks offer_ceasefire(Audience& audience)
{
    const bool reluctant = meeting.wonder_blocked || audience.concedes;
    const char* key = audience.paid ? "GRANTCEASE" : reluctant ? "WALLCEASE" : "PROPOSECEASE";
    // The form of the name goes with the key: plural for the granting and reluctant texts,
    // adjective for the plain proposal.
    set_string_slot(1, audience.paid || reluctant ? nation_plural(audience.computer)
                                                  : nation_adjective(audience.computer));
    if (audience.put(key, ceasefire_icon()) != accept && !overcome_refused_ceasefire(audience)) {
        audience.say("CONTINUEWAR", LeaderMood::Angry);
        note_contact(audience.human, audience.computer);
        // Breaking off keeps `make_offers` from going on to propose peace after a refused
        // ceasefire.
        return Talks::BreakOff;
    }
    sign_ceasefire(audience.human, audience.computer);
    if (audience.betrayals() > 6)
        audience.say("WORTHLESS", LeaderMood::Angry);
    audience.proposal_made = true;
    return Talks::GoOn;
}

bool seeks_peace(const Audience& audience)
{
    if (meeting.wonder_blocked)
        return true;
    if ((audience.paid || audience.no_prior_contact) && !audience.word().has(TreatyFlag::Ceasefire))
        return true;
    const int ours = strength_of(audience.computer);
    const int theirs = strength_of(audience.human);
    // The stronger the computer, the lower the level it insists on. Strengths of 30 against 10
    // give 3 - 1 - 1 = 1, equal strengths give 3, and 10 against 30 gives 3 + 1 + 1 = 5.
    const int worst_level = 3 - (ours > 2 * theirs) - (2 * ours > 3 * theirs) + (theirs > ours) + (theirs > 2 * ours);
    // Fear replaces the test of attitude and also stretches forgiveness: with fear 0, betrayals
    // and lost cities may total 3; with fear 2, they may total 5.
    return (meeting.fear > 0 || meeting_level() <= worst_level) && !meeting.runaway &&
           audience.betrayals() + meeting.lost_cities < meeting.fear + 4;
}

bool overcome_refused_peace(Audience& audience)
{
    // Whoever has just forced a ceasefire on the human may leave it at that.
    const auto presses_on = [&] { return !audience.forced || odd_draw(); };
    // When the draw fails, control falls through to the senate, which gets a draw of its own, and
    // then to payment.
    if (has_peace_wonder(audience.computer) && presses_on()) {
        tell_wonder_overrules(audience, "PEACE", peace_icon());
        return true;
    }
    if (senate_forces_peace(audience.human, audience.computer) && presses_on()) {
        tell_senate_overrules(audience, "OVERRULEPEACE", peace_icon());
        return true;
    }
    // A ceasefire signed earlier in the meeting has set `RecentTreaty`, so the human is not warned
    // again here.
    if (!either_has(audience.human, audience.computer, TreatyFlag::RecentTreaty))
        warn_about_hawks(audience.human, audience.computer);
    if (!is_willing_to_pay(audience) || !sweeten_with_gold(audience, "CASHFORPEACE"))
        return false;
    audience.sweetened = true;
    return true;
}

void offer_peace(Audience& audience)
{
    set_string_slot(1, nation_plural(audience.computer));
    if (audience.put("PROPOSEPEACE", peace_icon()) == accept || overcome_refused_peace(audience))
        sign_peace_treaty(audience.human, audience.computer);
    else
        audience.say("NOPEACE", LeaderMood::Angry);
    audience.proposal_made = true;
}

} // namespace

Talks make_offers(Audience& audience)
{
    // The steps run from alliance through ceasefire to peace, and a ceasefire signed here can be
    // followed by peace in the same meeting. For the treaty offers, the envoy is announced only
    // once the computer has something to propose.
    if (meeting.wonder_blocked && !audience.are_allied() && audience.envoy_received())
        audience.say(nation_has_wonder(audience.human, WonderId::Walls) ? "ACCURSEDWALL" : "ACCURSEDUN");
    if (seeks_alliance(audience) && audience.envoy_received())
        offer_alliance(audience);
    if (audience.are_at_war() && audience.envoy_received() && offer_ceasefire(audience) == Talks::BreakOff)
        return Talks::BreakOff;
    if (!audience.are_at_peace() && seeks_peace(audience) && audience.envoy_received())
        offer_peace(audience);
    return Talks::GoOn;
}

void impose_treaty(const Audience& audience)
{
    const int human = audience.human;
    const int computer = audience.computer;
    const bool by_wonder = has_peace_wonder(computer);
    // Nothing is asked of the human here. With neither wonder nor senate to force a treaty, the
    // warning is all that happens.
    if (!by_wonder && !senate_forces_peace(human, computer)) {
        warn_about_hawks(human, computer);
    } else if (!audience.are_at_peace() && meeting.fear > 0) {
        if (by_wonder)
            tell_wonder_overrules(audience, "PEACE", peace_icon());
        else
            tell_senate_overrules(audience, "SENATEPEACE", peace_icon());
        // Sets the flag directly instead of going through `sign_peace_treaty`, so attitude,
        // patience and `RecentTreaty` are not touched by this step.
        set_treaty_flags(human, computer, TreatyFlag::Peace);
        // Contact is noted for a turn ahead of the present one, unlike the ceasefire below, which
        // passes no turn.
        note_contact(human, computer, game.turn + turns_between_meetings);
    } else if (audience.are_at_war()) {
        if (by_wonder)
            tell_wonder_overrules(audience, "CEASE", ceasefire_icon());
        else
            tell_senate_overrules(audience, "SENATECEASE", ceasefire_icon());
        set_treaty_flags(human, computer, TreatyFlag::Ceasefire);
        note_contact(human, computer);
    }
}

} // namespace qor::diplomacy
