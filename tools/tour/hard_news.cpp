// News whose wording must fit every case that brings it: a famine in a city of one, an exchange of advances, the
// steps towards a research goal, one of them or several, and a finished building.
#include "ai/diplomacy/proposals.h"
#include "engine/research/research_choice.h"
#include "engine/research/research_menu.h"
#include "host/input/input.h"
#include "model/cities/production_item.h"
#include "model/nations/advances.h"
#include "model/nations/treaties.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "tour/tour.h"

#include <fmt/core.h>

namespace qor {
namespace {

constexpr int exchange_advances = 1;
constexpr int agree = 1;
constexpr int meeting_button = 2;
constexpr int stay_apart = 1;

void visit_famine(Tour& tour)
{
    tour.start_new_game();
    const int city = tour.found_city();
    cities[city].food_box = -1;
    tour.play_until_popup("FAMINE1");
    tour.stop_and_answer("FAMINE1");
}

void learn(int nation, int advance)
{
    nations[nation].advances[advance / 8] |= 1 << advance % 8;
    game.known_by[advance].set(nation);
}

void visit_exchange(Tour& tour)
{
    tour.start_new_game();
    const int us = viewing_nation;
    const int them = first_rival();
    nations[them].advances = nations[us].advances;
    const std::vector<int> open = researchable_advances(us); // each side learns one that the other lacks
    learn(us, open.at(0));
    learn(them, open.at(1));
    set_treaty_flags(us, them, {TreatyFlag::Contact, TreatyFlag::Peace});
    set_attitude(them, us, 0);

    tour.press(host::Key::F3);
    tour.press_extra_button("REPORTFOREIGN", meeting_button);
    tour.wait_until("the envoy's menu", [&] {
        const std::optional<ShownPopup> shown = tour.popup();
        if (shown && shown->key == "PROPOSEALLIANCE")
            tour.answer(shown->key, stay_apart); // an exchange between neighbours who are no more than that
        else if (shown && shown->key != "DIPLOMACY")
            tour.answer(shown->key);
        return shown && shown->key == "DIPLOMACY";
    });
    tour.answer("DIPLOMACY", static_cast<int>(Proposal::Favour));
    tour.answer("FAVORMENU", exchange_advances);
    tour.wait_until("the envoy's offer", [&] { return tour.popup().has_value(); });
    const std::string offer = tour.popup()->key; // EXCHANGE0 or EXCHANGE1, as the envoy feels
    tour.stop_at_popup(offer);
    tour.answer(offer, agree);
    tour.stop_and_answer("TAKEQOR");
}

/// As the research-goal dialog counts them.
std::size_t steps_towards(int nation, int goal)
{
    std::vector<int> steps = researchable_advances(nation);
    std::erase_if(steps, [goal](int step) { return !advance_requires(goal, step); });
    hide_a_third(steps, nations[nation].advance_count);
    return steps.size();
}

/// The research goals, among those not known, that are one, two and three steps away.
std::vector<int> goals_of_each_distance(int nation)
{
    std::vector<int> goals(3, none);
    for (int goal = 0; goal < advance_slots; ++goal) {
        if (!advances[goal].exists || knows_advance(nation, goal))
            continue;
        const std::size_t steps = steps_towards(nation, goal);
        if (steps >= 1 && steps <= goals.size() && goals[steps - 1] == none)
            goals[steps - 1] = goal;
    }
    return goals;
}

void visit_research_steps(Tour& tour)
{
    tour.start_new_game();
    const int nation = viewing_nation;
    const std::vector<int> goals = goals_of_each_distance(nation);
    for (std::size_t at = 0; at < goals.size(); ++at) {
        if (goals[at] == none)
            throw DriverFailure(fmt::format("no research goal lies {} steps away", at + 1));
        tour.invoke([nation] { choose_research_goal(nation, false, 0); });
        tour.answer("RESEARCHGOAL", goals[at]);
        tour.wait_for_popup("RESEARCHTHESE");
        tour.stop(fmt::format("researchthese-{}", at + 1));
        tour.answer("RESEARCHTHESE");
    }
}

/// A finished building. (The news leg shows the science adviser's word beside the research choice.)
void visit_work_done(Tour& tour)
{
    tour.start_new_game();
    const int city = tour.found_city();
    cities[city].production = improvement_item(ImprovementId::Shrine);
    cities[city].shield_box = 1000;
    tour.play_until_popup("BUILT");
    tour.stop_and_answer("BUILT");
}

const Leg famine_leg{"famine", visit_famine};
const Leg work_leg{"work-done", visit_work_done};
const Leg exchange_leg{"exchange", visit_exchange};
const Leg research_leg{"research-steps", visit_research_steps};

} // namespace
} // namespace qor
