// Choosing what an agent does in a foreign city.
#include "base/random.h"
#include "engine/outside/question.h"
#include "engine/spies/city_acts.h"
#include "engine/spies/spies.h"
#include "engine/turn/loop_state.h"
#include "model/cities/city_queries.h"
#include "model/nations/advances.h"
#include "model/nations/nation_texts.h"
#include "model/nations/treaties.h"
#include "model/nations/wonders.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

// A diplomat is stopped by the mark of an earlier theft in this city, while a spy may try again.
bool may_steal(const Mission& mission)
{
    return mission.is_spy || !cities[mission.city].flags.has(CityFlag::AdvanceStolen);
}

bool is_offered(SpyAct act, const Mission& mission)
{
    switch (act) {
    case SpyAct::Embassy:
        return !treaty(viewing_nation, mission.victim).has(TreatyFlag::Embassy) &&
               !nation_has_wonder(viewing_nation, WonderId::Peacekeeping);
    case SpyAct::Steal: return may_steal(mission);
    case SpyAct::Poison: return mission.is_spy && cities[mission.city].size > 1;
    case SpyAct::PlantNuclearDevice:
        // The wonder may stand in anyone's city; what counts is that it has been built. The two
        // advances must be the agent's own nation's.
        return mission.is_spy && knows_advance(mission.nation, AdvanceId::Rockets) &&
               knows_advance(mission.nation, AdvanceId::ChainReactions) &&
               wonder_city(WonderId::NuclearWeapons) != wonder_not_built;
    case SpyAct::InciteRevolt: return !city_has_improvement(mission.city, ImprovementId::Palace);
    case SpyAct::Investigate:
    case SpyAct::Sabotage: break;
    }
    return true;
}

NextAct ask_for_act(const Mission& mission)
{
    set_string_slot(0, nation_adjective(mission.nation));
    set_string_slot(1, type_of(mission.agent).name);
    set_string_slot(2, cities[mission.city].name);
    const std::vector<std::string> lines = read_option_lines("SPYOPTIONS", spy_act_count);
    // Without its text the menu cannot be shown, and an empty result ends the visit in spy_menu.
    // Past this point there is one line for each act, so indexing by act is in range.
    if (lines.empty())
        return std::nullopt;

    Question menu("SPYMENU", mission.picture);
    for (int id = 0; id < spy_act_count; ++id) {
        const auto act = static_cast<SpyAct>(id);
        if (!is_offered(act, mission))
            continue;
        // Relies on Embassy and Investigate being the first two values of SpyAct; reordering the
        // enum would put the note on other acts.
        const bool riskless = mission.is_spy && act <= SpyAct::Investigate;
        // The answer is the act's own number, not its place in the list. When poison and the
        // device are left out, inciting a revolt still answers 6.
        menu.add_option(riskless ? lines[id] + " (" + label_text(Label::AtNoCost) + ")" : lines[id], id);
    }
    const int chosen = menu.with_cancel().ask().option;
    // Cancelling gives a number outside the acts, so the range check must come before the cast.
    return chosen >= 0 && chosen < spy_act_count ? NextAct(static_cast<SpyAct>(chosen)) : std::nullopt;
}

// Later rules override earlier ones, so their order matters. Theft is the default, a grievance may
// turn it to poison, and a ruthless nation turns what is still theft into a revolt. An alliance
// then brings it back to theft, and the last step replaces a theft that is not possible.
SpyAct computer_act(const Mission& mission)
{
    constexpr int provoking_pressure = 5;
    const TreatyFlags word = treaty(mission.nation, mission.victim);
    const Nation& victim = nations[mission.victim];

    SpyAct act = SpyAct::Steal;
    if (word.has(TreatyFlag::Grievance) && one_in(3) && mission.is_spy && !word.has(TreatyFlag::Peace))
        act = SpyAct::Poison;
    // At Hard the victim's spy pressure must be 6 or more; from Harder upwards it does not matter.
    const bool ruthless = game.difficulty >= Difficulty::Harder ||
                          (game.difficulty == Difficulty::Hard && victim.spy_pressure > provoking_pressure);
    if (ruthless && act == SpyAct::Steal && word.has_any({TreatyFlag::War, TreatyFlag::Grievance}) &&
        victim.government != Government::Democracy)
        act = SpyAct::InciteRevolt;
    if (word.has(TreatyFlag::Alliance))
        act = SpyAct::Steal;
    // For example, a diplomat at an already robbed city sets up an embassy if there is a treaty
    // and commits sabotage if there is none.
    if (act == SpyAct::Steal && !may_steal(mission))
        act = mission.has_treaty() ? SpyAct::Embassy : SpyAct::Sabotage;
    return act;
}

NextAct carry_out(SpyAct act, const Mission& mission)
{
    // Set before the act runs, because diplomatic_incident reads it during the act to tell a theft
    // from other offences.
    last_spy_action = act;
    switch (act) {
    case SpyAct::Embassy: return establish_embassy(mission);
    case SpyAct::Steal: return steal_from_city(mission);
    case SpyAct::InciteRevolt: return buy_city(mission);
    case SpyAct::Investigate: investigate_city(mission); break;
    case SpyAct::Sabotage: sabotage_city(mission); break;
    case SpyAct::Poison: poison_water(mission); break;
    case SpyAct::PlantNuclearDevice: plant_nuclear_device(mission); break;
    }
    return std::nullopt;
}

} // namespace

void spy_menu(int unit, int city)
{
    // Built once for the whole visit, so nation and victim stay as they were even if a follow-up
    // act comes after a change of owner.
    const Mission mission(unit, city);
    awaiting_orders = false;
    set_treaty_flags(mission.nation, mission.victim, TreatyFlag::Contact);
    NextAct act = is_human(mission.nation) ? ask_for_act(mission) : computer_act(mission);
    // Embassy, theft and revolt may hand back a further act; the others return nothing and end the
    // visit.
    while (act)
        act = carry_out(*act, mission);
}

} // namespace qor
