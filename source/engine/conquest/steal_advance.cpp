// The advance that a conqueror or a spy carries off.
#include "engine/city/production_change.h"
#include "engine/conquest/capture.h"
#include "engine/outside/question.h"
#include "engine/research/research.h"
#include "engine/research/research_choice.h"
#include "model/cities/city_queries.h"
#include "model/nations/advances.h"
#include "model/nations/nation_texts.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"

#include <algorithm>
#include <climits>

namespace qor {
namespace {

// Lets one nation take a single advance that another knows and it does not. steal_advance gathers
// the candidates, leaving out those that bring a government if the scenario forbids revolutions,
// and rates them for the taker. The best rated one is the choice of a computer nation and the
// fallback for a player who is asked. The victim's message comes before the grant, and a computer
// nation rethinks its production after it.
bool brings_government(int advance)
{
    return advance == AdvanceId::Collectivism || advance == AdvanceId::Suffrage || advance == AdvanceId::Zealotry ||
           advance == AdvanceId::Kingship || advance == AdvanceId::Citizenship;
}

int best_rated(int nation, const std::vector<int>& candidates)
{
    int best = none;
    int best_rating = INT_MIN;
    // The comparison lets equal ratings through, so of several equals the last in the list wins.
    // Starting from INT_MIN, even a very low rating is accepted, and none comes back only for an
    // empty list.
    for (const int advance : candidates) {
        if (const int rating = rate_advance(nation, advance); rating >= best_rating) {
            best = advance;
            best_rating = rating;
        }
    }
    return best;
}

int ask_which(int taker, int victim, const std::vector<int>& candidates, int fallback)
{
    Question question("TAKEQOR");
    for (const int advance : candidates)
        question.add_option(heap_string(advances[advance].name), advance);
    Answer answer = question.ask();
    // The extra button opens the choice of a research goal and answers nothing, so the same
    // question is put again afterwards.
    while (answer.extra_button != 0) {
        choose_research_goal(taker, false, victim);
        answer = question.ask();
    }
    // An answer that is not among the candidates falls back to the best rated advance.
    return std::count(candidates.begin(), candidates.end(), answer.option) > 0 ? answer.option : fallback;
}

} // namespace

bool can_take_advance(int taker, int victim, int advance)
{
    // A slot counts as an advance unless both of its prerequisites are Never.
    const bool exists = advances[advance].prereq1 != AdvanceId::Never || advances[advance].prereq2 != AdvanceId::Never;
    return exists && knows_advance(victim, advance) && !knows_advance(taker, advance);
}

void steal_advance(int taker, int victim)
{
    if (taker == barbarians || victim == barbarians)
        return;
    std::vector<int> candidates;
    for (int advance = 0; advance < advance_slots; ++advance) {
        const bool forbidden = scenario_has(ScenarioFlag::NoRevolutions) && brings_government(advance);
        if (!forbidden && can_take_advance(taker, victim, advance))
            candidates.push_back(advance);
    }
    if (candidates.empty())
        return;

    // Rated before the player is asked, because ask_which needs a fallback. In a network game, a
    // human taker who is not the viewing nation leaves below with no message and no grant from
    // this call.
    int advance = best_rated(taker, candidates);
    if (is_human(taker) && taker == viewing_nation)
        advance = ask_which(taker, victim, candidates, advance);
    else if (is_human(taker) && net_game.active)
        return;

    if (victim == viewing_nation) {
        set_string_slot(0, nation_plural(taker));
        set_string_slot(1, advances[advance].name);
        tell("TOOKQOR", Picture::advance(advance));
    }
    grant_advance(taker, advance, victim);
    if (!is_human(taker))
        rechoose_nation_production(taker, any_body);
}

} // namespace qor
