/*
 * Checks yields, upkeep, mood, growth and trade of cities against figures worked out by hand.
 * select_city picks the city, and recalc_city or a narrower call then fills the shared record
 * city_calc, while lasting results go to cities, units and nations. The record holds one city at a
 * time, so a test reads it before computing the next. The closing tests follow commodity scores,
 * the arrival of a caravan and the choice of trade routes.
 */
#include "engine/city/city_calc.h"
#include "engine/city/city_economy.h"
#include "engine/city/city_turn.h"
#include "engine/trade/caravans.h"
#include "engine/trade/commodity_scores.h"
#include "engine/trade/trade_routes.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

class CityCalcTest : public test::RulesTest {
protected:
    // Squares in a row are two columns apart, so east of a city at (22, 20) lies (24, 20).
    static constexpr int east_tile = Direction::East;

    CityCalcTest() { paint_terrain(Terrain::Plains, 0, 0, map_width, map_height); }

    static int compute(int city)
    {
        // The city has to be selected first, since recalc_city takes no city. Passing true forces
        // a computation even if the record already belongs to this city; the result is its mood.
        select_city(city);
        return recalc_city(true);
    }

    static void build(int city, std::initializer_list<int> buildings)
    {
        for (const int building : buildings)
            set_city_improvement(city, building, true);
    }
};

TEST_F(CityCalcTest, YieldsFollowWorksAndGovernment)
{
    struct Case {
        int terrain;
        TileFlags works;
        int government;
        std::array<int, 3> yields;
    };
    using enum TileFlag;
    const Case cases[] = {
        {Terrain::Plains, {Irrigation, Road}, Government::Starting, {2, 1, 1}},
        {Terrain::Plains, {Irrigation, Road}, Government::Republic, {2, 1, 2}},
        {Terrain::Hills, {Mine, Road}, Government::Starting, {1, 2, 0}},
        {Terrain::Hills, {Mine, Road, Railroad}, Government::Monarchy, {1, 4, 0}},
        {Terrain::Hills, {Mine, Pollution}, Government::Monarchy, {1, 2, 0}},
        {Terrain::Grassland, Irrigation, Government::Starting, {2, 0, 0}}, // 7 * 24 + 11 * 22 = 410: bare
        {Terrain::Ocean, {}, Government::Democracy, {1, 0, 3}},
    };
    select_city(place_city(human, 22, 20));
    for (const Case& c : cases) {
        // One square serves all the cases. Its works are assigned as a whole, so nothing is left
        // over from the case before.
        set_tile_terrain(24, 20, c.terrain);
        tile_at(24, 20).improvements = c.works;
        nations[human].government = c.government;
        add_tile_yield(east_tile, false);
        EXPECT_EQ((std::array{city_calc.tile_food, city_calc.tile_shields, city_calc.tile_trade}), c.yields);
    }
}

TEST_F(CityCalcTest, EarlyGovernmentsWasteRichSquaresUnlessTheCityCelebrates)
{
    // Farmland on plains with a cold store: 1 + 1 for irrigation, and half of that again.
    const int city = place_city(human, 22, 20);
    set_city_improvement(city, ImprovementId::ColdStore, true);
    // Irrigation and Mine together mark farmland.
    tile_at(24, 20).improvements = {TileFlag::Irrigation, TileFlag::Mine};
    select_city(city);
    struct Case {
        int government;
        bool celebrating;
        int food;
    };
    // Anarchy and the starting government cut the 3 food to 2, and celebrating brings the third
    // back. The flag is set or cleared in each round, so the rows may stand in any order.
    for (const Case c : {Case{Government::Anarchy, false, 2},
                         {Government::Starting, false, 2},
                         {Government::Starting, true, 3},
                         {Government::Monarchy, false, 3}}) {
        nations[human].government = c.government;
        cities[city].flags.set(CityFlag::Celebrating, c.celebrating);
        EXPECT_EQ(tile_yield(east_tile, Yield::Food), c.food) << c.government << c.celebrating;
    }

    // Bare grassland gives no shield, except to the city standing on it.
    paint_terrain(Terrain::Grassland, 0, 0, map_width, map_height);
    select_city(place_city(human, 40, 20)); // 7 * 40 + 11 * 30 = 610: bare
    EXPECT_EQ(tile_yield(city_centre_index, Yield::Shields), 1);
    EXPECT_EQ(tile_yield(Direction::NorthEast, Yield::Shields), 1); // (41, 19): 287 + 330 = 617
    EXPECT_EQ(tile_yield(Direction::East, Yield::Shields), 0);      // (42, 20): 294 + 341 = 635
}

