/*
 * Exercises the map model on small worlds: wrapping and distances, loops over squares, packed tile
 * fields, seeded specials and huts, and map blocks written to bytes and read back. The fixture
 * resets the shared process state, sets the size and then allocates, and the tests alter that
 * global world directly. Width counts two for each tile of a row, so 80 by 10 gives 400 tiles, and
 * x + y is even on every square.
 */
#include "base/resettable.h"
#include "model/map/bodies.h"
#include "model/map/map_block.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "support/files/temp_folder.h"

#include <gmock/gmock.h>

#include <set>

namespace qor {
namespace {

using testing::ElementsAre;

/// A round ocean world of 40 x 10 tiles that nobody has visited.
class Map : public testing::Test {
protected:
    Map()
    {
        reset_process_state();
        world_map.width = 80;
        world_map.height = 10;
        allocate_map();
        // Occupant 0 counts as somebody, so an empty tile has to be marked with -1.
        for (const auto [x, y] : all_squares())
            set_tile_occupant(x, y, -1);
    }
    ~Map() override { reset_process_state(); }

    static std::vector<int> indices(NearSquares squares)
    {
        std::vector<int> found;
        for (const NearSquare square : squares)
            found.push_back(square.index);
        return found;
    }

    static Bytes block(MapForm form)
    {
        ByteWriter writer;
        write_map_block(writer, form);
        return writer.bytes();
    }

