/*
 * Covers the ways a route is found: the flood that measures path lengths, the choice of a unit's
 * next step, the coarse route between blocks and the test for a road between two cities. Journeys
 * are set up by writing the order and its goal into a unit, after which next_goto_direction is
 * asked for one step. The search also reads shared settings in path_search, which some tests set
 * directly.
 */
#include "base/scoped_value.h"
#include "engine/movement/path_finding.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

class PathFindingTest : public test::RulesTest {
protected:
    // The expected lengths rest on this value: a step over open ground costs 12, a step by road a
    // third of that, 4, and one by railroad 1.
    PathFindingTest() { cosmic.road_multiplier = 3; }

    static int traveller(int owner, Point from, Point to, int type = UnitTypeId::Militia)
    {
        const int unit = place_unit(type, owner, from.x, from.y);
        units[unit].orders = UnitOrder::GoTo;
        units[unit].goto_x = wrap_i16(to.x);
        units[unit].goto_y = wrap_i16(to.y);
        return unit;
    }

    // Steps by two because a row holds every second x; first_x must be even on an even row and odd
    // on an odd one.
    static void lay(TileFlags way, int first_x, int last_x, int y)
    {
        for (int x = first_x; x <= last_x; x += 2)
            set_tile_improvements(x, y, way, true);
    }
};

TEST_F(PathFindingTest, LengthsFollowTheWaysOnTheGround)
{
    lay(TileFlag::Road, 10, 16, 12);
    lay({TileFlag::Road, TileFlag::Railroad}, 10, 16, 20);
    EXPECT_EQ(path_length(10, 4, 16, 4, false, 999), 1 + 3 * 12);
    EXPECT_EQ(path_length(12, 4, 16, 4, false, 999), 1 + 2 * 12) << "the same goal reuses the flood";
    EXPECT_EQ(path_length(10, 12, 16, 12, false, 999), 1 + 3 * 4);
    EXPECT_EQ(path_length(10, 20, 16, 20, false, 999), 1 + 3);
    EXPECT_EQ(path_length(78, 30, 2, 30, false, 999), 1 + 2 * 12) << "across the seam";
    EXPECT_EQ(path_length(0, 0, 20, 26, false, 999), -1) << "23 steps";

    // With flat costs each step counts 1. Three steps give 1 + 3 = 4, inside the limit of 5, while
    // four steps give 5, which reaches the limit and counts as no path. The old setting returns at
    // the end of the scope.
    const ScopedValue count_steps(path_search.flat_cost, true);
    EXPECT_EQ(path_length(40, 10, 46, 10, false, 5), 4);
    EXPECT_EQ(path_length(40, 20, 48, 20, false, 5), -1);
}

TEST_F(PathFindingTest, AJourneyGoesRoundWaterAndForeigners)
{
    // The water reaches from the top row down to row 11, so the way round leads through row 12.
    // South goes straight there; south-east would enter the water at (13, 11).
    paint_terrain(Terrain::Ocean, 13, 0, 15, 11);
    EXPECT_EQ(next_goto_direction(traveller(human, {12, 10}, {18, 10})), Direction::South);

    place_unit(UnitTypeId::Militia, rival, 42, 20);
    path_search.owner_filter = human;
    // The detours above and below the foreign unit both take four steps, and the northern one is
    // expected.
    EXPECT_EQ(next_goto_direction(traveller(human, {40, 20}, {46, 20})), Direction::NorthEast);
}

TEST_F(PathFindingTest, AStrandedUnitGivesUp)
{
    paint_terrain(Terrain::Ocean, 0, 0, 30, 30);
    set_tile_terrain(10, 10, Terrain::Plains);
    const int unit = traveller(rival, {10, 10}, {40, 10});
    EXPECT_EQ(next_goto_direction(unit), Direction::None);
    // Giving up has to clear the order and also use up movement, not merely return no direction.
    EXPECT_EQ(units[unit].orders, UnitOrder::None);
    EXPECT_NE(units[unit].moves_spent, 0);
}

TEST_F(PathFindingTest, AircraftStepGreedilyAndGoRoundAirbases)
{
    // Twenty half-tiles east. Score (4 D + K + |B| + |C|) x 4 with K = 12: east leaves (18, 0), D 26, score 536;
    // north-east and south-east leave (19, 1), D 28, score 576; the first of the two wins.
    const int bomber = traveller(rival, {10, 10}, {30, 10}, UnitTypeId::Bomber);
    EXPECT_EQ(next_goto_direction(bomber), Direction::East);
    set_tile_improvements(12, 10, airbase_flags, true);
    set_tile_occupant(12, 10, rival);
    EXPECT_EQ(next_goto_direction(bomber), Direction::NorthEast);
}

TEST_F(PathFindingTest, TheCoarseRouteGivesTheNextBlockOrTheTarget)
{
    std::fill(world_map.planes[0].begin(), world_map.planes[0].end(), 0b0100'0100); // east and west
    ASSERT_TRUE(coarse_route(5, 5, 33, 5));
    EXPECT_EQ((Point{path_search.goal_x, path_search.goal_y}), (Point{9, 5}));
    ASSERT_TRUE(coarse_route(4, 4, 6, 6));
    EXPECT_EQ((Point{path_search.goal_x, path_search.goal_y}), (Point{6, 6}));
    // The links lead only east and west, so a target sixteen rows further down cannot be reached.
    // The short route before this one needs no link, since its goal is the target itself.
    EXPECT_FALSE(coarse_route(5, 5, 33, 21));
}

TEST_F(PathFindingTest, RoadLinksNeedAnUnbrokenUnblockedWay)
{
    place_city(human, 10, 10);
    place_city(rival, 18, 10);
    EXPECT_EQ(road_connection(human, 10, 10, 18, 10), RoadLink::None);
    // Fills just the three squares between the cities; the city squares at both ends count as part
    // of the way without being laid.
    lay(TileFlag::Road, 12, 16, 10);
    EXPECT_EQ(road_connection(human, 10, 10, 18, 10), RoadLink::Road);
    lay(TileFlag::Railroad, 12, 16, 10);
    EXPECT_EQ(road_connection(human, 10, 10, 18, 10), RoadLink::Railroad);
    place_unit(UnitTypeId::Militia, third, 14, 10);
    EXPECT_EQ(road_connection(human, 10, 10, 18, 10), RoadLink::None);
}

} // namespace
} // namespace qor
