// The tax window, the other commands of the Kingdom menu, the encyclopedia, the hall of fame and the credits.
#include "base/numbers.h"
#include "engine/city/city_lifecycle.h"
#include "engine/nation/score.h"
#include "model/records/tables.h"
#include "model/rules/rule_ids.h"
#include "screens/credits/credits.h"
#include "screens/hall_of_fame/fame_table.h"
#include "screens/hall_of_fame/hall_of_fame.h"
#include "shell/start/main_menu.h"
#include "tour/tour.h"

#include <fmt/core.h>

namespace qor {
namespace {

void visit_kingdom(Tour& tour)
{
    tour.start_new_game();
    tour.invoke([] { create_city(cursor_x, cursor_y, viewing_nation); });

    tour.command(Command::TaxRates);
    tour.stop("tax");
    tour.press(host::Key::Escape);
    tour.command(Command::FindCity);
    tour.stop_at_popup("FINDCITY");
    tour.cancel("FINDCITY");
    tour.command(Command::Revolution);
    tour.stop_at_popup("REVOLUTION");
}

void read_page(Tour& tour, Command topic, std::string_view list, int item, std::string_view page)
{
    tour.command(topic);
    tour.stop_at_popup(list);
    tour.answer(list, item);
    tour.stop_at_popup(page);
    tour.answer(page);
    tour.cancel(list);
}

void visit_pedia(Tour& tour)
{
    tour.start_new_game();
    read_page(tour, Command::PediaAdvances, "PEDIAPICKQOR", AdvanceId::Radio, "PEDIAQOR");
    read_page(tour, Command::PediaUnits, "PEDIAPICKUNIT", UnitTypeId::MissileShip, "PEDIAUNIT");
    read_page(tour, Command::PediaImprovements, "PEDIAPICKIMPROVE", ImprovementId::Barracks, "PEDIAIMPROVE");
    read_page(tour, Command::PediaGovernments, "PEDIAPICKGOVT", Government::Democracy, "PEDIAGOVT6");
}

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
    for (int list = 0; list < CreditsList::Count; ++list) {
        tour.answer("MAINMENU", MainMenu::Credits);
        tour.answer("CREDITS", list);
        tour.wait(4000);
        tour.stop(fmt::format("credits-{}", list));
        tour.press(host::Key::Escape);
    }
    write_hall_of_fame(past_games());
    tour.answer("MAINMENU", MainMenu::HallOfFame);
    tour.stop("hall-of-fame");
    tour.press(host::Key::Escape);

    tour.start_new_game();
    tour.invoke([] {
        compute_nation_score(viewing_nation);
        enter_hall_of_fame(viewing_nation);
    });
    tour.stop("new-entry");
}

const Leg kingdom_leg{"kingdom", visit_kingdom};
const Leg pedia_leg{"pedia", visit_pedia};
const Leg honours_leg{"honours", visit_honours};

} // namespace
} // namespace qor