    static bool read(ByteSpan bytes, MapForm form)
    {
        ByteReader reader(bytes);
        return read_map_block(reader, form);
    }
};

TEST_F(Map, DistancesGoTheShortWayRound)
{
    EXPECT_EQ(wrap_x(-2), 78);
    // A single width is taken off: 160 becomes 80, not 0.
    EXPECT_EQ(wrap_x(160), 80);
    EXPECT_EQ(wrap_quarter_x(20), 0);
    EXPECT_EQ(x_distance(2, 78), 4);
    EXPECT_EQ(half_x_distance(2, 79), 2);
    EXPECT_EQ(step_distance(1, 1, 78, 4), 3);
    // Four columns along one row are 2 steps on both diagonal axes, and 3 is the larger count plus
    // half the smaller. In the same way an offset of (0, 6) is 3 and 3, which gives 4.
    EXPECT_EQ(real_distance(2, 0, 78, 0), 3);
    EXPECT_EQ(real_distance_of_offset(2, -2), 2);
    EXPECT_EQ(real_distance_of_offset(0, 6), 4);
    EXPECT_TRUE(directions_adjacent(7, 0));
    EXPECT_FALSE(directions_adjacent(3, 3));

    // The functions consult the flag when called, so the world turns flat without a new
    // allocation.
    game.rule_flags.set(RuleFlag::FlatWorld);
    EXPECT_EQ(wrap_x(-2), -2);
    EXPECT_EQ(x_distance(2, 78), 76);
}

TEST_F(Map, LoopsWrapAndSkipWhatIsOffTheMap)
{
    EXPECT_THAT(indices(neighbours(0, 0)), ElementsAre(1, 2, 3, 4, 5));
    std::set<int> tiles;
    for (const NearSquare square : radius_squares(0, 4, 0, 25))
        tiles.insert(tile_index(square.x, square.y));
    // Distinct indices show that no tile comes up twice where the radius crosses the seam.
    EXPECT_EQ(tiles.size(), 25U);

    game.rule_flags.set(RuleFlag::FlatWorld);
    EXPECT_THAT(indices(city_radius(0, 0)), ElementsAre(1, 2, 3, 9, 14, 15, 20));
    EXPECT_THAT(indices(edge_neighbours(79, 9)), ElementsAre(3));

    int next = 0;
    for (const auto [x, y] : all_squares()) {
        EXPECT_EQ((x + y) % 2, 0);
        EXPECT_EQ(tile_index(x, y), next++);
    }
    EXPECT_EQ(next, 400);
}

TEST_F(Map, FieldsShareTheirBytesAsStored)
{
    set_tile_river(3, 1, true);
    set_special_suppressed(3, 1, true);
    set_tile_terrain(3, 1, Terrain::Hills);
    set_tile_improvements(3, 1, airbase_flags, true);
    // False means that the lock was obtained. Player 2 is then refused with true, and unlocking as
    // player 2 leaves the lock of player 6 in place.
    EXPECT_FALSE(lock_tile(3, 1, 6));
    EXPECT_TRUE(lock_tile(3, 1, 2));
    unlock_tile(3, 1, 2);
    set_tile_territory(3, 1, 5);
    set_tile_body(3, 1, 9);
    set_tile_seen(3, 1, 7, true);
    set_tile_seen(3, 1, -1, true);
    set_tile_occupant(3, 1, 3);
    set_tile_site_value(3, 1, 0x1C);

    ByteWriter writer;
    writer(world_map.tiles[41]);
    // 0xC4 packs river, suppressed special and terrain; 0xB6 is territory 5 in the top three bits
    // above the lock of player 6; 0x3C is occupant 3 above site value 0xC. Marking the tile as
    // seen by -1 adds nothing to the 0x80 of player 7.
    EXPECT_THAT(writer.bytes(), ElementsAre(0xC4, 0x42, 0xB6, 9, 0x80, 0x3C));
    EXPECT_EQ(airbase_occupant_at(3, 1), 3);
    EXPECT_EQ(city_or_unit_owner_at(3, 1), -1);
    unlock_tile(3, 1, 6);
    EXPECT_EQ(tile_lock_owner(3, 1), -1);
    set_tile_occupant(3, 1, 9);
    // Occupant 9 is stored as 0xF, nobody, and the site value beside it survives.
    EXPECT_EQ(tile_at(3, 1).occupant_and_site, 0xFC);
}

TEST_F(Map, TerritoryOutranksASiteAndMayBeAtPeace)
{
    set_tile_terrain(2, 2, Terrain::Plains);
    EXPECT_EQ(city_site_rating(2, 2), 0);
    set_tile_site_value(2, 2, 3);
    EXPECT_EQ(city_site_rating(2, 2), 8);
    set_tile_territory(2, 2, 5);
    // Once the tile has an owner, the rating is the owner's number and the site value no longer
    // shows.
    EXPECT_EQ(city_site_rating(2, 2), 5);

    EXPECT_EQ(peace_territory_owner_at(2, 2, 1), -1);
    treaty(1, 5).set(TreatyFlag::Peace);
    EXPECT_EQ(peace_territory_owner_at(2, 2, 1), 5);
    // An alliance lifts the restriction that peace alone imposes.
    treaty(1, 5).set(TreatyFlag::Alliance);
    EXPECT_EQ(peace_territory_owner_at(2, 2, 1), -1);
}

TEST_F(Map, SpecialsAndHutsFollowTheSeed)
{
    choose_map_seed(0x8000);
    ASSERT_EQ(world_map.seed, 1);

    // (1, 1) is u = 1, v = 0 in the block that draws 1; (0, 8) is u = 4, v = -4 in the block that draws -1.
    EXPECT_EQ(special_resource_at(1, 1), 1);
    EXPECT_EQ(special_resource_at(0, 8), 0);
    // (6, 8) is u = 7, v = -1: the last place of that second block, with equal low bits.
    EXPECT_EQ(special_resource_at(6, 8), 2);
    EXPECT_EQ(special_resource_at(-1, 1), 0);
    set_special_suppressed(6, 8, true);
    set_tile_terrain(1, 1, Terrain::Grassland);
    EXPECT_EQ(special_resource_at(6, 8) + special_resource_at(1, 1), 0);

    // The second block's hut is at place -1 + 8: u = 7, v = -3.
    choose_map_seed(1);
    // Row 10 does not exist on the 10-row map, so the world is made taller and allocated again,
    // which means that its occupant must be cleared again too.
    world_map.height = 12;
    allocate_map();
    set_tile_occupant(4, 10, -1);
    EXPECT_FALSE(hut_at(4, 10));
    set_tile_terrain(4, 10, Terrain::Forest);
    EXPECT_TRUE(hut_at(4, 10));
    world_map.seed = 17;
    EXPECT_FALSE(hut_at(4, 10));
    world_map.seed = 1;
    set_tile_occupant(4, 10, 0);
    EXPECT_FALSE(hut_at(4, 10));
}

TEST_F(Map, PollutionIsCountedOnceAndKnownToAll)
{
    pollute_tile(4, 4);
    pollute_tile(4, 4);
    EXPECT_EQ(game.polluted_tiles, 1);
    EXPECT_EQ(tile_memory_at(4, 4, 1), TileFlag::Pollution);
    EXPECT_EQ(tile_memory_at(4, 4, 7), TileFlag::Pollution);
}

TEST_F(Map, OnlyNumberedContinentsCountAsTouching)
{
    for (const int land : {0, 1, 62, 63})
        set_bodies_touch(land, 9);
    // Water 9 is bit 1 of byte 1, hence the value 2. Lands 0 and 63 are left out of the count,
    // which leaves 1 and 62.
    EXPECT_EQ(map_bodies[1].touching_water[1], 2);
    EXPECT_EQ(count_touching_bodies(9), 2);
}

TEST_F(Map, ASavedBlockComesBackTheSame)
{
    world_map.seed = 0x1234;
    pollute_tile(2, 0);
    const Bytes saved = block(MapForm::SavedGame);
    // A header of 14 bytes is followed by seven planes of one memory byte per tile and then by 6
    // bytes per tile. Byte 15 is tile 1 in the first plane, which shows the pollution at (2, 0).
    ASSERT_EQ(saved.size(), 14U + 13 * 400);
    EXPECT_THAT(std::vector(saved.begin(), saved.begin() + 16),
                ElementsAre(80, 0, 10, 0, 0x90, 1, 0, 0, 0x34, 0x12, 20, 0, 3, 0, 0, 0x80));

    Bytes wrong_count = saved;
    // The stored count becomes 257 instead of 400. Reading still succeeds and writes back 400, so
    // the count follows from width and height.
    wrong_count[4] = 1;
    free_map();
    start_x[3] = 8;
    ASSERT_TRUE(read(wrong_count, MapForm::SavedGame));
    EXPECT_EQ(block(MapForm::SavedGame), saved);
    // A saved game carries no starting places, so a leftover one must be cleared.
    EXPECT_EQ(start_x[3], -1);
}

TEST_F(Map, ABadBlockChangesNothing)
{
    const Bytes good = block(MapForm::SavedGame);
    const std::size_t tiles = 14 + 7 * 400;
    // In order: width 0, odd, with its top bit set and far too large; height 1 and far too large;
    // terrain 11; and body 64.
    const std::pair<std::size_t, std::uint8_t> damage[] = {{0, 0}, {0, 79},   {1, 0x80},   {1, 0x7F},
                                                           {2, 1}, {3, 0x7F}, {tiles, 11}, {tiles + 3, 64}};
    // The swamp is set after the good block was taken, so even a partly applied read would show up
    // in the final comparison.
    set_tile_terrain(0, 0, Terrain::Swamp);
    const Bytes before = block(MapForm::SavedGame);
    for (const auto& [offset, value] : damage) {
        Bytes bad = good;
        bad[offset] = value;
        EXPECT_FALSE(read(bad, MapForm::SavedGame)) << offset;
    }
    for (const std::size_t length : {std::size_t{0}, std::size_t{13}, tiles, good.size() - 1})
        EXPECT_FALSE(read(ByteSpan(good).first(length), MapForm::SavedGame)) << length;
    EXPECT_EQ(block(MapForm::SavedGame), before);
    // 254 x 86 / 2 is 10922 tiles, which is accepted; 2 x 10923 / 2 is one more and is refused.
    EXPECT_TRUE(is_valid_map_size(254, 86));
    EXPECT_FALSE(is_valid_map_size(2, 10923));
}

TEST_F(Map, APremadeWorldBringsItsStartsAndItsFlatness)
{
    world_map.flat = 1;
    start_x[20] = 6;
    start_y[20] = 4;
    // Body 200 is accepted here, although a saved game is refused for body 64.
    set_tile_body(0, 0, 200);
    const test::TempFolder folder;
    const Bytes bytes = block(MapForm::Premade);
    // The 84 bytes between header and tiles hold 21 starting places as pairs of two-byte
    // coordinates, so index 20 is the last.
    EXPECT_EQ(bytes.size(), 14U + 84 + 6 * 400);
    folder.write("isles.mp", text_of(bytes));

    reset_process_state();
    EXPECT_FALSE(read_premade_world(folder.path("NOWHERE.MP")));
    // The file was written in lower case, so the name is matched without regard to case.
    ASSERT_TRUE(read_premade_world(folder.path("ISLES.MP")));
    EXPECT_TRUE(is_flat_world());
    EXPECT_EQ((Point{start_x[20], start_y[20]}), (Point{6, 4}));
}

TEST_F(Map, APremadeWorldLongerThanTheLargestMapIsRefusedUnread)
{
    // With two rows, the tile count equals the width, which gives exactly the largest map.
    world_map.width = max_tile_count;
    world_map.height = 2;
    allocate_map();
    const test::TempFolder folder;
    const std::string largest(text_of(block(MapForm::Premade)));
    ASSERT_EQ(largest.size(), max_premade_world_size);
    const std::string edge = folder.write("EDGE.MP", largest);
    const std::string over = folder.write("OVER.MP", largest + '\0');

    reset_process_state();
    EXPECT_FALSE(read_premade_world(over));
    // The refusal has to come before anything is allocated.
    EXPECT_FALSE(world_map.allocated);
    ASSERT_TRUE(read_premade_world(edge));
    EXPECT_EQ(world_map.tile_count, max_tile_count);
}

} // namespace
} // namespace qor
