// The player's rewards: the city view, the palace and a wonder's movie.
#include "base/numbers.h"
#include "model/cities/city_queries.h"
#include "model/map/tiles.h"
#include "model/records/tables.h"
#include "model/rules/rule_ids.h"
#include "qx/pc/windows/window.h"
#include "screens/city/city_commands.h"
#include "screens/city/city_window.h"
#include "screens/city_view/city_view.h"
#include "screens/palace/palace_screen.h"
#include "screens/wonder/wonder_screen.h"
#include "tour/tour.h"

namespace qor {
namespace {

constexpr int dissolve_ms = 2000;
constexpr Point to_middle_painting{-20, -80};

void visit_city_view(Tour& tour, int city, std::string_view name)
{
    tour.invoke([city] { show_city_view(city); });
    tour.stop(name);
    tour.press(host::Key::Escape);
}

void visit_palace(Tour& tour)
{
    tour.invoke([] { improve_palace(viewing_nation); });
    tour.stop("palace-first");
    tour.press(' ');
    tour.wait(dissolve_ms);
    tour.stop("palace-choice");
    tour.click(QXScreenRect().centre());
    tour.wait(dissolve_ms);
    tour.press(' ');

    nations[viewing_nation].palace_pieces = {4, 4, 4, 4, 4, 4, 4, 4};
    tour.invoke([] { improve_palace(viewing_nation); });
    tour.press(' ');
    tour.wait(dissolve_ms);
    tour.stop("palace-extras");
    tour.click(QXScreenRect().centre() + to_middle_painting);
    tour.wait(dissolve_ms);
    tour.press(' ');

    nations[viewing_nation].palace_pieces = {4, 4, 4, 4, 4, 4, 4, 4, 0x7F};
    tour.command(Command::ViewPalace);
    tour.stop("palace-finished");
    tour.press(' ');
}

void visit_vistas(Tour& tour)
{
    tour.start_new_game();
    tour.press('b');
    tour.answer("NAMECITY");
    tour.accept_popups();
    const int city = shown_city();
    tour.invoke(leave_city_window);
    tour.accept_popups();

    cities[city].flags.set(CityFlag::Coastal, false);
    visit_city_view(tour, city, "village");
    cities[city].flags.set(CityFlag::Coastal);
    for (int building = ImprovementId::FirstBuilding; building <= ImprovementId::LastBuilding; ++building)
        set_city_improvement(city, building, true);
    game.wonder_city.fill(wrap_i16(city));
    visit_city_view(tour, city, "metropolis");
    cities[city].flags.set(CityFlag::Coastal, false);
    set_city_improvement(city, ImprovementId::RingRoad, false);
    visit_city_view(tour, city, "landlocked");
    set_tile_river(cities[city].x, cities[city].y, true);
    visit_city_view(tour, city, "riverside");

    visit_palace(tour);

    tour.invoke([] { show_wonder_screen(WonderId::Delight); });
    tour.wait(4500);
    tour.stop("wonder");
    tour.press(host::Key::Escape);
    tour.wait(dissolve_ms);
    tour.stop("map-afterwards");
}

const Leg leg{"vistas", visit_vistas};

} // namespace
} // namespace qor
