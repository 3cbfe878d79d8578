/*
 * Handles the diplomatic side of an attack in two separate steps. Before the act,
 * `check_treaty_partner_objection` puts the treaty to the player and then to the senate, either of
 * which can stop it. When the act goes ahead, `declare_war_on_attack` ends the treaties, sets the
 * war and records who struck first.
 */
#include "engine/treaties/aggression.h"

#include "engine/movement/move_step.h"
#include "engine/nation/government.h"
#include "engine/outside/question.h"
#include "engine/treaties/treaty_breaking.h"
#include "model/nations/nation_texts.h"
#include "model/nations/treaties.h"
#include "model/nations/wonders.h"
#include "model/rules/rule_ids.h"

namespace qor {
namespace {

constexpr int utter_hostility = 100;

// Asks about one treaty only, with peace before ceasefire; the war question is left for the
// remaining cases.
bool player_insists(TreatyFlags word)
{
    constexpr int insist = 1;
    if (word.has(TreatyFlag::Peace))
        return ask("ANNOYPEACE", Picture::notice(Notice::Peace)) == insist;
    if (word.has(TreatyFlag::Ceasefire))
        return ask(word.has(TreatyFlag::Tribute) ? "ANNOYVASSAL" : "ANNOYCEASE", Picture::notice(Notice::Ceasefire)) ==
               insist;
    return ask("ANNOY", Picture::notice(Notice::War)) == insist;
}

// Tells one reason only, the first that fits, so the other nation's wonder hides its record of
// aggression.
void report_senate_consent(int actor, int other, Picture senate)
{
    if (nation_has_wonder(other, WonderId::Peacekeeping)) {
        tell("ALLOWUN", senate);
    } else if (treaty(other, actor).has(TreatyFlag::FirstStrike) || nations[other].reputation != 0) {
        set_string_slot(0, nation_adjective(other));
        tell("ALLOWAGGRESSOR", senate);
    } else {
        tell("ALLOWHAWKS", senate);
    }
}

} // namespace

bool declare_war_on_attack(int aggressor, int victim)
{
    clear_treaty_flags(aggressor, victim, {TreatyFlag::WarIntent, TreatyFlag::TreatyCancelled});
    // Read from the victim's side, and before the flags below are cleared, or the breach would go
    // unbooked.
    const bool had_truce = treaty(victim, aggressor).has_any({TreatyFlag::Ceasefire, TreatyFlag::Peace});
    if (had_truce && (is_human(aggressor) || is_human(victim)))
        break_treaty(aggressor, victim, none);
    // Runs before the contact test, so the treaties end even when no war is recorded.
    clear_treaty_flags(aggressor, victim, {TreatyFlag::Peace, TreatyFlag::Alliance});
    if (!in_contact(aggressor, victim))
        return false;

    set_treaty_flags(aggressor, victim, TreatyFlag::War);
    nations[aggressor].attitude[victim] = utter_hostility;
    nations[victim].attitude[aggressor] = utter_hostility;
    // Looks in both directions, so a victim that strikes back is not counted as a first aggressor
    // while the mark stands.
    if ((treaty(aggressor, victim) | treaty(victim, aggressor)).has(TreatyFlag::FirstStrike))
        return false;
    treaty(aggressor, victim).set(TreatyFlag::FirstStrike);
    return true;
}

bool check_treaty_partner_objection(int actor, int other, TreatyFlags treaties)
{
    if (net_game.active && !move_context.mode.messages)
        return false;
    const TreatyFlags word = treaty(actor, other);
    if (word.has(TreatyFlag::War) || !word.has_any(treaties))
        return false;

    set_string_slot(1, nation_plural(other));
    // An ally cannot be attacked at all: there is no question, and the alliance has to be
    // cancelled first.
    if (word.has(TreatyFlag::Alliance)) {
        tell("ANNOYALLIED", Picture::alliance());
        return true;
    }
    if (!player_insists(word))
        return true;

    const int government = nations[actor].government;
    // The senate is consulted only after the player has insisted.
    if (senate_forces_peace(actor, other)) {
        tell("OVERRULE", Picture::government(government));
        return true;
    }
    if (government >= Government::Republic)
        report_senate_consent(actor, other, Picture::government(government));
    return false;
}

} // namespace qor
