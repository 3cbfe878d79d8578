// The player's rewards: the city view, the palace and a wonder's movie.
#include "base/numbers.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/map/tiles.h"
#include "model/records/tables.h"
#include "model/rules/rule_ids.h"
#include "qx/pc/windows/window.h"
#include "screens/city/city_win.h"
#include "tour/tour.h"

namespace qor {
namespace {

// Every wait of this length follows a key press or a click, so that the next stop or input meets
// the settled picture and not the change to it.
constexpr int dissolve_ms = 2000;
constexpr Point to_middle_painting{-20, -80};

// Opens the city and then its view, and closes both again: the first Escape leaves the view, the
// second the city window. The wait between them keeps the second key from arriving during the
// change. Each call ends where it began, so calls can follow one another.
void visit_city_view(Tour& tour, int city, std::string_view name)
{
    tour.open_city(city);
    tour.push(city_win().view_button);
    tour.stop(name);
    tour.press(host::Key::Escape);
    tour.wait(dissolve_ms);
    tour.press(host::Key::Escape);
}

/// The score must be worth a first reward.
void earn_palace_reward(Tour& tour)
{
    game.options.set(GameOption::PalaceScreen);
    std::int16_t& rewards = nations[viewing_nation].palace_progress;
    // Zeroed first, so that the condition below is met only by a reward gained in this run. A
    // count left over from an earlier reward would end the second call at once.
    rewards = 0;
    tour.play_until_screen("the palace", [&] { return rewards > 0; });
    // Switched off again so that the turns played later do not stop for the palace.
    game.options.set(GameOption::PalaceScreen, false);
}

void visit_wonder(Tour& tour, int city)
{
    game.options.set(GameOption::WonderMovies);
    game.options.set(GameOption::PalaceScreen, false);
    // The city is set to build the wonder with a filled shield box, so it need not work for many
    // turns. Play then runs until the wonder's record names this city, which tells a finished
    // wonder from one merely in production.
    cities[city].production = wrap_i8(wonder_item(WonderId::Delight));
    cities[city].shield_box = 999;
    tour.play_until_screen("the wonder", [city] { return game.wonder_city[WonderId::Delight] == city; });
    tour.wait(4500);
    tour.stop("wonder");
    tour.press(host::Key::Escape);
    tour.wait(dissolve_ms);
    tour.end_turn();
}

void visit_palace(Tour& tour)
{
    earn_palace_reward(tour);
    tour.stop("palace-first");
    tour.press(' ');
    tour.wait(dissolve_ms);
    tour.stop("palace-choice");
    tour.click(QXScreenRect().centre());
    tour.wait(dissolve_ms);
    tour.press(' ');

    // With the first eight entries filled in, the second reward leads to the extras, which are
    // chosen away from the centre of the screen. The ninth entry is set only for the finished
    // palace below.
    nations[viewing_nation].palace_pieces = {4, 4, 4, 4, 4, 4, 4, 4};
    earn_palace_reward(tour);
    tour.press(' ');
    tour.wait(dissolve_ms);
    tour.stop("palace-extras");
    tour.click(QXScreenRect().centre() + to_middle_painting);
    tour.wait(dissolve_ms);
    tour.press(' ');

    nations[viewing_nation].palace_pieces = {4, 4, 4, 4, 4, 4, 4, 4, 0x7F};
    tour.end_turn();
    // Opened from the menu, as the palace screen option is off by now and no reward is awaited.
    tour.pick_menu("Realm", "Visit the Palace");
    tour.stop("palace-finished");
    tour.press(' ');
}

void visit_vistas(Tour& tour)
{
    tour.start_new_game({.barbarians = 2}); // Milder ones cost more points than a wonder earns.
    const int city = tour.found_city();
    visit_wonder(tour, city);
    visit_palace(tour);
    tour.wait(dissolve_ms);

    // The wonder built earlier in the tour would otherwise still belong to the city, and the
    // village is to show none.
    game.wonder_city.fill(wonder_not_built);
    cities[city].flags.set(CityFlag::Coastal, false);
    visit_city_view(tour, city, "village");
    cities[city].flags.set(CityFlag::Coastal);
    for (int building = ImprovementId::FirstBuilding; building <= ImprovementId::LastBuilding; ++building)
        set_city_improvement(city, building, true);
    game.wonder_city.fill(wrap_i16(city));
    visit_city_view(tour, city, "metropolis");
    // Each view builds on the one before: this one keeps the wonders and the other buildings and
    // loses only the coast and the ring road, and the next adds a river to the same city.
    cities[city].flags.set(CityFlag::Coastal, false);
    set_city_improvement(city, ImprovementId::RingRoad, false);
    visit_city_view(tour, city, "landlocked");
    set_tile_river(cities[city].x, cities[city].y, true);
    visit_city_view(tour, city, "riverside");
    tour.stop("map-afterwards");
}

const Leg leg{"vistas", visit_vistas};

} // namespace
} // namespace qor
