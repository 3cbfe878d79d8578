/*
 * Calls the viewing player to council in the name of one of their cities, drawn by weighted
 * chance. The entry point tests the turn and the option; then the nation, the city and the year go
 * into the text slots, which must be filled before the question is asked, and the answer decides
 * whether the council screen opens.
 */
#include "engine/turn/council_summons.h"

#include "base/random.h"
#include "engine/outside/outside.h"
#include "engine/turn/human_turn.h"
#include "model/calendar.h"
#include "model/cities/city_queries.h"
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"
#include "model/rules/rule_ids.h"

namespace qor {
namespace {

constexpr int council_interval = 50;
constexpr int open_council_answer = 0;

/// Larger cities, and above all the capital, are likelier. `none` for a nation without cities.
int draw_council_city(int nation)
{
    int chosen = none;
    int best_roll = -1;
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner != nation)
            continue;
        // The highest roll wins, and a tie keeps the earlier city. A capital of size 8 rolls 0 to
        // 15, another city of that size 0 to 7. Starting from -1 lets even a roll of 0 win.
        const int weight = cities[city].size * (city_has_improvement(city, ImprovementId::Palace) ? 2 : 1);
        if (const int roll = rand_below_or_zero(weight); roll > best_roll) {
            best_roll = roll;
            chosen = city;
        }
    }
    return chosen;
}

void summon_council()
{
    const int city = draw_council_city(viewing_nation);
    std::string year;
    append_year(year, game.year);
    set_string_slot(0, nation_plural(viewing_nation));
    set_string_slot(2, year);
    if (city == none) {
        set_string_slot_label(1, Label::None);
    } else {
        set_string_slot(1, cities[city].name.view());
        centre_view_on(cities[city].x, cities[city].y);
    }
    if (ask("COUNCILTIME") == open_council_answer)
        screens().show_council(viewing_nation);
}

} // namespace

void summon_council_when_due()
{
    // Falls due on turns 51, 101, 151 and so on. Turn 1 would also divide evenly, so the first
    // test shuts it out.
    if (game.turn > 1 && (game.turn - 1) % council_interval == 0 && option_on(GameOption::HighCouncil))
        summon_council();
}

} // namespace qor
