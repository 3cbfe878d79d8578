/*
 * Carries out one nation's diplomatic upkeep for a turn, starting from `run_foreign_policy_turn`.
 * The government is settled first, and that is all the barbarians get. Then the mood is rolled and
 * the treaty marks are aged, where a human's turn ends. A computer nation goes on to react to the
 * humans it is in contact with, to send aid and to call for crusades. The set of new treaties is
 * gathered while the marks are aged, because aging wipes them and the intruder step still needs to
 * know.
 */
#include "ai/diplomacy/foreign_policy.h"

#include "ai/diplomacy/policy_steps.h"
#include "engine/nation/government.h"

namespace qor {
namespace {

using namespace diplomacy;

// Periods end on turns that divide by 4. A human overthrown in anarchy loses only the mark on turn
// 8 and gets a new government on turn 12, unless the wonder lets him out on turn 9.
void end_anarchy_when_due(int nation)
{
    NationFlags& flags = nations[nation].flags;
    const bool period_over = game.turn % 4 == 0;
    if (period_over && is_human(nation) && flags.has(NationFlag::Overthrown)) {
        flags.clear(NationFlag::Overthrown); // an overthrow costs one more period
        return;
    }
    if (!period_over && !nation_has_wonder(nation, WonderId::AnyGovernment))
        return;
    if (net_game.active && is_human(nation))
        flags.set(NationFlag::GovernmentChoiceDue);
    else
        change_government(nation, Government::Starting);
    // A computer nation keeps the mark, because `settle_government` tests it right after this call
    // to announce the new government.
    if (is_human(nation))
        flags.clear(NationFlag::Overthrown);
}

void settle_government(int nation)
{
    Nation& record = nations[nation];
    // Must come before the anarchy step, which may set GovernmentChoiceDue afresh for this turn.
    record.flags.clear({NationFlag::Revolution, NationFlag::GovernmentChoiceDue});
    if (record.government == Government::Anarchy)
        end_anarchy_when_due(nation);
    // A computer nation whose fall was reported announces its new government as soon as it has one.
    if (!is_human(nation) && record.flags.has(NationFlag::Overthrown) && record.government != Government::Anarchy)
        change_government(nation, record.government);
}

void roll_mood(Nation& nation)
{
    nation.mood_roll = wrap_u8(rand() % 100);
    if (one_in(3))
        nation.flags.toggle(NationFlag::SenateForcedPeace);
    if (game.turn % 3 == 0 && nation.patience > 0)
        --nation.patience;
}

/// The treaty is dropped from the attacker's word only, so the victim suspects nothing.
void act_on_war_intent(int nation, int victim)
{
    TreatyFlags& word = treaty(nation, victim);
    // The bound is 3 at reputation 0, 2 at 4 and 1 from 8 up, so a higher figure brings the blow
    // sooner. When the draw fails, the intent stays for the next turn.
    if (!word.has(TreatyFlag::WarIntent) || rand_below_or_zero(clamp(3 - reputation_of(victim) / 4, 1, 3)) != 0)
        return;
    word.clear(TreatyFlag::WarIntent);
    // An ally is not attacked here: the intent is used up, the attitude shifts by 100 and the
    // alliance stands.
    if (word.has(TreatyFlag::Alliance)) {
        adjust_attitude(nation, victim, 100);
        note_contact(victim, nation, none);
        return;
    }
    word.clear({TreatyFlag::Ceasefire, TreatyFlag::Peace});
    word.set(war_marks | TreatyFlag::TreatyCancelled);
    postpone_contact(victim, nation, game.turn - turns_between_meetings / 2);
}

/// Computer nations that have not met for a while lose touch, and with it their war.
void review_distant_relation(int nation, int other)
{
    // A lambda, so that the last test sees the flags as the branches in between have left them.
    const auto fading = [&] {
        return in_contact(nation, other) && !treaty(nation, other).has(TreatyFlag::NewContact) &&
               !either_has(nation, other, TreatyFlag::Aggressor);
    };
    if (allied(nation, other))
        swap_advances_between_allies(nation, other);
    else if (at_peace(nation, other) && game.game_flags.has(GameFlag::GangUpOnHuman))
        make_contact(nation, other, 0, 0);
    else if (at_war(nation, other) && fading() && news_is_visible(nation, other))
        announce("WARENDS", nation, other, ceasefire_icon());
    if (fading())
        clear_treaty_flags(nation, other, TreatyFlag::Contact);
}

void age_relation_between_computers(int nation, int other)
{
    TreatyFlags& word = treaty(nation, other);
    word.clear(TreatyFlag::Tribute);
    // The marks go one at a time. With both set, turn 32 removes AggressorRecent and turn 64
    // removes Aggressor.
    if (game.turn % 32 == 0)
        word.clear(word.has(TreatyFlag::AggressorRecent) ? TreatyFlag::AggressorRecent : TreatyFlag::Aggressor);

    const bool met_lately = word.has(TreatyFlag::NewContact);
    // A contact marked on turn 20 spares the pair the review on turn 32, which clears the mark, so
    // turn 48 can be the first to review them.
    if (game.turn % 16 == 0) {
        if (!met_lately)
            review_distant_relation(nation, other);
        word.clear(TreatyFlag::NewContact);
    } else if (game.turn % 8 == 0 && !met_lately && allied(nation, other)) {
        swap_advances_between_allies(nation, other);
    }
}

/// Returns the nations with which a treaty or a first contact was made since the nation's last turn.
NationSet age_relations(int nation)
{
    NationSet new_treaties;
    for (int other = 0; other < nation_slots; ++other) {
        if (other == nation)
            continue;
        TreatyFlags& word = treaty(nation, other);
        // Read before the next line clears RecentTreaty. Both lines also run for humans, dead
        // nations and barbarians, as the skip comes after them.
        new_treaties.set(other, word.has(TreatyFlag::RecentTreaty));
        word.clear({TreatyFlag::MetThisTurn, TreatyFlag::RefusesTalks, TreatyFlag::RecentTreaty});
        if (other == barbarians || !is_alive(other) || is_human(nation))
            continue;
        act_on_war_intent(nation, other);
        if (!is_human(other))
            age_relation_between_computers(nation, other);
    }
    return new_treaties;
}

} // namespace

void run_foreign_policy_turn(int nation)
{
    settle_government(nation);
    if (nation == barbarians)
        return;
    roll_mood(nations[nation]);
    const NationSet new_treaties = age_relations(nation);
    if (is_human(nation))
        return;

    for (const int other : NationsBesides(nation)) {
        if (!is_human(other) || !in_contact(nation, other))
            continue;
        // The human comes first in a Parley. `nation` is surely a computer here, since humans have
        // returned above.
        const Parley parley{other, nation};
        const int annoyance = respond_to_intruders(parley, new_treaties.has(other));
        parley.annoy(attitude_drift(parley, annoyance));
    }
    if (!net_game.active)
        give_military_aid(nation);
    for (const int other : NationsBesides(nation)) {
        if (is_human(other))
            call_for_crusade({other, nation});
    }
}

} // namespace qor
