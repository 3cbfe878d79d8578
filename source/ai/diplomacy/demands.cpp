// What the computer demands in a meeting, and what it does when it gets nothing.
#include "ai/diplomacy/audience.h"
#include "ai/diplomacy/proposals.h"
#include "engine/research/research_choice.h"
#include "engine/treaties/treaty_breaking.h"
#include "model/nations/advances.h"

#include <utility>

namespace qor::diplomacy {
namespace {

/// The variants of a demand that are not drawn by lot.
constexpr int envious_variant = 8;
constexpr int allied_variant = 9;

bool in_space_panic()
{
    // Both conditions must hold. The panic makes an ally drop its treaty demand and its tribute,
    // insist on an advance, and become ready to leave the alliance.
    return meeting.space_alarm && meeting.outranked;
}

void restore_ceasefire(const Parley& parley)
{
    // Only brings back a ceasefire the two had before; it does not grant a new one.
    if (meeting.had_ceasefire && !parley.word().has(TreatyFlag::Ceasefire))
        set_treaty_flags(parley.human, parley.computer, TreatyFlag::Ceasefire);
}

void be_satisfied(Audience& audience)
{
    audience.paid = true;
    meeting.will_demand = false;
    restore_ceasefire(audience);
    // A met demand gives one exchange back to the human. The test keeps this step from taking the
    // count below zero.
    if (audience.exchanges_used() > 0)
        audience.use_exchanges(-1);
}

void reward_broken_treaty(Audience& audience)
{
    // Must come before the target is cleared below, since the target names the nation whose treaty
    // is broken.
    break_treaty(audience.human, meeting.target, audience.computer);
    audience.cancelled = true;
    meeting.will_demand = false;
    meeting.strongest_enemy = meeting.target = none;
    // An ally is content with the broken treaty alone. For others the draw decides whether the
    // tribute is waived; if it is not, demand_tribute may still ask for it.
    if (audience.are_allied()) {
        meeting.tribute = 0;
        audience.paid = true;
    } else if (odd_draw()) {
        meeting.tribute = 0;
        restore_ceasefire(audience);
    }
}

void demand_broken_treaty(Audience& audience)
{
    const bool allies = audience.are_allied();
    if (allies && in_space_panic())
        meeting.target = none;
    // The target is tested twice because receiving the envoy can draw up the agenda afresh and
    // change it. The envoy comes after the other tests so that it does not call without a demand
    // to make.
    if (meeting.target < first_nation || (meeting.mode == MeetingMode::Friendly && !allies) ||
        !audience.envoy_received() || meeting.target < first_nation)
        return;

    // Picks the wording by the human's tie to the target: 0 for an alliance, 1 for peace, 2 for
    // neither.
    const int bond = allied(audience.human, meeting.target) ? 0 : at_peace(audience.human, meeting.target) ? 1 : 2;
    set_string_slot(1, nation_plural(meeting.target));
    set_string_slot_label(2, allies ? Label::Urge : meeting.will_demand ? Label::Demand : Label::Ask);
    if (audience.put(variant_key("CANCELTREATY", bond)) != 0) {
        reward_broken_treaty(audience);
        return;
    }
    // A refusal annoys a stranger by 5 and an ally by 20, but an ally in a friendly mood takes no
    // offence.
    if (!allies)
        audience.annoy(5);
    else if (meeting.mode != MeetingMode::Friendly)
        audience.annoy(20);
    // A refused ally insists from here on, which lets its later demands through even in a friendly
    // meeting.
    audience.insist |= allies;
    audience.use_exchanges(1);
}

void choose_what_to_ask_of_ally(Audience& audience)
{
    if (audience.betrayals() > 4 && !audience.paid)
        audience.insist = true;
    const bool behind = advances_of(audience.computer) < advances_of(audience.human);
    const bool richer = gold_of(audience.human) < gold_of(audience.computer);
    // A computer that ranks at least as high as the human asks for an advance only when it is both
    // behind in advances and richer. A lower-ranked one needs just one of the two.
    const bool prefers_advance =
        rank_of(audience.computer) >= rank_of(audience.human) ? behind && richer : behind || richer;
    // Without a tribute demand_tribute returns early, which leaves the way open for
    // demand_advance.
    if (meeting.wanted_advance != none && prefers_advance)
        meeting.tribute = 0;

    const bool scripted = scenario_has(ScenarioFlag::ScriptedComputer) && audience.computer == 6 && audience.human == 7;
    if (in_space_panic() || scripted) {
        audience.insist = true;
        meeting.tribute = 0;
    }
    // The scripted pair loses both the tribute and the advance, so neither of the demands that
    // follow has anything to ask for.
    if (scripted)
        meeting.wanted_advance = none;
}

/// Whether the human has a whole generation of weapons that the computer lacks.
bool has_tech_edge(const Parley& parley)
{
    // A computer that keeps up in numbers and knows this advance has nothing to envy, whatever the
    // pairs below would say.
    if (advances_of(parley.computer) >= advances_of(parley.human) &&
        knows_advance(parley.computer, AdvanceId::NationalService))
        return false;
    const auto leads_in = [&](int one, int another) {
        const auto knows_either = [&](int nation) {
            return knows_advance(nation, one) || knows_advance(nation, another);
        };
        // Knowing one of a pair is enough, so the human leads only where the computer knows
        // neither. The last pair names the same advance twice to test it alone.
        return knows_either(parley.human) && !knows_either(parley.computer);
    };
    return leads_in(AdvanceId::ArmouredWarfare, AdvanceId::Aerodynamics) ||
           leads_in(AdvanceId::NationalService, AdvanceId::FieldManoeuvres) ||
           leads_in(AdvanceId::BlackPowder, AdvanceId::BlackPowder);
}

int put_demand(const Parley& parley, std::string_view key, int variant)
{
    // For an ally the drawn variant is ignored and the allied wording takes its place.
    if (parley.are_allied())
        return parley.put(variant_key(key, allied_variant), Picture::alliance());
    return parley.put(variant_key(key, variant));
}

int choose_tribute_wording(const Parley& parley)
{
    constexpr int plain = 1;
    constexpr int worldly = 2;
    constexpr int overbearing = 3;
    int variant = random_range(0, overbearing);
    // The order of the two steps matters: a 3 can be lowered to 2 here and then from 2 to 1 by the
    // next test.
    if (variant == overbearing && parley.human_is_stronger())
        variant = worldly;
    if (variant == worldly && game.first_discoverer[AdvanceId::Clockwork] == 0)
        variant = plain;
    return has_tech_edge(parley) ? envious_variant : variant;
}

void demand_tribute(Audience& audience)
{
    const int computer = audience.computer;
    const int gold = gold_of(audience.human);
    // The mode, the insistence and the human's gold are checked before the envoy is called, so a
    // demand that cannot be made does not disturb the human.
    if (meeting.tribute <= 0 || (meeting.mode != MeetingMode::Demanding && !audience.insist) ||
        gold < meeting.tribute || !audience.envoy_received())
        return;
    // An ally is asked for no more than half the treasury, or 100 if that is more: of 500 gold at
    // most 250, of 150 at most 100. The minimum below also holds a freshly drawn tribute within
    // what the human has.
    const int limit = audience.are_allied() ? std::max(gold / 2, 100) : gold;
    const int tribute = std::min({meeting.tribute, limit, gold});
    set_string_slot(1, leader_name(computer));
    set_string_slot(2, leader_title(computer));
    set_string_slot(3, nation_adjective(computer));
    set_string_slot_label(4, has_female_leader(computer) ? Label::Her : Label::Him);
    number_slots[0] = tribute;
    if (put_demand(audience, "TRIBUTE", choose_tribute_wording(audience)) == comply) {
        pay_gold(audience.human, computer, tribute);
        audience.please(gold_goodwill(tribute));
        be_satisfied(audience);
    }
    // Set whether the human paid or refused. It keeps demand_advance from asking too, and later
    // stages read it as a sign that a demand was made.
    meeting.tribute = demands_over;
}

void take_wanted_advance(const Parley& parley)
{
    // The second wanted advance moves up to first place and leaves none behind, while the former
    // first one is taught. Goodwill is one and a half times its rating, rounded down: a rating of
    // 5 earns 7.
    const int advance = std::exchange(meeting.wanted_advance, std::exchange(meeting.second_wanted_advance, none));
    parley.teach_computer(advance);
    parley.please(3 * rate_advance(parley.computer, advance) / 2);
}

/// With an army at the gates of an empty city, one advance is not enough. False when the second is refused.
bool press_for_second_advance(const Parley& parley)
{
    // True also when there is nothing more to press for, so the caller takes the first advance as
    // enough.
    if (!meeting.city_threat || !meeting.will_demand || meeting.wanted_advance == none)
        return true;
    set_advance_slot(1, meeting.wanted_advance);
    if (parley.put("OVERABARREL") != comply)
        return false;
    take_wanted_advance(parley);
    return true;
}

void demand_advance(Audience& audience)
{
    if ((meeting.mode == MeetingMode::Friendly && !audience.insist) || meeting.wanted_advance == none ||
        meeting.tribute == demands_over || !audience.envoy_received())
        return;
    set_advance_slot(1, meeting.wanted_advance);
    set_string_slot(2, leader_title(audience.computer));
    set_string_slot(3, leader_name(audience.computer));
    const int variant = random_range(0, 2);
    // Envy replaces variants 0 and 1 only; a drawn 2 keeps its own wording.
    if (put_demand(audience, "TAKEQOR", variant < 2 && has_tech_edge(audience) ? envious_variant : variant) == comply) {
        take_wanted_advance(audience);
        // Refusing the second advance leaves the computer unsatisfied even though it keeps the
        // first, unless an earlier demand was already met.
        if (press_for_second_advance(audience) || audience.paid)
            be_satisfied(audience);
    } else if (audience.are_allied()) {
        // The annoyance grows with the human's record: after 3 betrayals it is 5.
        audience.annoy(audience.betrayals() + 2);
        audience.use_exchanges(1);
    }
    meeting.tribute = demands_over;
}

void harden_attitude(const Parley& parley)
{
    // Raises the attitude to at least 75 and leaves a worse one alone: 40 becomes 75, 90 stays.
    set_attitude(parley.computer, parley.human, std::max(get_attitude(parley.computer, parley.human), 75));
}

} // namespace

void make_demands(Audience& audience)
{
    // The treaty comes first because its answer can waive the tribute or make an ally insist, and
    // both demands below depend on that.
    demand_broken_treaty(audience);
    if (audience.are_allied())
        choose_what_to_ask_of_ally(audience);
    demand_tribute(audience);
    // Set after the tribute has been dealt with, so within this round it strengthens only the
    // demand for an advance.
    if (audience.are_allied() && meeting_level() > 3)
        audience.insist = true;
    demand_advance(audience);
}

Talks review_alliance(Audience& audience)
{
    // An ally stays if it was paid, or if it has no demand open, an attitude of 49 or less and no
    // panic.
    if (!audience.are_allied() || audience.paid || !(meeting.will_demand || meeting.attitude > 49 || in_space_panic()))
        return Talks::GoOn;
    // Called for its effect alone: the envoy must have been announced before the leader speaks.
    // The alliance ends whatever the answer.
    audience.envoy_received();
    audience.say(meeting.tribute == demands_over ? "BEGONE0" : "BEGONE1", LeaderMood::Angry, Picture::alliance());
    cancel_alliance(audience.computer, audience.human);
    note_contact(audience.human, audience.computer);
    if (meeting.space_alarm && game.difficulty >= Difficulty::Harder)
        meeting.war_plan = true;
    return Talks::BreakOff;
}

void reconsider_demands(Audience& audience)
{
    // A concession counts only while there is a demand left to give up.
    audience.concedes = audience.concedes && meeting.will_demand;
    if (audience.concedes)
        meeting.will_demand = false;

    const bool snubbed_by_stranger =
        audience.no_prior_contact && !audience.paid && meeting.tribute == demands_over && !meeting.will_demand;
    // A planned demand lowers the level needed from above 4 to above 2. The government must then
    // be below Democracy, a limit that half of the draws move down by one.
    if (snubbed_by_stranger && meeting_level() > (meeting.planned_demand ? 2 : 4) && !has_peace_wonder(audience.human))
        meeting.will_demand = nations[audience.computer].government < Government::Democracy - rand() % 2;
}

Talks carry_out_threat(Audience& audience)
{
    const bool talks_wanted = either_has(audience.human, audience.computer, TreatyFlag::TalksWanted);
    // Quiet means peace, or no wish for war together with an earlier contact and no talks wanted.
    // Only from such a state does a large enough tribute lead to an open declaration and the end
    // of the talks.
    const bool were_quiet = audience.are_at_peace() || (!wants_war(audience.computer, audience.human) &&
                                                        meeting.last_contact > 0 && !talks_wanted);
    if (meeting.tribute > purse && were_quiet) {
        audience.envoy_received();
        audience.declare_war_in_anger();
        harden_attitude(audience);
        return Talks::BreakOff;
    }

    // After a demand the human is rebuked for refusing. Without one the computer dismisses only a
    // new acquaintance, a pair with talks wanted, or a human who called the meeting; otherwise no
    // war flag is set.
    if (meeting.tribute == demands_over) {
        audience.say("REJECT0", LeaderMood::Angry, war_icon());
    } else if (meeting.last_contact < 0 || talks_wanted || audience.asked) {
        audience.envoy_received();
        audience.say("RID0", LeaderMood::Angry, war_icon());
    } else {
        return Talks::GoOn;
    }
    // Both rebukes end in war, yet the meeting itself goes on to its next stage.
    set_treaty_flags(audience.computer, audience.human, TreatyFlag::War);
    harden_attitude(audience);
    note_contact(audience.human, audience.computer);
    return Talks::GoOn;
}

} // namespace qor::diplomacy
