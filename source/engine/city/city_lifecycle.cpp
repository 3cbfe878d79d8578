/*
 * Adds cities to the `cities` table and removes them, keeping map, units, routes and wonders in
 * step with it. Founding appends a record, marks the square, chooses a production, equips a first
 * city and claims the land around. Deleting first settles the fate of supported units, then closes
 * the gap in the table and frees the land, which the remaining cities claim again. Every city
 * behind the deleted one moves down by one number, so a city number kept across a deletion may
 * mean another city.
 */
#include "engine/city/city_lifecycle.h"

#include "engine/outside/outside.h"
#include "engine/trade/commodities.h"
#include "engine/trade/trade_routes.h"
#include "engine/units/unit_lifecycle.h"
#include "engine/units/vision.h"
#include "model/cities/city_queries.h"
#include "model/map/bodies.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/buildable.h"
#include "model/records/tracked_index.h"
#include "model/rules/rule_tables.h"
#include "model/units/stacks.h"

#include <algorithm>

namespace qor {
namespace {

/// From about this turn on, a computer nation's first city is helped to catch up.
constexpr int late_start_turn = 40;

/// The radius and the ring around it: the squares that a city spoils as sites for others.
NearSquares squares_crowded_by(int x, int y)
{
    return radius_squares(x, y, 0, static_cast<int>(radius_offsets.size()));
}

void show_to_all_nations(int city)
{
    const City& record = cities[city];
    for (int nation = 0; nation < nation_slots; ++nation) {
        reveal_city(city, nation);
        set_tile_seen(record.x, record.y, nation, true);
    }
    // Comes after the loop, when every nation has the square marked as seen.
    update_all_tile_memories(record.x, record.y);
}

/// The defender that gives the most for its cost; settlers when there is none.
int first_production(int city)
{
    // Stands when no defender can be built.
    int best = UnitTypeId::Settlers;
    int best_value = 0;
    for (int type = UnitTypeId::Militia; type < unit_type_slots; ++type) {
        const UnitType& rule = unit_types[type];
        if (rule.role != UnitRole::Defend || !can_build_unit(cities[city].owner, city, type))
            continue;
        // A defence of 2 at a cost of 2 gives 8, one more with the ability against riders. The
        // cost counts as at least 1, which avoids a division by zero.
        const int value =
            8 * rule.defence / std::max<int>(1, rule.cost) + (rule.has(UnitAbility::DefendsAgainstRiders) ? 1 : 0);
        // On a tie the later type wins.
        if (value >= best_value) {
            best = type;
            best_value = value;
        }
    }
    return best;
}

/// What a human could have watched being built is never given for free.
void help_computer_capital(int city)
{
    City& record = cities[city];
    for (const auto [x, y, index] : city_surroundings(record.x, record.y)) {
        set_tile_seen(x, y, record.owner, true);
        // Limited to the adjoining squares that no human sees and that irrigation improves.
        if (game.turn >= late_start_turn && index < direction_count && !seen_by_a_human(x, y) &&
            terrain_rules[tile_terrain(x, y)].irrigation_result == WorkResult::Improves)
            set_tile_improvements(x, y, TileFlag::Irrigation, true);
    }
    // On turn 40 itself the land is irrigated, but the gifts below start a turn later.
    if (game.turn <= late_start_turn)
        return;
    if (!seen_by_a_human(record.x, record.y)) {
        // Turn 100 gives (100 - 20) / 20 = 4. Turn 41 gives 1, raised to 2, and from turn 220 on
        // the size stays at 10.
        record.size = wrap_u8(clamp((game.turn - 20) / 20, 2, 10));
        for (const int building : {ImprovementId::Shrine, ImprovementId::Market, ImprovementId::Archive})
            set_city_improvement(city, building, true);
    }
    if (record.production != UnitTypeId::Settlers)
        create_unit(record.production, record.owner, record.x, record.y);
}

void make_capital(int city)
{
    set_city_improvement(city, ImprovementId::Palace, true);
    nations[cities[city].owner].capital_x = cities[city].x;
    if (!is_human(cities[city].owner))
        help_computer_capital(city);
}

// Looks at the city's own square and its eight neighbours. The flags are only ever set here, so
// the record must start without them.
void survey_waters(City& city)
{
    for (const auto [x, y, direction] : neighbours_and_centre(city.x, city.y)) {
        if (is_ocean(x, y)) {
            // Lakes share one number, so only a second square shows that one of them is more than a pond.
            const int body = std::min(tile_body(x, y), overflow_body);
            if (map_bodies[body].water_tiles > 1 && (body != overflow_body || city.flags.has(CityFlag::Coastal)))
                city.flags.set(CityFlag::OnLargeWater);
            // Set after the test above, which reads it as a sign that an earlier square was water
            // too.
            city.flags.set(CityFlag::Coastal);
        }
        if (has_river(x, y) || tile_terrain(x, y) == Terrain::Mountains)
            city.flags.set(CityFlag::FreshWater);
    }
}

/// True when the unit lives on without the city that supported it.
bool outlives_home(int unit)
{
    // Partisans live on without a home. Of the others, a computer nation's unit survives if it is
    // the one defender in the city where it stands, which then supports it.
    Unit& record = units[unit];
    if (record.type == UnitTypeId::Partisans) {
        record.home_city = no_home_city;
        return true;
    }
    const int shelter = city_at(record.x, record.y);
    if (is_human(record.owner) || shelter == none)
        return false;
    if (unit_types[record.type].role == UnitRole::Defend && count_stack_role(unit, UnitRole::Defend) == 1) {
        record.home_city = wrap_u8(shelter);
        return true;
    }
    // The unit is lost, and the city it stood in is marked instead.
    cities[shelter].flags.set(CityFlag::Attacked);
    return false;
}

// Must run before the table closes up, while `home()` still matches the old number. Each restart
// finds one unit fewer, so the loop ends.
void disband_supported_units(int city)
{
    for (int unit = game.unit_count - 1; unit >= 0; --unit) {
        if (units[unit].home() == city && !outlives_home(unit)) {
            destroy_unit_and_redraw(unit);
            unit = game.unit_count; // a ship takes others with it: start again
        }
    }
}

// Drops routes to the deleted city and lowers the partners behind it: after deleting 5, partner 7
// becomes 6. It runs backwards because removal changes the slots.
void renumber_routes(int city, int deleted)
{
    City& record = cities[city];
    for (int route = record.route_count - 1; route >= 0; --route) {
        if (record.route_partner[route] == deleted)
            remove_trade_route(city, route);
        else if (record.route_partner[route] > deleted)
            --record.route_partner[route];
    }
}

void close_gap_in_table(int deleted)
{
    // The target lies before the source, so a forward copy of the overlapping range is correct.
    std::copy(cities.begin() + deleted + 1, cities.begin() + game.city_count, cities.begin() + deleted);
    --game.city_count;

    for (int city = 0; city < game.city_count; ++city)
        renumber_routes(city, deleted);
    for (int unit = 0; unit < game.unit_count; ++unit) {
        // No unit still has the deleted city as its home here, so equality needs no case.
        if (units[unit].home() > deleted)
            --units[unit].home_city;
    }
    for (std::int16_t& holder : game.wonder_city) {
        if (holder == deleted)
            holder = wonder_lost;
        else if (holder > deleted)
            --holder;
    }
    TrackedCity::renumber_after_deletion(deleted);
}

/// Frees the land of a city that is gone. Those who stand on it see the units that the city hid.
void release_tiles(const City& city)
{
    NationSet onlookers;
    for (const auto [x, y, index] : squares_crowded_by(city.x, city.y)) {
        if (is_ocean(x, y))
            continue;
        // This may also free squares that another city crowds. `delete_city` puts that right by
        // letting all remaining cities claim their land again.
        set_tile_site_value(x, y, tile_site_value(x, y) | site_clear_of_cities);
        if (index >= city_radius_size)
            continue;
        // Squares that now belong to another nation are left alone.
        if (tile_territory(x, y) == city.owner)
            set_tile_territory(x, y, barbarians);
        if (const int present = city_or_unit_owner_at(x, y); present >= first_nation && present != city.owner)
            onlookers.set(present);
    }
    add_stack_seen_mask(first_unit_at(city.x, city.y), onlookers);
}

} // namespace

int create_city(int x, int y, int owner)
{
    if (game.city_count >= max_cities) {
        Question("TOOMANYCITIES", {}, TextFile::Debug).ask();
        return none;
    }
    const int city = game.city_count++;
    Nation& nation = nations[owner];
    ++nation.city_count;
    nation.last_city_turn = game.turn;

    set_tile_improvements(x, y, TileFlag::City, true);
    set_tile_improvements(x, y, TileFlag::Fortress, false);
    set_tile_occupant(x, y, owner);
    // Selected before the record is filled, so nothing should read the current city until the
    // assignment below.
    select_city(city);

    City& record = cities[city];
    // Fields not named here return to their defaults, so nothing remains of a city that used this
    // slot before.
    record = {.x = wrap_i16(x),
              .y = wrap_i16(y),
              .flags = CityFlag::CommoditiesStale,
              .owner = wrap_i8(owner),
              .size = 1,
              .previous_owner = wrap_i8(owner)};
    if (game.wonder_city[WonderId::SpaceProgramme] >= 0)
        show_to_all_nations(city);
    // Chosen before `make_capital`, which may give a computer nation a finished unit of this type.
    record.production = wrap_i8(first_production(city));
    ++nation.units_in_production[record.production];
    pick_city_name(city);
    // Also true for a nation that had lost all its cities and founds a new one.
    if (nation.city_count == 1)
        make_capital(city);

    survey_waters(record);
    claim_city_tiles(city);
    compute_city_commodities(city);
    return city;
}

// Takes the inner squares without asking who holds them, so where two radii overlap the last city
// to claim wins.
void claim_city_tiles(int city)
{
    for (const auto [x, y, index] : squares_crowded_by(cities[city].x, cities[city].y)) {
        set_tile_site_value(x, y, tile_site_value(x, y) & ~site_clear_of_cities);
        if (index < city_radius_size)
            set_tile_territory(x, y, cities[city].owner);
    }
}

void delete_city(int city)
{
    if (!is_valid_city(city))
        return;
    const bool was_suspended = screens().suspend_city_window(true);
    // A copy, because the slot is overwritten when the table closes up, while the land is released
    // afterwards.
    const City lost = cities[city];
    --nations[lost.owner].city_count;
    set_tile_improvements(lost.x, lost.y, TileFlag::City, false);

    disband_supported_units(city);
    close_gap_in_table(city);
    release_tiles(lost);
    // Restores the claims on squares shared with the lost city. Where radii overlap, the city
    // later in the table gets the square.
    for (int other = 0; other < game.city_count; ++other)
        claim_city_tiles(other);

    screens().close_city_window_if_showing(city);
    // Puts back the state found on entry. If the window was already suspended, it stays so and is
    // not redrawn here.
    screens().suspend_city_window(was_suspended);
    if (!was_suspended)
        screens().redraw_city_window();
}

} // namespace qor
