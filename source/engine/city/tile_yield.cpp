// What one square gives a city, and the settlers' work that would make it give more.
#include "base/scoped_value.h"
#include "engine/city/calc_steps.h"
#include "engine/city/current_city.h"
#include "model/map/geometry.h"
#include "model/map/grassland.h"
#include "model/map/tiles.h"
#include "model/units/terrain_work.h"

#include <algorithm>

namespace qor {
namespace {

/// An airbase shares the city's mark, and with it the city's benefits.
struct Square {
    int x;
    int y;
    // Members are initialised in the order they are declared, and `yields` needs `terrain`, so
    // keep this order.
    int terrain = tile_terrain(x, y);
    TileFlags built = tile_improvements(x, y);
    // This row takes the special resource into account and supplies the base yields. `rule()`
    // gives the plain terrain's row, from which bonuses and the results of work are read.
    const TerrainRule& yields = terrain_rules[terrain_rule_row(terrain, special_resource_at(x, y))];

    const TerrainRule& rule() const { return terrain_rules[terrain]; }
    bool is_ocean() const { return terrain == Terrain::Ocean; }
    bool has_or_is_city(TileFlag flag) const { return built.has_any({flag, TileFlag::City}); }
};

// The first wish stands: once one is recorded, later improvement and road wishes are turned away.
// Squares that are merely being looked at record none of these.
bool takes_wishes()
{
    return city_calc.adding_tiles && city_calc.city_stats_on && city_calc.work_wish == 0;
}

void record_wish(const Square& square)
{
    city_calc.work_wish = 1;
    city_calc.work_wish_x = square.x;
    city_calc.work_wish_y = square.y;
}

void note_improvement_wish(TerrainWork work, const Square& square)
{
    if (!takes_wishes())
        return;
    const bool irrigate = work == TerrainWork::Irrigate;
    const int result = irrigate ? square.rule().irrigation_result : square.rule().mining_result;
    const int lowest_government = irrigate ? square.rule().irrigation_ai : square.rule().mining_ai;
    // Skips work that the terrain does not allow or that the rules keep from the computer.
    if (result == WorkResult::Impossible || lowest_government == never_computer_work)
        return;
    if (irrigate && !has_irrigation_water(square.x, square.y))
        return;
    // A government below `Starting` is treated as `Starting`.
    if (std::max(this_city::government(), Government::Starting) < lowest_government)
        return;
    ++city_calc.work_wish_count;
    record_wish(square);
}

// Leaves `work_wish_count` alone, unlike the wishes for irrigation, mines and cleaning up. A river
// square needs Bridges first.
void note_road_wish(const Square& square)
{
    if (takes_wishes() && (!has_river(square.x, square.y) || this_city::owner_knows(AdvanceId::Bridges)))
        record_wish(square);
}

int food_of(const Square& square)
{
    int food = square.yields.food;
    if (square.is_ocean())
        return food + this_city::has(ImprovementId::FishingWharf);
    // Without irrigation the Cold Store adds nothing, so the square leaves early with its base
    // food.
    if (!square.has_or_is_city(TileFlag::Irrigation)) {
        note_improvement_wish(TerrainWork::Irrigate, square);
        return food;
    }
    food += square.rule().irrigation_bonus;
    if (this_city::has(ImprovementId::ColdStore)) {
        // Irrigation and mine marks together stand for the improved farmland. Base food 2 with a
        // bonus of 1 makes 3, and the extra half, rounded down, makes 4. A city square passes both
        // tests.
        if (square.has_or_is_city(TileFlag::Mine))
            food += food / 2;
        else
            note_improvement_wish(TerrainWork::Irrigate, square);
    }
    return food;
}

/// Half of all grassland, in a fixed pattern, gives no shields.
bool is_bare_grassland(const Square& square)
{
    return square.terrain == Terrain::Grassland && !has_grassland_shield(square.x, square.y);
}

int land_shields_of(const Square& square, bool centre)
{
    int shields = square.yields.shields;
    const TileFlags works = square.built & farmland_flags;
    // The mine must be the sole farmland mark, since together with irrigation it means farmland. A
    // city square gets the mining bonus where irrigation has none to give.
    if (works == TileFlag::Mine || (square.built.has(TileFlag::City) && square.rule().irrigation_bonus == 0))
        shields += square.rule().mining_bonus;
    else if (works.empty())
        note_improvement_wish(TerrainWork::Mine, square);
    // Zeroes the mining bonus as well, so it must follow it. The centre's minimum of 1 comes last
    // and still holds on bare grassland.
    if (is_bare_grassland(square))
        shields = 0;
    return centre ? std::max(shields, 1) : shields;
}

int shields_of(const Square& square, bool centre)
{
    int shields = square.is_ocean() ? square.yields.shields + this_city::has(ImprovementId::DrillingRig)
                                    : land_shields_of(square, centre);
    // Added before the railroad's half, which therefore counts it too: 3 + 1 becomes 6.
    shields += this_city::holds_wonder(WonderId::CityShields);

    const bool railways = this_city::owner_knows(AdvanceId::Railways);
    // A city square acts as if it had a railroad once its owner knows Railways.
    if (square.built.has(TileFlag::Railroad) || (railways && square.built.has(TileFlag::City)))
        shields += shields / 2;
    else if (railways && !square.is_ocean())
        note_road_wish(square);
    return shields;
}

int trade_of(const Square& square)
{
    int trade = square.yields.trade;
    if (square.is_ocean())
        return trade + this_city::holds_wonder(WonderId::CityTrade);
    // The river counts before the road test, so it lets a road add trade on terrain that has none
    // of its own.
    trade += has_river(square.x, square.y);
    if (square.terrain <= Terrain::Grassland || trade > 0) {
        if (square.has_or_is_city(TileFlag::Road))
            ++trade;
        else
            note_road_wish(square);
    }
    // The wonder raises existing trade and gives nothing to a square without it.
    return trade + (trade > 0 && this_city::holds_wonder(WonderId::CityTrade));
}

/// Primitive governments waste part of a rich square, unless the city is celebrating.
int apply_government_penalty(int yield)
{
    if (yield <= 2 || this_city::celebrating())
        return yield;
    // Scored whatever the present government is, as a mark against `Starting` for this square. A
    // yield of 3 falls to 2 under it, while 2 stays 2.
    this_city::score_government(Government::Starting, -1);
    return this_city::government() <= Government::Starting ? yield - 1 : yield;
}

int apply_trade_bonuses(int trade, const Square& square)
{
    if (trade > 0) {
        // Celebration lowers the government needed for the extra trade from Republic to Monarchy.
        trade += this_city::government() >= (this_city::celebrating() ? Government::Monarchy : Government::Republic);
        this_city::score_government(Government::Republic, 1);
        this_city::score_government(Government::Democracy, 1);
    }
    // Follows the government's bonus and so includes it: 2 + 1 becomes 4.
    if (square.has_or_is_city(TileFlag::Road) && this_city::has(ImprovementId::RingRoad))
        trade += trade / 2;
    return trade;
}

/// Cleaning up comes before every other wish.
int apply_pollution(int yield, const Square& square)
{
    if (!square.built.has(TileFlag::Pollution))
        return yield;
    // Goes past `takes_wishes`, so it replaces a wish already recorded.
    record_wish(square);
    ++city_calc.work_wish_count;
    // Rounds up, so a yield of 1 survives and 3 becomes 2.
    return (yield + 1) / 2;
}

void claim_square(int x, int y)
{
    set_tile_territory(x, y, this_city::owner());
    // A square where a city or unit stands keeps its occupant mark; the territory changes
    // regardless.
    if (city_or_unit_owner_at(x, y) == none)
        set_tile_occupant(x, y, this_city::owner());
}

} // namespace

// Penalty, bonuses and pollution apply in that order, and swapping them changes the rounding.
// Trade 3 under `Starting` falls to 2, a road with the Ring Road makes it 3, and pollution leaves
// 2. Squares off the map give 0.
int tile_yield(int tile, Yield kind)
{
    const auto [x, y] = city_tile_square(tile);
    if (!is_on_map(x, y))
        return 0;
    if (city_calc.adding_tiles)
        claim_square(x, y);

    const Square square{x, y};
    int yield = 0;
    switch (kind) {
    case Yield::Food: yield = apply_government_penalty(food_of(square)); break;
    case Yield::Shields: yield = apply_government_penalty(shields_of(square, tile == city_centre_index)); break;
    case Yield::Trade: yield = apply_trade_bonuses(apply_government_penalty(trade_of(square)), square); break;
    }
    return apply_pollution(yield, square);
}

void add_tile_yield(int tile, bool add_to_totals)
{
    // The scope restores the flag on leaving. When it is false, the square is measured without
    // being claimed and without asking for irrigation, mines or roads.
    const ScopedValue adding(city_calc.adding_tiles, add_to_totals);
    // Food goes first because the first wish stands: irrigation is wished for before a mine, and a
    // mine before a railroad or road.
    city_calc.tile_food = tile_yield(tile, Yield::Food);
    city_calc.tile_shields = tile_yield(tile, Yield::Shields);
    city_calc.tile_trade = tile_yield(tile, Yield::Trade);
    if (add_to_totals) {
        city_calc.food += city_calc.tile_food;
        city_calc.shields += city_calc.tile_shields;
        city_calc.trade += city_calc.tile_trade;
    }
}

} // namespace qor
