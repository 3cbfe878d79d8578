#include "engine/turn/world_events.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/units/stacks.h"
#include "support/rules/rules_test.h"

#include <gmock/gmock.h>

namespace qor {
namespace {

using testing::ElementsAre;

class WorldEvents : public test::RulesTest {
protected:
    static std::vector<int> unit_types_in_play()
    {
        std::vector<int> types;
        for (int unit = 0; unit < game.unit_count; ++unit)
            types.push_back(units[unit].type);
        return types;
    }
};

TEST_F(WorldEvents, PiratesNeedTheirSeasonAndASea)
{
    game.barbarian_level = 2;
    game.turn = 303;
    activate_barbarians(); // a world without ocean
    paint_terrain(Terrain::Ocean, 0, 10, 30, 20);
    for (const int turn : {95, 302}) {
        game.turn = turn;
        activate_barbarians();
    }
    EXPECT_EQ(game.unit_count, 0);

    game.turn = 303;
    activate_barbarians();
    using namespace UnitTypeId;
    ASSERT_THAT(unit_types_in_play(), ElementsAre(Diplomat, Bowmen, Bowmen, Bowmen, Galley));
    EXPECT_EQ(first_unit_in_stack(0), 4);
    EXPECT_EQ(units[1].orders, UnitOrder::Sentry);
    expect_invariants();
}

TEST_F(WorldEvents, RebelsRiseInTheWildsNearARichCity)
{
    game.barbarian_level = 1;
    game.turn = 200;
    place_city(human, 20, 20, 5);
    nations[human].treasury = 5000;
    teach(rival, {AdvanceId::BlackPowder});
    for (const auto [x, y] : all_squares())
        set_tile_seen(x, y, human, true);
    for (int tries = 0; tries < 5000 && game.unit_count == 0; ++tries)
        activate_barbarians();

    using namespace UnitTypeId;
    ASSERT_THAT(unit_types_in_play(), ElementsAre(Diplomat, Elephants, Elephants));
    EXPECT_GE(real_distance(20, 20, units[0].x, units[0].y), 5);
    EXPECT_TRUE(units[0].seen_by.has(human));
    EXPECT_TRUE(player.was_shown("BARBARIANS"));
    expect_invariants();
}

TEST_F(WorldEvents, SeventeenFoulTurnsFloodTheCoastAndDryTheInterior)
{
    paint_terrain(Terrain::Ocean, 0, 0, 19, 39);
    paint_terrain(Terrain::Forest, 20, 10, 20, 10);
    set_tile_improvements(20, 20, TileFlag::Irrigation, true);
    game.polluted_tiles = 9;
    for (int turn = 0; turn < 16; ++turn)
        update_warming_counter();
    EXPECT_EQ(player.times_shown("FEARWARMING"), 1);
    EXPECT_EQ(game.warming_count, 0);

    update_warming_counter();
    EXPECT_EQ(game.warming_count, 1);
    EXPECT_EQ(game.warming_meter, 0);
    EXPECT_EQ(tile_terrain(20, 10), Terrain::Jungle);
    EXPECT_EQ(tile_terrain(20, 20), Terrain::Swamp);
    EXPECT_FALSE(tile_has(20, 20, TileFlag::Irrigation));
    EXPECT_EQ(tile_terrain(40, 16), Terrain::Plains);
    EXPECT_EQ(tile_terrain(42, 16), Terrain::Grassland);
}

TEST_F(WorldEvents, RanksFollowStrengthAndTheLowerSlotWinsATie)
{
    game.turn = 9;
    game.human_mask.set(third);
    nations[rival].total_city_size = 10;
    nations[third].treasury = 80 * 32;
    rank_nations_by_power();
    EXPECT_THAT(game.nation_by_rank, ElementsAre(0, 0, 0, 0, 0, human, third, rival));
    EXPECT_EQ(game.top_human_rank, third);
    EXPECT_EQ(game.bottom_human_rank, human);
    EXPECT_EQ(power_history[2][rival], 10);
}

TEST_F(WorldEvents, RivalsTurnOnALeadingHumanUnlessDeterred)
{
    game.turn = 201;
    nations[human].total_city_size = 50;
    nations[human].city_count = nations[rival].city_count = nations[third].city_count = 5;
    treaty(rival, human).set(TreatyFlag::Grievance);
    rank_nations_by_power();
    EXPECT_TRUE(game.game_flags.has(GameFlag::GangUpOnHuman));
    EXPECT_TRUE(in_contact(rival, human));
    EXPECT_FALSE(in_contact(third, human));

    nations[human].units_alive[UnitTypeId::NuclearMissile] = 1;
    rank_nations_by_power();
    EXPECT_FALSE(game.game_flags.has(GameFlag::GangUpOnHuman));
}

TEST_F(WorldEvents, ThePalaceGrowsWithTheScore)
{
    game.difficulty = Difficulty::Easiest;
    EXPECT_THAT((std::array{palace_reward_threshold(1), palace_reward_threshold(2), palace_reward_threshold(3)}),
                ElementsAre(4, 11, 22));
    game.turn = 2;
    game.barbarian_level = 2;
    const int city = place_city(human, 10, 10, 12);
    check_palace_reward();
    EXPECT_EQ(nations[human].palace_progress, 0);

    set_city_improvement(city, ImprovementId::Palace, true);
    for (int turn = 0; turn < 3; ++turn)
        check_palace_reward();
    EXPECT_EQ(nations[human].palace_progress, 2);
}

} // namespace
} // namespace qor
