/*
 * Answers questions about cities by scanning the city table and the squares around a city, and
 * holds the current city that other code works on. Most functions take a city's index and read the
 * table directly. The water queries share one walk round the city, while `nearest_city` leaves a
 * second result in a global.
 */
#include "model/cities/city_queries.h"

#include "base/resettable.h"
#include "model/map/bodies.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/rules/rule_tables.h"
#include "model/support/bits.h"
#include "model/text/text_builders.h"
#include "model/units/unit_queries.h"

#include <fmt/core.h>

#include <algorithm>

namespace qor {

int current_city = 0;
// Always points at the entry that `current_city` numbers; `select_city` and the reset change both
// together.
City* current_city_ptr = cities.data();
int nearest_city_distance = 0;

namespace {

const OnReset reset_city_queries{[] {
    current_city = nearest_city_distance = 0;
    current_city_ptr = cities.data();
}};

constexpr int max_population = 32000;

bool is_building(int improvement)
{
    return improvement >= ImprovementId::FirstBuilding && improvement <= ImprovementId::LastBuilding;
}

// Without a match, `slot` is the array's length, 3, which is no valid index, so test `found`
// first.
CommoditySlot find_commodity(const std::array<std::int8_t, 3>& slots, int commodity)
{
    const auto* found = std::find(slots.begin(), slots.end(), commodity);
    return {found != slots.end(), static_cast<int>(found - slots.begin())};
}

// The number counts ten-thousands, so four zeros are added: 7 gives "70,000". From 100 on the
// millions are split off, and the padding keeps 105 as "1,050,000".
void append_population(std::string& text, int ten_thousands)
{
    text += ten_thousands >= 100 ? fmt::format("{},{:02}0,000", ten_thousands / 100, ten_thousands % 100)
                                 : fmt::format("{}0,000", ten_thousands);
}

/// Visits the water bodies beside a city. Neighbours that touch the one just visited are the same water, and skipped.
template <typename Visit>
void visit_waters(int city, Visit visit)
{
    // Directions below this are skipped. Water in direction 0 moves it to 3, and water in
    // direction 1 also moves it to 3. A body met again further round is visited again, so visitors
    // must tolerate repeats.
    int next_direction = 0;
    for (const auto [x, y, direction] : neighbours(cities[city].x, cities[city].y)) {
        if (direction < next_direction || !is_ocean(x, y))
            continue;
        visit(tile_body(x, y));
        next_direction = direction + (direction % 2 == 0 ? 3 : 2);
    }
}

} // namespace

void select_city(int city)
{
    if (!is_valid_city(city))
        return;
    current_city = city;
    current_city_ptr = &cities[city];
}

int city_at(int x, int y)
{
    // The tile is asked first, which spares the search of the table for squares without a city.
    if (!is_on_map(x, y) || !has_city(tile_improvements(x, y)))
        return none;
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].x == x && cities[city].y == y)
            return city;
    }
    return none;
}

int body_of(const City& city)
{
    return tile_body(city.x, city.y);
}

int nearest_city(int x, int y, int owner, int body, int second_owner)
{
    // Off the map or at sea there is no land mass to match, so the restriction is dropped.
    // `with_port` is negative and stays in force.
    if (body >= 0 && (!is_on_map(x, y) || is_ocean(x, y)))
        body = any_body;
    int nearest = none;
    // Also the second result: it stays at `no_distance` when no city qualifies, and the next call
    // overwrites it, so read it at once.
    nearest_city_distance = no_distance;
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        // `second_owner` widens the search only when `owner` names a nation.
        if (owner >= 0 && city.owner != owner && city.owner != second_owner)
            continue;
        if (body >= 0 && body_of(city) != body)
            continue;
        if (body == with_port && !city_has_improvement(index, ImprovementId::Dockyard))
            continue;
        const int distance = real_distance(x, y, city.x, city.y);
        if (distance <= nearest_city_distance) {
            nearest = index;
            nearest_city_distance = distance;
        }
    }
    return nearest;
}

bool city_has_improvement(int city, int improvement)
{
    // Numbers outside the building range, wonders among them, are refused before they can index
    // the bit array. A city's upper bound is not checked, so the index must be valid.
    if (city < 0 || !is_building(improvement))
        return false;
    const BitPlace bit = bit_index_and_mask(improvement);
    return (cities[city].improvements[bit.index] & bit.mask) != 0;
}

