/*
 * Checks world making, from the numbering of land and water bodies up to starting a new game on
 * the result. Tests that need a generated map go through one helper that seeds, sizes and
 * generates it; the others paint terrain onto the fixture's map and call the step under test
 * directly. Squares lie on a staggered grid where x and y are both even or both odd, so neighbours
 * in a row are two apart in x.
 */
#include "base/random.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/world/map_survey.h"
#include "engine/world/world_generator.h"
#include "model/cities/city_queries.h"
#include "model/map/bodies.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/preferences.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

class NewWorld : public test::RulesTest {
protected:
    // The seed and the size must both be in place before the last call, which draws from the one
    // and builds to the other. Calling again with the same arguments therefore repeats the same
    // world.
    static void generate(unsigned seed, int width, int height)
    {
        srand(seed);
        world_map.width = wrap_i16(width);
        world_map.height = wrap_i16(height);
        generate_world(false);
    }
};

TEST_F(NewWorld, BodiesJoinAcrossTheSeamAndLakesShareANumber)
{
    // The strip covers ten columns over 40 rows, 10 * 40 / 2 = 200 squares, and cuts the land so
    // that its two sides meet only across the seam, where x 78 and x 0 are neighbours.
    paint_terrain(Terrain::Ocean, 20, 0, 29, 39);
    paint_terrain(Terrain::Ocean, 50, 10, 50, 10);
    number_land_bodies();
    EXPECT_EQ(tile_body(0, 10), tile_body(78, 10));
    EXPECT_EQ(map_bodies[tile_body(0, 10)].land_tiles, 1600 - 200 - 1);
    EXPECT_EQ(map_bodies[tile_body(24, 10)].water_tiles, 200);
    EXPECT_EQ(tile_body(50, 10), overflow_body);
    EXPECT_TRUE(bodies_touch(tile_body(0, 10), overflow_body));
}

TEST_F(NewWorld, OneSeedGivesOneWorld)
{
    generate(7, 100, 80);
    const std::vector<MapTile> first = world_map.tiles;
    generate(7, 100, 80);
    EXPECT_TRUE(first == world_map.tiles);
}

TEST_F(NewWorld, TheFirstDrawDecidesWhichPoleStaysClear)
{
    game.rule_flags.set(RuleFlag::FlatWorld); // keeps the polar rows as they were raised
    const auto land_in_row = [](int y) {
        int land = 0;
        for (int x = y & 1; x < world_map.width; x += 2)
            land += is_ocean(x, y) ? 0 : 1;
        return land;
    };
    for (const unsigned seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
        // One draw from the same seed foretells the first choice of the generation, because
        // generate seeds again before it starts.
        srand(seed);
        const bool north_clear = one_in(2);
        generate(seed, 60, 40);
        const int clear_row = north_clear ? 0 : world_map.height - 1;
        EXPECT_EQ(land_in_row(clear_row) + land_in_row(clear_row + (north_clear ? 1 : -1)), 0) << seed;
    }
}

TEST_F(NewWorld, EveryShapeOfWorldHasLandAndSea)
{
    for (int choice = 0; choice < 6; ++choice) {
        const int wish = choice % 3 - 1;
        world_params = {wish, wish, wish, -wish, wish};
        game.rule_flags.set(RuleFlag::FlatWorld, choice >= 3);
        generate(choice, choice % 2 == 0 ? 20 : 100, 80);
        int land = 0;
        for (const Point square : all_squares())
            land += is_ocean(square.x, square.y) ? 0 : 1;
        EXPECT_GT(land, world_map.tile_count / 12) << choice;
        EXPECT_LT(land, world_map.tile_count * 3 / 4) << choice;
    }
}

TEST_F(NewWorld, ANewGameForgetsTheLastAndCanBeAccelerated)
{
    generate(3, 100, 80);
    game.alive_mask = NationSet::all();
    game.peace_turns = nations[human].future_advances = 9;
    prefs.science_rate = -2;

    ASSERT_TRUE(init_new_world());
    EXPECT_EQ(game.peace_turns + nations[human].future_advances, 0);
    EXPECT_EQ(nations[human].science_rate, 6);
    EXPECT_GE(game.alive_mask.count(), 6);

    apply_accelerated_start(1);
    EXPECT_EQ(game.turn, 41);
    EXPECT_GE(nations[human].city_count, 1);
    expect_invariants();
}

TEST_F(NewWorld, TheAcceleratedStartsRoadTakesTheShortestWayEvenBesideAnotherRoad)
{
    paint_terrain(Terrain::Hills, 25, 15, 25, 15); // so that the second city goes due east
    // This road offers a detour of six steps, down to row 21 and back up at the end; straight
    // along row 20 it is five.
    for (int x = 21; x <= 29; x += 2)
        set_tile_improvements(x, 21, TileFlag::Road, true);
    place_unit(UnitTypeId::Settlers, rival, 20, 20);

    apply_accelerated_start(1);

    ASSERT_NE(city_at(30, 20), none);
    for (int x = 22; x <= 28; x += 2)
        EXPECT_TRUE(tile_has(x, 20, TileFlag::Road)) << x;
}

TEST_F(NewWorld, AWorldWithoutLandFailsTheNewGame)
{
    paint_terrain(Terrain::Ocean, 0, 0, map_width, map_height);
    EXPECT_FALSE(init_new_world());
}

} // namespace
} // namespace qor
