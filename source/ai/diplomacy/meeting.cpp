/*
 * Conducts a talk between a human and a computer nation, from the opening agenda to the marks it
 * leaves on the treaty. `hold_diplomatic_meeting` opens the meeting, lets the computer turn a
 * caller away or hold talks, and then closes it on either path. An Audience carries the state of
 * this one talk, while the shared `meeting` record holds the agenda and the result that the other
 * steps read and change. The computer's demands or offers come first, and the human reaches the
 * menu only if they do not break the talks off.
 */
#include "ai/diplomacy/meeting.h"

#include "ai/diplomacy/audience.h"
#include "ai/diplomacy/proposals.h"
#include "engine/events/triggers.h"
#include "model/nations/advances.h"
#include "model/nations/spaceship_state.h"

namespace qor {
namespace {

using namespace diplomacy;

// Both ships must be under way and the human's due strictly earlier, so a tie does not count as
// losing.
bool computer_is_losing_space_race(const Parley& parley)
{
    return spaceship_launched(parley.human) && spaceship_launched(parley.computer) &&
           nations[parley.human].spaceship_arrival < nations[parley.computer].spaceship_arrival;
}

void answer_call_for_talks(const Audience& audience)
{
    // Gifts can push the count below zero, and this keeps such credit from carrying over into a
    // new talk.
    audience.set_exchanges_used(std::max(0, audience.exchanges_used()));
    if (is_aggressor(audience.human, audience.computer))
        audience.set_exchanges_used(audience.exchanges_allowed());
    // Stands after the aggressor test so that it can undo it: when talks are wanted, even an
    // aggressor starts with a full allowance.
    if (either_has(audience.human, audience.computer, TreatyFlag::TalksWanted)) {
        audience.set_exchanges_used(0);
        clear_treaty_flags(audience.human, audience.computer, TreatyFlag::RefusesTalks);
    } else if (game.difficulty >= Difficulty::Harder && computer_is_losing_space_race(audience) &&
               audience.are_at_war()) {
        set_treaty_flags(audience.human, audience.computer, TreatyFlag::RefusesTalks);
    }
}

void open_meeting(Audience& audience)
{
    meeting.human = audience.human;
    meeting.computer = audience.computer;
    meeting.gifts = 0;
    // A human who calls keeps the count from earlier talks, so calling again does not renew his
    // allowance.
    if (!audience.asked)
        audience.set_exchanges_used(0);
    meeting.first_pass = true;
    evaluate_diplomatic_agenda(audience.human, audience.computer);
    meeting.first_pass = false;
    meeting.in_progress = true;
    // This and the contact flag are read before the steps below change them. `close_meeting` needs
    // the old state to tell whether a ceasefire has lapsed.
    meeting.had_ceasefire = audience.word().has(TreatyFlag::Ceasefire);
    audience.no_prior_contact = !audience.word().has(TreatyFlag::Contact);

    if (audience.asked) {
        answer_call_for_talks(audience);
    } else {
        note_contact(audience.human, audience.computer);
        // A ceasefire lapses unless the meeting renews it.
        clear_treaty_flags(audience.human, audience.computer, {TreatyFlag::Ceasefire, TreatyFlag::Tribute});
    }
    meeting.result = audience.asked ? 1 : 0;
}

bool turns_human_away(const Audience& audience)
{
    const bool refuses = audience.word().has(TreatyFlag::RefusesTalks);
    // A spent allowance alone does not bar the door: the first call of a turn gets through, and
    // `sit_down` then sets the mark that stops the next one.
    const bool weary = audience.exchanges_used() >= audience.exchanges_allowed() &&
                       treaty(audience.human, audience.computer).has(TreatyFlag::MetThisTurn);
    if (!refuses && !weary)
        return false;
    // An ally gets the milder words only when the computer is weary. An outright refusal is angry
    // even towards an ally.
    if (!refuses && audience.are_allied())
        audience.say("OUTAHEREALLY", LeaderMood::Neutral, Picture::alliance());
    else
        audience.say("OUTAHERE", LeaderMood::Angry);
    return true;
}

void sit_down(Audience& audience)
{
    set_treaty_flags(audience.human, audience.computer, TreatyFlag::MetThisTurn);
    audience.met = true;
    // A concession is used up by a single meeting: it is moved into the audience and cleared from
    // the treaty, and `close_meeting` charges for it.
    audience.concedes = audience.word().has(TreatyFlag::Concedes);
    audience.word().clear(TreatyFlag::Concedes);

    const bool sworn_foes = is_scripted_pair(audience.human, audience.computer, 3, 6);
    // Between these pairs the computer names no enemy, with the barbarians standing for none, asks
    // for no advance and makes no concession. Sworn foes are not asked for tribute either.
    if (sworn_foes || is_scripted_pair(audience.human, audience.computer, 1, 3)) {
        meeting.target = barbarians;
        meeting.wanted_advance = none;
        audience.concedes = false;
    }
    if (sworn_foes)
        meeting.tribute = 0;
}

void hear_the_human(Audience& audience)
{
    const int human = audience.human;
    const int computer = audience.computer;
    // The test comes last, so at least one proposal is heard even from a human whose allowance is
    // already spent.
    do {
        // Cuts off credit from gifts. With 0 used, a first gift gives 0 - 2 + 1 = -1, which
        // becomes 0 again here; with 1 used, it gives 0.
        audience.set_exchanges_used(std::max(0, audience.exchanges_used()));
        const Proposal proposal = diplomacy_menu(human, computer);
        if (proposal == Proposal::Farewell) {
            // Tells `close_meeting` not to charge another exchange. A proposal that ends the talk
            // does not set this, so it is charged there.
            audience.ended = true;
            return;
        }
        if (proposal == Proposal::Favour)
            favor_menu(human, computer);
        else if (proposal == Proposal::Gift)
            gift_menu(human, computer);
        else if (answer_proposal(human, computer, proposal))
            return;
        audience.use_exchanges(1);
    } while (audience.exchanges_used() < audience.exchanges_allowed());
    audience.say(audience.are_allied() ? "PATIENCEALLY" : "PATIENCE", LeaderMood::Neutral);
}

void converse(Audience& audience)
{
    const bool unsettled = !audience.are_at_peace() && (meeting.fear > 0 || audience.are_at_war() ||
                                                        !in_contact(audience.human, audience.computer));
    // A computer that came on its own, with no envoy received and nothing unsettled, leaves
    // without a word.
    if (!meeting.emissary_received && !audience.asked && !unsettled)
        return;
    // Seven betrayals or more and a grievance are not enough: the computer also wants an ally, a
    // runaway human or greater strength behind it. `close_meeting` turns the plan into WarIntent.
    if (audience.betrayals() > 6 && audience.grievance() &&
        (count_allies(audience.computer) > 0 || meeting.runaway || audience.computer_is_stronger()))
        meeting.war_plan = true;
    if (audience.no_prior_contact)
        audience.envoy_received();

    // If the human refused an envoy he had not asked for, there is no menu, and a treaty is
    // imposed unless war is already planned.
    if (meeting.result != envoy_refused || audience.asked) {
        make_small_talk(audience);
        hear_the_human(audience);
    } else if (!meeting.war_plan) {
        impose_treaty(audience);
    }
}

void hold_talks(Audience& audience)
{
    sit_down(audience);
    negotiate_advance_exchange(audience.human, audience.computer, audience.square.x, audience.square.y,
                               ExchangeMode::Opening, false);
    // A computer that fears the human and has a truce or peace to lose does not press him, but it
    // still answers when he was the one to call.
    const bool lies_low = !meeting.will_demand && audience.have_truce_or_peace() && meeting.fear >= 3;
    if (lies_low && !audience.asked)
        return;

    make_demands(audience);
    if (review_alliance(audience) == Talks::BreakOff)
        return;
    reconsider_demands(audience);
    if ((meeting.will_demand ? carry_out_threat(audience) : make_offers(audience)) == Talks::GoOn)
        converse(audience);
}

/// On the easiest level an embassy comes for the asking.
void exchange_ambassadors(const Audience& audience)
{
    if (game.difficulty != Difficulty::Easiest || audience.are_at_war() ||
        has_intelligence_on(viewing_nation, audience.computer) ||
        !knows_advance(audience.computer, AdvanceId::RecordKeeping))
        return;
    set_string_slot(1, nation_plural(audience.computer));
    tell("AMBASSADORS", Picture::unit_type(UnitTypeId::Diplomat));
    treaty(audience.human, audience.computer).set(TreatyFlag::Embassy);
    screens().show_intelligence_report(audience.human, audience.computer);
}

void hint_at_civil_war(const Audience& audience)
{
    // The computer needs at least five cities and a rank figure two or more above the human's: 4
    // against 2 will do, 3 against 2 will not.
    if (option_on(GameOption::Tutorial) && nations[audience.computer].city_count > 4 &&
        rank_of(audience.computer) > rank_of(audience.human) + 1 && audience.are_at_war()) {
        set_string_slot(0, nation_plural(audience.computer));
        tell_tip("SCHISM");
    }
}

void close_meeting(const Audience& audience)
{
    clear_treaty_flags(audience.human, audience.computer, TreatyFlag::TalksWanted);
    // The flag is given the value of the condition, so a meeting without a war plan also wipes an
    // intent left from before.
    audience.word().set(TreatyFlag::WarIntent, meeting.war_plan && !audience.are_at_war() && !audience.are_allied());
    if (!audience.ended)
        audience.use_exchanges(1);
    if (audience.sweetened || audience.concedes) {
        // A sweetened deal uses up the whole allowance and a concession one more: with 3 allowed,
        // the count becomes at least 3 or 4.
        const int spent = audience.exchanges_allowed() + (audience.concedes ? 1 : 0);
        audience.set_exchanges_used(std::max(audience.exchanges_used(), spent));
    }
    // Worked out before `end_meeting`, while the meeting's result still stands.
    const bool held = audience.met && (meeting.emissary_received || audience.asked) && meeting.result != envoy_refused;
    end_meeting();

    // True when the opening ceasefire was neither renewed nor replaced by peace or war during the
    // talk.
    if (meeting.had_ceasefire && !audience.have_truce_or_peace() && !audience.are_at_war()) {
        set_string_slot(1, nation_plural(audience.computer));
        tell("CEASEEXPIRE", ceasefire_icon());
    }
    exchange_ambassadors(audience);
    if (held)
        hint_at_civil_war(audience);
}

} // namespace

int hold_diplomatic_meeting(int human, int computer, int x, int y, bool asked)
{
    // Events can forbid the talk. It then returns 0 before anything is opened, so there is nothing
    // to close and no exchange is charged.
    if (events_loaded && !check_negotiation(human, computer))
        return 0;
    Audience audience{{human, computer}, {x, y}, asked};
    open_meeting(audience);
    if (asked && turns_human_away(audience)) {
        // A caller who is turned away is not charged for the attempt.
        audience.ended = true;
    } else {
        if (asked)
            audience.envoy_received();
        hold_talks(audience);
    }
    // Copied before the meeting is closed, as the record is shared and the caller needs the result
    // of this talk.
    const int result = meeting.result;
    close_meeting(audience);
    return result;
}

} // namespace qor
