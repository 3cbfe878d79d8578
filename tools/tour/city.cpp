// The city window, for a new village and for a great city, with each of its panels and questions.
#include "base/numbers.h"
#include "engine/city/city_lifecycle.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/records/tables.h"
#include "screens/city/city_commands.h"
#include "screens/city/city_window.h"
#include "tour/tour.h"

namespace qor {
namespace {

void make_great(int index)
{
    City& city = cities[index];
    city.size = 12;
    city.food_box = 75;
    city.shield_box = 64;
    city.production = improvement_item(ImprovementId::Factory);
    nations[city.owner].government = Government::Republic;
    nations[city.owner].treasury = 900;
    for (int building = ImprovementId::Palace; building <= ImprovementId::College; ++building)
        set_city_improvement(index, building, true);
    game.wonder_city[WonderId::Delight] = wrap_i16(index);
    for (const int type : {UnitTypeId::Spearmen, UnitTypeId::Settlers, UnitTypeId::Knights, UnitTypeId::Catapult})
        units[create_unit(type, city.owner, city.x, city.y)].home_city = wrap_u8(index);
}

void stop_at_question(Tour& tour, std::string_view key, std::function<void()> command)
{
    tour.invoke(std::move(command));
    tour.stop_at_popup(key);
    tour.press(host::Key::Escape);
}

void visit_city(Tour& tour)
{
    tour.start_new_game();
    tour.invoke([] {
        const Unit settlers = units[game.active_unit];
        open_city_window(create_city(settlers.x, settlers.y, settlers.owner));
    });
    tour.stop("village");
    const int city = shown_city();
    tour.press(host::Key::Escape);

    tour.invoke([city] {
        make_great(city);
        open_city_window(city);
    });
    tour.stop("garrison");
    tour.invoke([] { run_city_command(CityCommand::ShowMap); });
    tour.stop("map");
    tour.invoke([] { run_city_command(CityCommand::ShowHappiness); });
    tour.stop("mood");
    tour.invoke([] { run_city_command(CityCommand::ShowUnits); });

    game.options.set(GameOption::Advice);
    stop_at_question(tour, "PRODUCTION", change_city_production);
    stop_at_question(tour, "RENAMECITY", rename_city);
    stop_at_question(tour, "UNITOPTIONS", [] { unit_in_city_click(0); });
    stop_at_question(tour, "CHILDCLICK", [] { supported_unit_click(game.unit_count - 1); });
    tour.invoke(buy_city_production);
    tour.stop_at_popup("COMPLETE1");
    tour.answer("COMPLETE1");
    tour.invoke([] { sell_improvement(1); });
    tour.stop_at_popup("HOCKTHIS");
}

const Leg leg{"city", visit_city};

} // namespace
} // namespace qor
