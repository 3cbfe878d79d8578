// The tax window, the other commands of the Kingdom menu, the encyclopedia, the hall of fame and the credits.
#include "base/numbers.h"
#include "engine/city/city_lifecycle.h"
#include "model/records/tables.h"
#include "model/rules/rule_ids.h"
#include "screens/credits/credits.h"
#include "screens/hall_of_fame/fame_table.h"
#include "shell/start/main_menu.h"
#include "tour/tour.h"

#include <fmt/core.h>

namespace qor {
namespace {

// Runs three legs: the Realm menu with one city on the map, four pages of the encyclopedia, and
// the honours, meaning credits, hall of fame and retirement. The encyclopedia pages share
// read_page, which leaves the map clear for the next one. The honours leg depends on its order:
// the hall of fame is seen empty before past_games fills it, and a game is retired last, with its
// reports leading back to the main menu.
void visit_kingdom(Tour& tour)
{
    tour.start_new_game();
    // Creating the city directly avoids the naming and founding popups and gives the commands
    // below a city to work with.
    tour.invoke([] { create_city(cursor_x, cursor_y, viewing_nation); });

    tour.pick_menu("Realm", "Tax Rates");
    tour.stop("tax");
    tour.press(host::Key::Escape);
    tour.pick_menu("Realm", "Find a City");
    tour.stop_at_popup("FINDCITY");
    tour.cancel("FINDCITY");
    tour.pick_menu("Realm", "Start a Revolution");
    tour.stop_at_popup("REVOLUTION");
}

// Answering the page leads back to the list it was picked from, so the list must be cancelled too
// before another topic can be chosen.
void read_page(Tour& tour, std::string_view topic, std::string_view list, int item, std::string_view page)
{
    tour.pick_menu("Encyclopedia", topic);
    tour.stop_at_popup(list);
    tour.answer(list, item);
    tour.stop_at_popup(page);
    tour.answer(page);
    tour.cancel(list);
}

void visit_pedia(Tour& tour)
{
    tour.start_new_game();
    read_page(tour, "Advances", "PEDIAPICKQOR", AdvanceId::Radio, "PEDIAQOR");
    read_page(tour, "Units", "PEDIAPICKUNIT", UnitTypeId::MissileShip, "PEDIAUNIT");
    read_page(tour, "Buildings", "PEDIAPICKIMPROVE", ImprovementId::Barracks, "PEDIAIMPROVE");
    // The key of this page carries a number that belongs to the government chosen, so the two have
    // to be changed together.
    read_page(tour, "Governments", "PEDIAPICKGOVT", Government::Democracy, "PEDIAGOVT6");
}

// Fills every place with values that fall step by step, so the table is already in order with the
// best game first. Place 0 has score 1500 and year 2010; place 1 has score 1300, rating 125, title
// rank 17, year 1560 and population 7500.
FameTable past_games()
{
    FameTable table;
    for (int place = 0; place < fame_places; ++place) {
        FameEntry& entry = table[place];
        entry.score = wrap_i16(1500 - 200 * place);
        entry.rating = wrap_i16(150 - 25 * place);
        entry.title_rank = wrap_i16(20 - 3 * place);
        entry.difficulty = wrap_u16(Difficulty::Hardest - place);
        entry.year = wrap_i16(2010 - 450 * place);
        entry.population = wrap_u16(9000 - 1500 * place);
        entry.leader = "David the Builder";
        entry.plural = "Georgians";
    }
    return table;
}

void visit_honours(Tour& tour)
{
    tour.reach_main_menu();
    // Escape ends a list of credits and brings back the main menu, which the next round answers
    // again.
    for (int list = 0; list < CreditsList::Count; ++list) {
        tour.answer("MAINMENU", MainMenu::Credits);
        tour.answer("CREDITS", list);
        tour.wait(4000);
        tour.stop(fmt::format("credits-{}", list));
        tour.press(host::Key::Escape);
    }
    tour.answer("MAINMENU", MainMenu::HallOfFame);
    tour.stop("no-fame-yet");
    tour.press(host::Key::Escape);
    // Written after the empty table has been seen; opening the hall again then shows these
    // entries.
    write_hall_of_fame(past_games());
    tour.answer("MAINMENU", MainMenu::HallOfFame);
    tour.stop("hall-of-fame");
    tour.press(host::Key::Escape);

    tour.start_new_game();
    tour.found_city();
    tour.pick_menu("Game", "Retire");
    tour.answer("REALLYRETIRE", 1);
    // The three reports come one after another, and Enter moves on from each, the last one leading
    // to the hall of fame.
    for (const std::string_view report : {"power", "score", "summary"}) {
        tour.stop(fmt::format("retired-{}", report));
        tour.press(host::Key::Enter);
    }
    tour.stop("new-entry");
    tour.press(host::Key::Escape);
    tour.wait_for_popup("MAINMENU");
}

const Leg kingdom_leg{"kingdom", visit_kingdom};
const Leg pedia_leg{"pedia", visit_pedia};
const Leg honours_leg{"honours", visit_honours};

} // namespace
} // namespace qor
