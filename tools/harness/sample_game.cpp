/*
 * Fills the tables with a small game of cities, units and events, using no dice, so the same size
 * gives the same game. The map is allocated first, because cities write to its tiles, and cities
 * come before units, because every unit takes its home, owner and square from one. Map marks,
 * stack links and some of the nations' tallies are kept up along the way.
 */
#include "harness/sample_game.h"

#include "engine/events/triggers.h"
#include "model/events/event_list.h"
#include "model/map/tiles.h"
#include "model/records/tables.h"
#include "model/units/stacks.h"

namespace qor {
namespace {

// Places cities row after row on every existing square. On a map 10 wide a row holds 5, so city 7
// goes to row 1 with x = 14 % 10 + 1 = 5, and 5 + 1 is even as `is_square` demands.
void add_city()
{
    const int index = game.city_count++;
    const int row = index / (world_map.width / 2);
    City& city = cities[index];
    city.x = wrap_i16(index * 2 % world_map.width + row % 2);
    city.y = wrap_i16(row);
    // Owners take turns from `first_nation` up, so the slots before it get no city.
    city.owner = wrap_i8(first_nation + index % (nation_slots - first_nation));
    city.size = 1;
    city.name = "Town " + std::to_string(index);
    city.route_count = index > 0 ? 1 : 0;
    reset_tile_terrain(city.x, city.y, Terrain::Plains);
    set_tile_improvements(city.x, city.y, TileFlag::City, true);
    set_tile_occupant(city.x, city.y, city.owner);
    ++nations[city.owner].units_in_production[city.production];
}

void add_unit()
{
    const int index = game.unit_count++;
    // Units go round the cities: with 3 of them, unit 4 lives in city 1.
    const int home = index % game.city_count;
    Unit& unit = units[index];
    // The unit starts off the map and unlinked, so that `link_unit_at` is what places it.
    unit.x = unit.y = off_map;
    unit.prev_in_stack = unit.next_in_stack = none;
    unit.type = UnitTypeId::Militia;
    unit.owner = cities[home].owner;
    unit.home_city = wrap_u8(home);
    link_unit_at(index, cities[home].x, cities[home].y);
    ++nations[unit.owner].units_alive[unit.type];
}

void add_event()
{
    ScenarioEvent& event = scenario_events.add_event();
    event.trigger = EventTrigger::CityTaken;
    event.actions = EventAction::Text;
    event.city_name = "Town 0";
    event.text_lines = {"The gates", "are open."};
    events_loaded = true;
}

} // namespace

void make_sample_game(SampleSize size)
{
    world_map.width = wrap_i16(size.width);
    world_map.height = wrap_i16(size.height);
    allocate_map();
    game.alive_mask = NationSet::all();
    game.wonder_city.fill(wonder_not_built);
    game.human_mask.set(first_nation);
    viewing_nation = game.player_nation = first_nation;
    for (int nation = first_nation; nation < nation_slots; ++nation)
        nations[nation].tribe = wrap_i16(nation - first_nation);
    while (game.city_count < size.cities)
        add_city();
    while (game.unit_count < size.units)
        add_unit();
    while (scenario_events.size() < size.events)
        add_event();
}

} // namespace qor
