/*
 * Shows the human a menu of the proposals that the current treaty allows, passes the chosen one to
 * its answer, and writes the resulting treaties into the game. Signing sets the flags and eases
 * the computer's attitude, then has the agenda in the shared `meeting` worked out again before the
 * news is shown. Favours and gifts are listed in the menu, but `answer_proposal` does not act on
 * them.
 */
#include "ai/diplomacy/proposals.h"

#include "ai/diplomacy/meeting.h"
#include "ai/diplomacy/parley.h"
#include "engine/treaties/treaty_breaking.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"

namespace qor {
namespace {

using namespace diplomacy;

bool is_on_offer(const Parley& parley, Proposal proposal)
{
    const bool allies = parley.word().has(TreatyFlag::Alliance);
    // Allies may hold the peace flag as well, so they are ruled out here to keep the two sets of
    // proposals apart.
    const bool peace_only = parley.word().has(TreatyFlag::Peace) && !allies;
    switch (proposal) {
    case Proposal::Alliance: return peace_only;
    case Proposal::Peace: return !peace_only && !allies;
    case Proposal::AskForHelp:
    case Proposal::EndAlliance: return allies;
    case Proposal::DemandTribute: return !allies && !has_senate(parley.human);
    case Proposal::DemandWithdrawal: return peace_only && !parley.word().has(TreatyFlag::RecentTreaty);
    default: return true;
    }
}

void end_alliance(const Parley& parley)
{
    // The flag goes first, so the agenda is worked out for a computer that is no longer an ally.
    clear_treaty_flags(parley.computer, parley.human, TreatyFlag::Alliance);
    parley.annoy(50);
    evaluate_diplomatic_agenda(parley.human, parley.computer);
    parley.say("CANCELALLY", LeaderMood::Angry, Picture::alliance());
    // Reputation counts against the human, and saturation holds it at 255 instead of wrapping to
    // 0.
    nations[parley.human].reputation = saturate_u8(reputation_of(parley.human) + 1);
    cancel_alliance(parley.human, parley.computer);
}

void bury_enmity(int human, int computer)
{
    // Lower is friendlier: an attitude of 80 drops to 50, while 30 stays as it is.
    set_attitude(computer, human, std::min(get_attitude(computer, human), 50));
    evaluate_diplomatic_agenda(human, computer);
}

void proclaim_treaty(const Parley& parley, std::string_view key, Picture picture)
{
    note_contact(parley.human, parley.computer);
    set_string_slot(1, nation_adjective(parley.computer));
    set_string_slot(2, nation_adjective(parley.human));
    parley.say(key, LeaderMood::Pleased, picture);
}

} // namespace

Proposal diplomacy_menu(int human, int computer)
{
    constexpr int last_line = static_cast<int>(Proposal::Gift);
    format_addressee(human, computer);
    Question menu("DIPLOMACY");
    if (!open_text_section(game_text_base, "DIPLOMACYMENU"))
        return Proposal::Farewell;
    // Lines that are not on offer are still read, and each option carries its line number, so the
    // answer converts straight to a `Proposal`. The text must therefore keep the order of the
    // enum.
    for (int line = 0; line <= last_line && next_text_line(); ++line) {
        if (is_on_offer({human, computer}, static_cast<Proposal>(line)))
            menu.add_option(substitute_text(text_line), line);
    }
    close_text_file();
    const int chosen = menu.ask().option;
    // An answer of 0, a negative one or one past the last line all count as a farewell.
    return chosen > 0 && chosen <= last_line ? static_cast<Proposal>(chosen) : Proposal::Farewell;
}

bool answer_proposal(int human, int computer, Proposal proposal)
{
    const Parley parley{human, computer};
    switch (proposal) {
    case Proposal::Alliance: return answer_alliance(parley);
    case Proposal::Peace: return answer_peace(parley);
    case Proposal::AskForHelp:
    case Proposal::DemandTribute:
    case Proposal::DemandWithdrawal: return answer_request(parley, proposal);
    case Proposal::EndAlliance: end_alliance(parley); return false;
    default: return false;
    }
}

void sign_alliance(int human, int computer)
{
    adjust_attitude(computer, human, -25);
    set_treaty_flags(computer, human, TreatyFlag::Alliance);
    evaluate_diplomatic_agenda(human, computer);
    // The human gets a full set of exchanges again.
    nations[computer].patience = 0;
    nations[human].flags.set(NationFlag::HasSignedAlliance);
    nations[computer].flags.set(NationFlag::HasSignedAlliance);
    // Must follow the agenda, which fills `meeting` and could bring the war plan back.
    meeting.war_plan = false;
    proclaim_treaty({human, computer}, "ALLIANCE", Picture::alliance());
}

void sign_peace_treaty(int human, int computer)
{
    set_treaty_flags(computer, human, {TreatyFlag::Peace, TreatyFlag::RecentTreaty});
    bury_enmity(human, computer);
    nations[computer].patience = 0;
    proclaim_treaty({human, computer}, "TREATY", peace_icon());
}

void sign_ceasefire(int human, int computer)
{
    set_treaty_flags(computer, human, {TreatyFlag::Ceasefire, TreatyFlag::RecentTreaty});
    clear_treaty_flags(computer, human, TreatyFlag::Tribute);
    bury_enmity(human, computer);
    proclaim_treaty({human, computer}, "CEASEFIRE", ceasefire_icon());
    // Clears the mark that each nation holds against the human, not just the one held by the
    // signing computer.
    for (Nation& nation : nations)
        nation.treaty[human].clear(TreatyFlag::Aggressor);
}

int gold_goodwill(int gold)
{
    int goodwill = 0;
    // The first 50 coins cost 10 a point, the next 100 cost 15, the next 100 cost 20, and so on. A
    // gift of 200 buys 50/10 + 100/15 + 50/20 = 5 + 6 + 2 = 13, with fractions dropped in each
    // slice; 0 buys nothing.
    for (int slice = 50, gold_per_point = 10; gold > 0; gold -= slice, slice = 100, gold_per_point += 5)
        goodwill += std::min(gold, slice) / gold_per_point;
    return goodwill;
}

void warn_about_hawks(int human, int computer)
{
    if (!has_senate(human) || scenario_has(ScenarioFlag::TotalWar))
        return;
    set_string_slot(1, nation_plural(computer));
    tell(nation_has_wonder(human, WonderId::Peacekeeping) ? "CONTINUEUN" : "CONTINUEHAWKS");
}

} // namespace qor
