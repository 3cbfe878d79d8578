/*
 * Drops 300 blasts on one square beside the seam, checking the certain effects after each blast
 * and the random ones by their totals. The city's size and the target's improvements are restored
 * before each blast, but the squares around are not, so pollution left on a spared one by an
 * earlier blast still counts at the end.
 */
#include "engine/combat/nuclear_blast.h"
#include "model/map/tiles.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

using NuclearBlast = test::RulesTest;

TEST_F(NuclearBlast, HalvesCitiesAndRuinsOnlyTheLandAroundIt)
{
    const int city = place_city(rival, 78, 0, 7);
    paint_terrain(Terrain::Ocean, 1, 1, 1, 1);
    set_tile_improvements(0, 2, airbase_flags, true);

    constexpr int blasts = 300;
    int polluted = 0;
    int farms_left = 0;
    for (int blast = 0; blast < blasts; ++blast) {
        cities[city].size = 7;
        tile_at(0, 0).improvements = farmland_flags | TileFlags{TileFlag::Road, TileFlag::Fortress};
        apply_nuclear_blast(0, 0);

        const TileFlags left = tile_improvements(0, 0);
        ASSERT_EQ(cities[city].size, 4);
        ASSERT_TRUE(left.has_all({TileFlag::Road, TileFlag::Irrigation}));
        ASSERT_FALSE(left.has(TileFlag::Fortress));
        ASSERT_EQ(tile_memory_at(0, 0, third), left);
        polluted += left.has(TileFlag::Pollution);
        farms_left += has_farmland(left);
    }
    // Over 300 draws the standard deviation of either count is below 9, so a margin of 30 exceeds
    // three of them.
    EXPECT_NEAR(polluted, blasts * 2 / 3, 30);
    EXPECT_NEAR(farms_left, blasts / 2, 30);
    EXPECT_TRUE(has_airbase(tile_improvements(0, 2)));
    for (const Point spared : {Point{78, 0}, Point{1, 1}, Point{4, 0}})
        EXPECT_FALSE(tile_has(spared.x, spared.y, TileFlag::Pollution));
}

} // namespace
} // namespace qor
