// A computer nation that is losing a war offers the human an alliance against its enemy.
#include "ai/diplomacy/meeting.h"
#include "ai/diplomacy/policy_steps.h"
#include "engine/conquest/capture.h"
#include "engine/research/research.h"
#include "engine/research/research_choice.h"
#include "engine/treaties/treaty_breaking.h"
#include "model/nations/advances.h"

namespace qor::diplomacy {
namespace {

bool is_desperate(int nation, int enemy)
{
    // Exactly double is enough: 80 against 40 counts, 79 does not. The same test later decides
    // whether the computer pays for help or merely appeals for it.
    return strength_of(enemy) >= 2 * strength_of(nation);
}

bool wants_help_against(const Parley& parley, int enemy)
{
    const int human = parley.human;
    const int computer = parley.computer;
    // The human must know both nations, must not already want war with the enemy, and must be
    // neither at war nor allied with the computer.
    if (!has_fought(computer, enemy) || parley.word().has_any({TreatyFlag::War, TreatyFlag::Alliance}) ||
        wants_war(human, enemy) || !in_contact(human, computer) || !in_contact(human, enemy))
        return false;
    // Two nations of rank 6 or more do not team up over a merely stronger enemy; desperation
    // overrides this.
    const bool both_mighty = rank_of(human) >= 6 && rank_of(computer) >= 6;
    return is_desperate(computer, enemy) || (strength_of(enemy) > strength_of(computer) && !both_mighty);
}

void join_crusade(const Parley& parley, int enemy)
{
    set_treaty_flags(parley.computer, parley.human, TreatyFlag::Alliance);
    // The human's treaty with the enemy is broken before the war flag is set between them.
    break_treaty(parley.human, enemy, parley.computer);
    // This contact is dated a full interval ahead, unlike the one with the enemy below.
    note_contact(parley.human, parley.computer, game.turn + turns_between_meetings);
    set_treaty_flags(parley.human, enemy, TreatyFlag::War);
    treaty(parley.human, enemy).set(war_marks);
    note_contact(parley.human, enemy);
}

bool appeal_to_honour(const Parley& parley, int enemy)
{
    set_string_slot(1, nation_plural(enemy));
    set_string_slot_label(2, parley.are_allied() ? Label::Ally : Label::Friend);
    // The slots must be filled before the question is put. A reply of 0 is a refusal and leaves
    // all treaties untouched.
    if (parley.put(allied(parley.human, enemy) ? "JIHAD" : "CRUSADE", Picture::alliance()) == 0)
        return false;
    join_crusade(parley, enemy);
    return true;
}

/// Where the human cannot check, the computer also promises what only its enemy knows.
int choose_reward(const Parley& parley, int enemy)
{
    const bool can_bluff = !has_intelligence_on(parley.human, parley.computer);
    int best = none;
    int best_rating = -99;
    for (int advance = 0; advance < advance_slots; ++advance) {
        if (!can_take_advance(parley.human, parley.computer, advance) &&
            !(can_bluff && can_take_advance(parley.human, enemy, advance)))
            continue;
        // Only a strictly better rating replaces the choice, so a tie keeps the lower-numbered
        // advance. The result stays none when nothing can be offered.
        if (const int rating = rate_advance(parley.human, advance); rating > best_rating) {
            best = advance;
            best_rating = rating;
        }
    }
    return best;
}

bool appeal_to_greed(const Parley& parley, int enemy)
{
    // One purse for each full hundred in the treasury, between 1 and 10: 350 gold offers 3 purses,
    // 1250 offers 10.
    const int gold = clamp(gold_of(parley.computer) / 100, 1, 10) * purse;
    const int advance = choose_reward(parley, enemy);
    set_string_slot(1, nation_plural(enemy));
    set_advance_slot(2, advance);
    number_slots[0] = gold;
    if (parley.put(allied(parley.human, enemy) ? "HELPMEINSTEAD" : "HELPME", Picture::alliance()) == 0)
        return false;
    if (advance != none) {
        // An advance that was only the enemy's must first reach the computer, which then passes it
        // on to the human.
        if (!knows_advance(parley.computer, advance))
            grant_advance(parley.computer, advance, enemy);
        if (!knows_advance(parley.human, advance)) // the wonder that shares advances may just have brought it
            grant_advance(parley.human, advance, parley.computer);
    }
    join_crusade(parley, enemy);
    pay_gold(parley.computer, parley.human, gold);
    return true;
}

void ask_for_help(const Parley& parley, int enemy)
{
    const int human = parley.human;
    const int computer = parley.computer;
    const auto appeal = is_desperate(computer, enemy) ? appeal_to_greed : appeal_to_honour;
    // A refused envoy and a refused appeal date the contact differently: with an interval of 10 on
    // turn 100 the dates would be 91 and 92.
    if (!receive_emissary(human, computer, none, none))
        postpone_contact(human, computer, game.turn - turns_between_meetings + 1);
    else if (!appeal(parley, enemy))
        postpone_contact(human, computer, game.turn - turns_between_meetings + 2);
    // Reached on every path, so the next envoy starts from a cleared meeting.
    end_meeting();
}

} // namespace

void call_for_crusade(const Parley& parley)
{
    // Each computer nation has its own turn in a cycle of 32: nation 3 calls on turns 12, 44 and
    // 76. Six betrayals silence the call for good measure.
    if (game.turn % 32 != 4 * parley.computer || parley.betrayals() >= 6)
        return;
    // One appeal at most. Enemies passed over before it lose their mark of having fought, while
    // those after it keep theirs.
    for (const int enemy : NationsBesides(parley.human, parley.computer)) {
        if (wants_help_against(parley, enemy)) {
            ask_for_help(parley, enemy);
            return;
        }
        treaty(parley.computer, enemy).clear(TreatyFlag::Fought);
    }
}

} // namespace qor::diplomacy