TEST_F(CityCalcTest, ATheocracysPriestsTakeAPlaceButCostNothing)
{
    const int city = place_city(human, 20, 20, 8);
    nations[human].government = Government::Theocracy; // six units free
    // The Zealots become units 0 to 6 and fill the six free places, so the Militia, unit 7, has to
    // be paid for. The seventh Zealot is past the limit too but costs nothing.
    for (int count = 0; count < 7; ++count)
        place_unit(UnitTypeId::Zealots, human, 20, 20, city);
    place_unit(UnitTypeId::Militia, human, 20, 20, city);
    unit_types[UnitTypeId::Zealots].flags.set(UnitAbility::FreeUnderTheocracy);
    unit_types[UnitTypeId::Militia].flags.clear(UnitAbility::FreeUnderTheocracy);
    compute(city);
    EXPECT_EQ(city_calc.units_counted, 8);
    EXPECT_EQ(city_calc.shield_upkeep, 1);
    EXPECT_TRUE(units[7].flags.has(UnitFlag::NeedsSupport));
    EXPECT_FALSE(units[6].flags.has(UnitFlag::NeedsSupport));
}

TEST_F(CityCalcTest, WorkersAvoidEnemiesAndNeighboursAcrossTheSeam)
{
    const int city = place_city(human, 78, 20);
    const int neighbour = place_city(human, 2, 20);
    // Column 0 is east of the city at 78 and west of the one at 2, because the map wraps after
    // column 79. The neighbour is computed first so that it already holds this square when the
    // city chooses.
    set_tile_terrain(0, 20, Terrain::Grassland);
    compute(neighbour);
    ASSERT_TRUE(is_tile_worked(neighbour, Direction::West));
    place_unit(UnitTypeId::Militia, rival, 79, 19);

    compute(city);
    EXPECT_EQ(city_calc.tile_flags[east_tile], CityTileFlag::UsedByNeighbour);
    // A rival unit stands to the north-east and the neighbour works the east, so the one worker
    // goes to the south-east.
    EXPECT_EQ(cities[city].worked_tiles, 1U << city_centre_index | 1U << Direction::SouthEast);
}

TEST_F(CityCalcTest, ARoadToThePalaceLinksACityToItsCapital)
{
    const int capital = place_city(human, 20, 20);
    const int city = place_city(human, 26, 20);
    set_city_improvement(capital, ImprovementId::Palace, true);
    compute(capital);
    EXPECT_EQ(city_calc.palace_distance, 0);
    EXPECT_EQ(city_calc.capital_link, RoadLink::Road);

    compute(city);
    EXPECT_EQ(city_calc.palace_city, capital);
    EXPECT_EQ(city_calc.palace_distance, 4); // three steps across corners, at one and a half each
    EXPECT_EQ(city_calc.capital_link, RoadLink::None);
    // The two cities stand on columns 20 and 26, so these two squares close the gap.
    for (const int x : {22, 24})
        set_tile_improvements(x, 20, TileFlag::Road, true);
    compute(city);
    EXPECT_EQ(city_calc.capital_link, RoadLink::Road);
    for (const int x : {22, 24})
        set_tile_improvements(x, 20, TileFlag::Railroad, true);
    compute(city);
    EXPECT_EQ(city_calc.capital_link, RoadLink::Railroad);
    // The capital's own link follows what the nation knows, not the works around it.
    teach(human, {AdvanceId::Railways});
    compute(capital);
    EXPECT_EQ(city_calc.capital_link, RoadLink::Railroad);

    // Another body number cuts the city off although the railroad squares are still there. It
    // takes an airport at both ends to restore a link, and that one counts as a road.
    set_tile_body(26, 20, 3); // as if across the sea: only airports link them
    compute(city);
    EXPECT_EQ(city_calc.capital_link, RoadLink::None);
    build(city, {ImprovementId::Airport});
    build(capital, {ImprovementId::Airport});
    compute(city);
    EXPECT_EQ(city_calc.capital_link, RoadLink::Road);
}

