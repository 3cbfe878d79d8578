// What the computer says once its business is done, before it hears the human.
#include "ai/diplomacy/audience.h"
#include "ai/diplomacy/foreign_policy.h"

namespace qor::diplomacy {
namespace {

// Alliance is tested first, so an ally hears the ALLY text even where a peace or truce also holds.
// HOWDY becomes HOWDYALLY, HOWDYPEACE or stays HOWDY.
std::string key_for_relation(const Parley& parley, const std::string& key)
{
    return parley.are_allied() ? key + "ALLY" : parley.have_truce_or_peace() ? key + "PEACE" : key;
}

// The order decides: a grievance outweighs fear, and fear outweighs respect.
Label form_of_address(const Parley& parley)
{
    if (parley.grievance())
        return Label::AddressScorned;
    if (meeting.fear > 0)
        return Label::AddressFeared;
    // A human who is not the stronger still earns respect if the meeting level is at most 3 and
    // there are no more than two betrayals.
    const bool respected = parley.human_is_stronger() || (meeting_level() <= 3 && parley.betrayals() <= 2);
    return respected ? Label::AddressRespected : Label::AddressScorned;
}

void invite_to_speak(const Audience& audience)
{
    // Unpaid tribute is tested first, so it sours the invitation whether or not the human was
    // asked.
    if (meeting.tribute == demands_over && !audience.paid) {
        audience.say(key_for_relation(audience, "ATTITUDE"), LeaderMood::Angry);
    } else if (audience.asked) {
        set_string_slot(2, nation_plural(audience.human));
        if (audience.exchanges_used() > 1)
            audience.say(audience.are_allied() ? "MIRRAALLY" : "MIRRA");
        else
            audience.say(key_for_relation(audience, "HOWDY"));
    } else {
        set_string_slot_label(1, form_of_address(audience));
        set_string_slot(2, nation_adjective(audience.human));
        set_string_slot(3, leader_title(audience.human));
        set_string_slot(4, leader_name(audience.human));
        audience.say(key_for_relation(audience, "WELCOME"), LeaderMood::Pleased);
    }
}

/// Each betrayal is brought up once.
void recall_betrayal(const Parley& parley)
{
    auto& credit = nations[parley.human].breach_credit;
    int victim = none;
    for (const int other : NationsBesides(parley.human, parley.computer)) {
        // A negative credit marks betrayals not yet mentioned. The lowest credit wins, and on a
        // tie the later slot does, because of the <=.
        if (credit[other] < 0 && !at_war(parley.computer, other) && (victim == none || credit[other] <= credit[victim]))
            victim = other;
    }
    if (victim == none)
        return;
    // Moves the credit one step towards zero: a victim at -2 is raised on two occasions and then
    // falls silent.
    ++credit[victim];
    set_string_slot(1, nation_plural(victim));
    if (at_war(parley.computer, victim))
        parley.say("NOTORIOUSHATE", LeaderMood::Angry);
    else
        parley.say(parley.computer_is_stronger() ? "NOTORIOUSBIG" : "NOTORIOUSSMALL", LeaderMood::Neutral);
}

void complain_of_intruders(const Parley& parley)
{
    if (count_intruders(parley.computer, parley.human) <= 0)
        return;
    set_city_slot(1, intruders.last_city);
    set_string_slot(2, nation_adjective(parley.computer));
    parley.say(intruders.cities == 1 ? "PLEASECITY" : "PLEASECITIES");
}

// On a homeland menace_on is above zero as soon as attack exceeds the defending units: 4 against 3
// gives 4 * 2 / (3 + 1) = 2. One such land mass is enough.
bool is_overrun_at_home(int defender, int attacker)
{
    for (int body = 1; body < overflow_body; ++body) {
        if (menace_on(body, defender, attacker) > 0)
            return true;
    }
    return false;
}

void bring_news_of_war(const Parley& parley)
{
    // The arguments swap roles between the two tests: here the computer is the one overrun, below
    // it is the enemy. A plea for help takes precedence over a boast.
    if (meeting.strongest_enemy != none && is_overrun_at_home(parley.computer, meeting.strongest_enemy)) {
        set_string_slot(1, nation_plural(meeting.strongest_enemy));
        parley.say("ALLYPLEA", LeaderMood::Pleased);
    } else if (meeting.weakest_enemy != none && is_overrun_at_home(meeting.weakest_enemy, parley.computer)) {
        set_string_slot(1, nation_plural(meeting.weakest_enemy));
        parley.say("ALLYBRAG", LeaderMood::Neutral);
    }
}

} // namespace

// An invitation and a recalled betrayal exclude each other, while the complaint and the war news
// are judged separately and may follow either.
void make_small_talk(const Audience& audience)
{
    if (!audience.proposal_made)
        invite_to_speak(audience);
    else if (!audience.asked || !audience.word().has_any({TreatyFlag::Aggressor, TreatyFlag::Grievance}))
        recall_betrayal(audience);
    if (!audience.have_truce_or_peace())
        complain_of_intruders(audience);
    if (audience.are_allied())
        bring_news_of_war(audience);
}

} // namespace qor::diplomacy
