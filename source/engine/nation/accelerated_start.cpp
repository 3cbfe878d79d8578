// Skipping the first centuries: every nation begins with cities, units, advances and tilled land.
#include "base/random.h"
#include "base/scoped_value.h"
#include "engine/city/city_lifecycle.h"
#include "engine/movement/path_finding.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/research/research.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/map/grassland.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/units/stacks.h"

#include <algorithm>

namespace qor {
namespace {

// Serves both as the distance from the capital to a candidate site and as the least distance from
// other cities and from units in the open.
constexpr int second_city_distance = 5;
constexpr int longest_road_span = 22;
// Bounds the loop in lay_road, so that a path which does not close in on its goal still ends.
constexpr int max_road_steps = 49;
constexpr int any_path_cost = 999;

void grant_all(int nation, std::initializer_list<int> granted)
{
    for (const int advance : granted)
        grant_advance(nation, advance, source_research);
}

// Places the units on the city's own square under its owner. A unit that cannot be created is
// passed over and the rest still come.
void muster(int city, std::initializer_list<int> types, UnitOrder orders = UnitOrder::None)
{
    for (const int type : types) {
        if (const int unit = create_unit(type, cities[city].owner, cities[city].x, cities[city].y); unit != none)
            units[unit].orders = orders;
    }
}

// The count is set to match the four gifts, not added to. An advanced start then completes three
// more, ending at 7; which three is left to the research code, so later steps ask what the nation
// knows.
void teach_basics(int nation, bool advanced)
{
    grant_all(nation, {AdvanceId::Horsemanship, AdvanceId::AncestorRites, AdvanceId::Letters, AdvanceId::Bronze});
    nations[nation].advance_count = 4;
    for (int extra = 0; advanced && extra < 3; ++extra) {
        complete_research(nation, source_research);
        ++nations[nation].advance_count;
    }
}

// Needs teach_basics to have run, since the nation's advances choose the mounted units and
// buildings. A basic start gives size 3 and two improved squares, an advanced one size 5, four
// squares, a further unit and at least one more building.
void develop_capital(int city, bool advanced)
{
    City& record = cities[city];
    const auto knows = [&](int advance) { return knows_advance(record.owner, advance); };
    record.size = advanced ? 5 : 3;
    if (const int first = first_unit_at(record.x, record.y); stack_size(first) > 1)
        units[first].home_city = wrap_u8(city);

    // The better guard is given only if the new city is already set to produce it.
    const int guard = record.production == UnitTypeId::Halberdiers ? UnitTypeId::Halberdiers : UnitTypeId::Bowmen;
    muster(city, {guard, UnitTypeId::Spearmen}, UnitOrder::Fortified);
    muster(city, {knows(AdvanceId::Wheels) ? UnitTypeId::Chariots : UnitTypeId::Riders});
    set_city_improvement(city, ImprovementId::Shrine, true);
    if (advanced) {
        muster(city, {knows(AdvanceId::Pantheons) ? UnitTypeId::Elephants : UnitTypeId::Chariots});
        if (knows(AdvanceId::Earthenware))
            set_city_improvement(city, ImprovementId::Storehouse, true);
        set_city_improvement(city, knows(AdvanceId::Coinage) ? ImprovementId::Market : ImprovementId::Barracks, true);
    }
    pre_improve_city_terrain(city, advanced ? 4 : 2);
}

bool has_room_for_city(int x, int y)
{
    // The call to nearest_city also sets nearest_city_distance, so the distance must be read after
    // it, as the order of this test ensures.
    if (nearest_city(x, y) != none && nearest_city_distance < second_city_distance)
        return false;
    // Units in the open count too, which keeps sites clear of nations that have not founded their
    // capital yet. Units inside cities are left out, as the test above covers their squares.
    return std::none_of(units.begin(), units.begin() + game.unit_count, [&](const Unit& unit) {
        return city_at(unit.x, unit.y) == none && real_distance(x, y, unit.x, unit.y) < second_city_distance;
    });
}

// Looks at one square in each direction, exactly five steps out. Grassland scores 4, plains 2 and
// a river adds 1, so plains on a river (3) still lose to dry grassland (4). On a tie the earlier
// direction stays.
std::optional<Point> find_second_site(const City& capital)
{
    std::optional<Point> best;
    int best_score = 0;
    for (int direction = 0; direction < direction_count; ++direction) {
        const int x = wrap_x(capital.x + second_city_distance * direction_offsets[direction].x);
        const int y = capital.y + second_city_distance * direction_offsets[direction].y;
        // Only x wraps, so y may lie off the map and has to be checked before any tile is read.
        // The site must share the capital's land body, or no road could join them.
        if (!is_on_map(x, y) || land_body_at(x, y) != body_of(capital) || !has_room_for_city(x, y))
            continue;
        const int terrain = tile_terrain(x, y);
        if (terrain != Terrain::Grassland && terrain != Terrain::Plains)
            continue;
        if (const int score = (terrain == Terrain::Grassland ? 4 : 2) + (has_river(x, y) ? 1 : 0); score > best_score) {
            best = Point{x, y};
            best_score = score;
        }
    }
    return best;
}

// Stands in for a second city when no site is found. Granting Kingship here also makes the nation
// a monarchy at the end of accelerate_nation.
void make_up_for_second_city(int capital)
{
    const int nation = cities[capital].owner;
    grant_all(nation, {AdvanceId::Coinage, AdvanceId::Stonecutting, AdvanceId::CivilWorks, AdvanceId::Divination,
                       AdvanceId::WrittenLaw, AdvanceId::Kingship});
    cities[capital].size = 7;
    set_city_improvement(capital, ImprovementId::Arena, true);
    // Adds to the treasury, so the opening sum must already have been set.
    nations[nation].treasury += 25;
    pre_improve_city_terrain(capital, 2);
    muster(capital, {UnitTypeId::Bowmen, UnitTypeId::Swordsmen, UnitTypeId::Chariots});
}

// A square that fails a test is skipped without ending the road, so gaps can remain at rivers
// without Bridges, on occupied squares and in territory protected by peace.
void pave(int nation, int x, int y)
{
    const bool needs_bridge = has_river(x, y) && !knows_advance(nation, AdvanceId::Bridges);
    if (needs_bridge || tile_has(x, y, TileFlag::Road) || city_or_unit_owner_at(x, y) != none ||
        peace_territory_owner_at(x, y, nation) != none)
        return;
    set_tile_improvements(x, y, TileFlag::Road, true);
    update_tile_memory(x, y, nation);
}

void lay_road(int nation, Point square, Point goal)
{
    if (step_distance(square.x, square.y, goal.x, goal.y) > longest_road_span)
        return;
    // The shortest way in steps, whatever the land: the road is yet to be built.
    const ScopedValue search(path_search,
                             {.goal_x = goal.x, .goal_y = goal.y, .unit_type = UnitTypeId::Militia, .flat_cost = true});
    // The path is searched afresh from each square. The first square itself is not paved, being
    // the new city; if no way on is found, the stretch already laid stays.
    for (int step = 0; step < max_road_steps && square != goal; ++step) {
        const int direction = flood_path_costs(square.x, square.y, any_path_cost);
        if (direction < 0)
            return;
        square = step_from(square.x, square.y, direction);
        pave(nation, square.x, square.y);
    }
}

void found_second_city(int capital)
{
    const City& home = cities[capital];
    const std::optional<Point> site = find_second_site(home);
    if (!site)
        return make_up_for_second_city(capital);
    const int city = create_city(site->x, site->y, home.owner);
    // Reached when a site was found but the city could not be created; the nation then gets
    // neither the city nor the compensation.
    if (city == none)
        return;
    cities[city].size = 3;
    // An even chance between two garrisons of two units each.
    if (rand() % 2 == 1)
        muster(city, {UnitTypeId::Spearmen, UnitTypeId::Spearmen}, UnitOrder::Fortified);
    else
        muster(city, {UnitTypeId::Militia, UnitTypeId::Bowmen}, UnitOrder::Fortified);
    muster(city, {UnitTypeId::Riders});
    pre_improve_city_terrain(city, 2);
    lay_road(home.owner, *site, {home.x, home.y});
}

void accelerate_nation(int nation, int level)
{
    // Searches from the end of the list, so the nation starts where its last listed unit stands. A
    // nation without units, or whose unit is off the map, is left unchanged.
    int unit = game.unit_count - 1;
    while (unit >= 0 && units[unit].owner != nation)
        --unit;
    if (unit < 0 || !is_on_map(units[unit].x, units[unit].y))
        return;
    const Point start{units[unit].x, units[unit].y};
    const bool advanced = level >= 1;

    teach_basics(nation, advanced);
    const int capital = create_city(start.x, start.y, nation);
    if (capital == none)
        return;
    // The draw gives 25 to 74, multiplied by level + 1: 25 to 74 at level 0, 50 to 148 at level 1.
    // Must come before found_second_city, which may add to it.
    nations[nation].treasury = (level + 1) * (rand() % 50 + 25);
    develop_capital(capital, advanced);
    if (advanced)
        found_second_city(capital);
    // Tested last because Kingship may have come from the extra research or from the compensation
    // for a missing second city.
    if (knows_advance(nation, AdvanceId::Kingship))
        nations[nation].government = Government::Monarchy;
}

/// 0 for a square that is not worth the work.
int worth_of_improving(NearSquare square)
{
    const auto [x, y, index] = square;
    // Any improvement rules a square out, so one just improved is not picked again and the
    // caller's loop moves on.
    if (!tile_improvements(x, y).empty())
        return 0;
    // The first direction_count squares of the surroundings gain 1 and a special resource 3.
    // Shielded grassland with both is worth 5 + 1 + 3 = 9, while distant plain desert is worth 1.
    const int bonus = (index < direction_count ? 1 : 0) + (special_resource_at(x, y) != 0 ? 3 : 0);
    switch (tile_terrain(x, y)) {
    case Terrain::Desert: return 1 + bonus;
    case Terrain::Hills: return 2 + bonus;
    case Terrain::Plains: return 4 + bonus;
    case Terrain::Grassland: return (has_grassland_shield(x, y) ? 5 : 3) + bonus;
    default: return 0;
    }
}

/// False when no square is left to improve.
bool improve_best_square(const City& city)
{
    Point best;
    int best_worth = 0;
    for (const NearSquare square : city_surroundings(city.x, city.y)) {
        // Strictly greater, so the earlier of two equal squares wins and a worth of 0 is not
        // chosen.
        if (const int worth = worth_of_improving(square); worth > best_worth) {
            best = {square.x, square.y};
            best_worth = worth;
        }
    }
    if (best_worth == 0)
        return false;
    const TileFlag work = tile_terrain(best.x, best.y) == Terrain::Hills ? TileFlag::Mine : TileFlag::Irrigation;
    set_tile_improvements(best.x, best.y, {TileFlag::Road, work}, true);
    update_tile_memory(best.x, best.y, city.owner);
    return true;
}

} // namespace

// Nations are handled one after another, so the cities and units of earlier ones limit where later
// ones can settle. The turn becomes 21 at level 0, 41 at level 1 and 61 at level 2.
void apply_accelerated_start(int level)
{
    for (int nation = first_nation; nation < nation_slots; ++nation)
        accelerate_nation(nation, level);
    game.turn = wrap_i16(20 * level + 21);
}

// Improves up to count squares, stopping early when none is worth the work. Whatever the count,
// the owner then sees every square in the radius on the city's own land body.
void pre_improve_city_terrain(int city, int count)
{
    const City& record = cities[city];
    while (count > 0 && improve_best_square(record))
        --count;
    for (const NearSquare square : radius_squares(record.x, record.y, 0, static_cast<int>(radius_offsets.size()))) {
        if (land_body_at(square.x, square.y) == tile_body(record.x, record.y))
            set_tile_seen(square.x, square.y, record.owner, true);
    }
}

} // namespace qor