void set_city_improvement(int city, int improvement, bool on)
{
    if (city < 0 || !is_building(improvement))
        return;
    const BitPlace bit = bit_index_and_mask(improvement);
    std::uint8_t& byte = cities[city].improvements[bit.index];
    byte = wrap_u8(on ? byte | bit.mask : byte & ~bit.mask);
}

int growth_blocker(int city)
{
    const int size = cities[city].size;
    // The order matters: a city large enough for both limits and lacking both buildings is told of
    // the aqueduct first.
    if (size >= cosmic.aqueduct_size && !city_has_improvement(city, ImprovementId::Aqueduct))
        return ImprovementId::Aqueduct;
    if (size >= cosmic.sewer_size && !city_has_improvement(city, ImprovementId::Sewers))
        return ImprovementId::Sewers;
    return ImprovementId::Nothing;
}

int city_objective_points(int city)
{
    const CityFlags flags = cities[city].flags;
    int points = flags.has(CityFlag::Objective) ? 1 : flags.has(CityFlag::MajorObjective) ? 3 : 0;
    // Each wonder adds one point: a major objective with two wonders scores 3 + 2 = 5.
    if (scenario.flags.has(ScenarioFlag::WondersAreObjectives))
        points += static_cast<int>(std::count(game.wonder_city.begin(), game.wonder_city.end(), city));
    return points;
}

CommoditySlot city_supplies(int city, int commodity)
{
    return find_commodity(cities[city].supplies, commodity);
}

CommoditySlot city_demands(int city, int commodity)
{
    return find_commodity(cities[city].demands, commodity);
}

void reveal_city(int city, int nation)
{
    if (city < 0 || nation < 0)
        return;
    cities[city].known_by.set(nation);
    // Records the size as it is now; later growth does not alter what the nation has seen.
    cities[city].size_seen[nation] = cities[city].size;
}

void append_city_name(std::string& text, int city)
{
    if (city < 0)
        append_label(text, Label::None);
    else
        text += cities[city].name.view();
}

int city_population(int city)
{
    const int size = cities[city].size;
    // The sum of 1 to `size`: size 5 gives 15, written as "150,000". Size 0 still counts as 1.
    return std::max(1, size * (size + 1) / 2);
}

int nation_population(int nation)
{
    int population = 0;
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner == nation)
            population += city_population(city);
    }
    // A nation without cities also gets 1, and the upper limit bounds the sum for large nations.
    return clamp(population, 1, max_population);
}

void append_nation_population(std::string& text, int nation, int population)
{
    append_population(text, population < 0 ? nation_population(nation) : population);
}

void append_city_population(std::string& text, int city)
{
    append_population(text, city_population(city));
}

bool city_touches_body(int city, int body)
{
    // Numbers from `overflow_body` up never count as a match, so `cities_share_water` ignores such
    // waters too.
    if (body >= overflow_body)
        return false;
    for (const NearSquare square : neighbours(cities[city].x, cities[city].y)) {
        if (is_ocean(square.x, square.y) && tile_body(square.x, square.y) == body)
            return true;
    }
    return false;
}

int largest_water_near_city(int city)
{
    int largest = 0;
    int largest_size = 0;
    visit_waters(city, [&](int water) {
        // An overflow number is not used as an index into `map_bodies`; it counts as a single
        // tile, so any larger water beats it.
        const int size = water >= overflow_body ? 1 : map_bodies[water].water_tiles;
        // On a tie the water visited later wins. Without water beside the city the result stays 0.
        if (size >= largest_size) {
            largest = water;
            largest_size = size;
        }
    });
    return largest;
}

bool city_near_body(int city, int body)
{
    bool near = body_of(cities[city]) == body;
    // Water counts when it touches the body, so a city can be near a land mass across it. A
    // negative `body` is kept away from `bodies_touch`.
    visit_waters(city, [&](int water) { near = near || (body >= 0 && bodies_touch(body, water)); });
    return near;
}

bool cities_share_water(int city, int other)
{
    for (const NearSquare square : neighbours(cities[city].x, cities[city].y)) {
        if (is_ocean(square.x, square.y) && city_touches_body(other, tile_body(square.x, square.y)))
            return true;
    }
    return false;
}

} // namespace qor
