// The map with everything that can stand on it, its windows, and the city window at its fullest.
#include "base/numbers.h"
#include "engine/city/city_lifecycle.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "shell/map/map_win.h"
#include "shell/map/overview.h"
#include "shell/status/status_window.h"
#include "tour/tour.h"

namespace qor {
namespace {

/// A large city among hills, with works, forts and airfields around it. Answers the city.
int build_province()
{
    // A copy, so that the position and owner used throughout stay the same whatever happens to the
    // units table below.
    const Unit settlers = units[game.active_unit];
    const int nation = settlers.owner;
    // Only x wraps round the map. A y beyond the edge is left as it is, and `improve` passes over
    // such a square.
    const auto near = [&](int dx, int dy) { return Point{wrap_x(settlers.x + dx), settlers.y + dy}; };
    const auto improve = [&](Point square, int terrain, TileFlags works) {
        if (!is_on_map(square.x, square.y))
            return;
        set_tile_terrain(square.x, square.y, terrain);
        set_tile_improvements(square.x, square.y, works, true);
        set_tile_occupant(square.x, square.y, nation);
    };
    // Two flags set together stand for one work here: Fortress with City for the airbase,
    // Irrigation with Mine for the farm.
    const TileFlags airbase{TileFlag::Fortress, TileFlag::City};
    const TileFlags farm{TileFlag::Irrigation, TileFlag::Mine, TileFlag::Road, TileFlag::Railroad};
    improve(near(-1, 1), Terrain::Hills, {TileFlag::Mine, TileFlag::Road});
    improve(near(1, 1), Terrain::Mountains, {});
    improve(near(0, 2), Terrain::Hills, {});
    improve(near(-2, 0), Terrain::Grassland, farm);
    improve(near(-1, -1), Terrain::Plains, farm);
    improve(near(1, -1), Terrain::Grassland, farm);
    improve(near(2, 0), Terrain::Plains, {TileFlag::Irrigation, TileFlag::Road, TileFlag::Pollution});
    improve(near(4, 0), Terrain::Plains, airbase);
    improve(near(4, 2), Terrain::Grassland, airbase);
    improve(near(-4, 2), Terrain::Grassland, TileFlag::Fortress);
    improve(near(-4, -2), Terrain::Grassland, {});
    // Puts one aircraft on the first airbase: the first type in slot order whose domain is Air.
    // The break keeps it to one.
    for (int type = 0; type < unit_type_slots; ++type) {
        if (unit_types[type].domain == Domain::Air) {
            create_unit(type, nation, near(4, 0).x, near(4, 0).y);
            break;
        }
    }
    // Stands on the square that was given a Fortress above.
    units[create_unit(UnitTypeId::Spearmen, nation, near(-4, 2).x, near(-4, 2).y)].orders = UnitOrder::Fortified;

    // This square was made Grassland above, so the city has land to stand on.
    const int riotous = create_city(near(-4, -2).x, near(-4, -2).y, nation);
    cities[riotous].flags.set(CityFlag::Disorder);
    const int city = create_city(settlers.x, settlers.y, nation);
    cities[city].size = 14;
    nations[nation].government = Government::Republic;
    // Seven knights share the city's square, with home cities 0 and 1 in turn: four belong to city
    // 0 and three to city 1.
    for (int count = 0; count < 7; ++count)
        units[create_unit(UnitTypeId::Knights, nation, settlers.x, settlers.y)].home_city = wrap_u8(count % 2);
    // Comes after all the building, so that what the nation remembers of each square is the
    // finished province. Squares changed later would need update_tile_memory again.
    for (const auto [x, y] : all_squares()) {
        set_tile_seen(x, y, nation, true);
        update_tile_memory(x, y, nation);
    }
    main_map_view().centre_on(settlers.x, settlers.y);
    return city;
}

// The province is built inside invoke, and the city's index is carried out through the captured
// reference for open_city to use.
void visit_map(Tour& tour)
{
    tour.start_new_game();
    int city = none;
    tour.invoke([&city] { city = build_province(); });
    tour.stop("province");
    tour.command(Command::MapGrid);
    tour.stop("grid");
    // The command is a toggle: the second use takes the grid away again for the pictures that
    // follow.
    tour.command(Command::MapGrid);

    tour.open_city(city);
    tour.stop("rich-city");
    tour.press(host::Key::Escape);

    // The centre is in the overview window's own coordinates and has to be turned into screen
    // coordinates for the click.
    tour.click(QXClientToScreen(overview_window, overview_window.client_rect.centre()), host::Key::RightButton);
    tour.stop("second-view");
    // The list's type is spelled out so that the three windows share one pointer type, whatever
    // their own classes.
    for (QorWin* window : std::initializer_list<QorWin*>{&main_map_view(), &overview_window, &status_window})
        tour.invoke([window] { QXMinimizeWindow(*window); });
    // Gives the windows time to finish shrinking before the picture.
    tour.wait(400);
    tour.stop("minimised");
    tour.command(Command::ArrangeWindows);
    tour.stop("arranged");
}

const Leg leg{"map", visit_map};

} // namespace
} // namespace qor