TEST_F(CityCalcTest, TheRecordIsReusedUntilTheCitysTurnIsOver)
{
    const int city = place_city(human, 20, 20, 3);
    const int mood = compute(city);
    cities[city].worked_tiles = 0; // a change that only a recomputation notices
    // With false, the record of the same city is reused: the old mood comes back and the emptied
    // worked squares are not filled again.
    EXPECT_EQ(recalc_city(false), mood);
    EXPECT_EQ(cities[city].worked_tiles, 0U);

    process_city_turn(city);
    // Without a cached city the next call has to compute, even for the same city and with false.
    EXPECT_EQ(city_calc.cached_city, none);
    cities[city].worked_tiles = 0;
    recalc_city(false);
    EXPECT_NE(cities[city].worked_tiles, 0U);
}

TEST_F(CityCalcTest, AShrunkenCityIsAssignedAfreshAndAHungryOneMarkedForFamine)
{
    const int city = place_city(human, 20, 20, 3);
    // Bits 0 to 4 and 20 make six squares, more than the centre and three citizens can work. The
    // old choice is therefore dropped and made anew.
    cities[city].worked_tiles = 0x10001F;
    compute(city);
    EXPECT_TRUE(city_calc.over_assigned);
    EXPECT_EQ(city_calc.food, 5);
    EXPECT_EQ(cities[city].food_box, -1);
}

TEST_F(CityCalcTest, ComputerBoxesShrinkWithDifficultyAndLateInTheGame)
{
    const int city = place_city(rival, 20, 20);
    for (int difficulty = 0; const int rows : {15, 13, 12, 10, 9, 8}) {
        game.difficulty = difficulty++;
        compute(city);
        EXPECT_EQ(city_calc.food_box_factor, rows);
    }
    // The loop leaves difficulty at 5, so the food factor is still 8.
    game.turn = 200;
    game.nation_by_rank[strongest_rank] = human;
    compute(city);
    EXPECT_EQ(city_calc.food_box_factor, 8);
    EXPECT_EQ(city_calc.shield_box_factor, 6);
}

TEST_F(CityCalcTest, SoldiersKeepOrderAtHomeAndUpsetADemocracyAbroad)
{
    const int city = place_city(human, 20, 20, 8); // 8 - (7 - 2) + 1 = 4 unhappy, in a nation far below its limit
    for (int count = 0; count < 4; ++count)
        place_unit(UnitTypeId::Militia, human, 20, 20, city);
    place_unit(UnitTypeId::Militia, human, 40, 20, city);
    place_unit(UnitTypeId::Militia, human, 24, 20, city);
    set_tile_improvements(24, 20, TileFlag::Fortress, true);

    struct Case {
        int government, upkeep, unhappy;
    };
    // All six units count for upkeep: a Republic pays for each, a Monarchy for three. The garrison
    // brings the 4 unhappy down to 1 under the first two governments and to 0 under a Collective,
    // while a Democracy rises to 6.
    for (const Case c : {Case{Government::Starting, 0, 1},
                         {Government::Monarchy, 3, 1},
                         {Government::Collective, 2, 0},
                         {Government::Theocracy, 0, 0},
                         {Government::Republic, 6, 4},
                         {Government::Democracy, 6, 6}}) {
        nations[human].government = c.government;
        compute(city);
        EXPECT_EQ(city_calc.shield_upkeep, c.upkeep) << c.government;
        EXPECT_EQ(city_calc.unhappy, c.unhappy) << c.government;
    }
}

TEST_F(CityCalcTest, LargeAmountsDoNotWrap)
{
    const int city = place_city(human, 20, 20);
    nations[human].government = Government::Monarchy;
    compute(city);
    // The product of 96000 does not fit into 16 bits, so the arithmetic has to be wider than that.
    EXPECT_EQ(compute_corruption(1000, false, false), 800); // 1000 * 32 * 3 / 120
    EXPECT_EQ(compute_corruption(1000, true, false), 400);

    cities[city].shield_box = 2000;
    // Notes what kind of item the city is making before any change. Settlers are of the same kind
    // and keep all 2000 shields; an improvement is not and leaves 1200, three fifths.
    remember_production_category();
    EXPECT_EQ(shields_after_change(improvement_item(ImprovementId::Shrine)), 1200);
    EXPECT_EQ(shields_after_change(UnitTypeId::Settlers), 2000);
}

TEST_F(CityCalcTest, NewRatesKeepTheGoldMadeFromShields)
{
    const int city = place_city(human, 20, 20);
    build(city, {ImprovementId::Market, ImprovementId::Archive});
    cities[city].production = improvement_item(ImprovementId::ShieldsToGold);
    select_city(city);
    city_calc.shields = 9;
    city_calc.shield_upkeep = 2;
    // The trade gives 15 tax and 15 science with the two buildings. The other 7 gold are the 9
    // shields less the 2 of upkeep.
    split_trade(20, SplitMode::Computation);
    EXPECT_EQ(cities[city].tax, 15 + 7);
    EXPECT_EQ(cities[city].science, 15);

    // With no shields left, working out the gold again would lose the 7. New rates have to carry
    // it over from the tax already stored.
    city_calc.shields = 0;
    split_trade(20, SplitMode::NewRates);
    EXPECT_EQ(cities[city].tax, 22);
}

TEST_F(CityCalcTest, CommodityScoresOnOpenPlains)
{
    const MarketScores scores = score_commodities(place_city(human, 20, 20, 3));
    // The fixture's plains are part of these figures, so other terrain would change them. A supply
    // may be negative: -42 is not raised to zero.
    EXPECT_EQ(scores.supply, (CommodityScores{0, 0, 0, 15, 0, 0, 0, -42, 10, 1, 0, 0, 11, 2, -1, -1}));
    EXPECT_EQ(scores.demand, (CommodityScores{0, 62, 46, 0, 24, 0, 0, 15, 8, 35, 24, 0, 24, 0, -1, -1}));
}

TEST_F(CityCalcTest, ACaravanPaysAndOpensRoutesAtBothEnds)
{
    const int home = place_city(human, 20, 20);
    const int market = place_city(rival, 40, 20);
    // The two base trades make the 24 in the sum below, and the 15 is the distance: ten steps at
    // one and a half each.
    cities[home].base_trade = cities[market].base_trade = 12;
    cities[market].demands = {Commodity::Brocade, Commodity::Salt, Commodity::Tin};
    const int caravan = place_unit(UnitTypeId::Caravan, human, 38, 20, home);
    units[caravan].aux = Commodity::Brocade;

    caravan_arrives(caravan, market);
    EXPECT_EQ(nations[human].treasury, 200); // (15 + 10) * 24 / 24 = 25; in demand, 100; early, 200
    EXPECT_EQ(game.unit_count, 0);
    EXPECT_EQ(cities[home].route_count, 1);
    EXPECT_EQ(cities[market].route_count, 1);
    EXPECT_EQ(nations[rival].attitude[human], 40);
    EXPECT_TRUE(player.was_shown("CARAVAN"));
}

TEST_F(CityCalcTest, AFourthRouteMustBeatTheWeakest)
{
    const int city = place_city(human, 20, 20);
    // The partners become cities 1 to 5, eight columns apart. The first three fill the slots, and
    // city 4 with a trade of 4 is turned away. City 5 then takes the slot of city 2 while the
    // other two routes keep their places.
    for (int x = 30; const int trade : {9, 5, 7, 4, 5}) {
        const int partner = place_city(rival, x += 8, 20);
        cities[partner].base_trade = trade;
        add_trade_route(city, partner, Commodity::Salt);
        EXPECT_NE(cities[city].route_partner[1], 4);
    }
    EXPECT_EQ(cities[city].route_partner, (std::array<std::int16_t, 3>{1, 5, 3}));
}

} // namespace
} // namespace qor
