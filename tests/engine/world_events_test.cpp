/*
 * Checks the events that strike the world between turns: pirate landings, risings near rich
 * cities, global warming, the ranking of nations and the growth of the palace. Each test sets the
 * turn, the terrain, the treasuries and the known advances by hand, calls the engine function
 * directly and reads the result from the shared game tables. No turn is played, so the tests must
 * set up whatever the function reads. New units are added at the end of the unit table, and
 * several tests find a party by its place there.
 */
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
    // Types come in table order, so a comparison with ElementsAre also fixes the order in which a
    // party is created.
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
    // One condition is wrong at a time: first a landing turn without a sea, then a sea on two
    // turns when nobody lands. Only the last call has both.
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
    // By the party formula in the next test, 303 / (250 - 100) is 2 in whole numbers, plus 1 is 3,
    // plus 1 makes four land units. The ship is created last, at index 4, yet heads the stack.
    ASSERT_THAT(unit_types_in_play(), ElementsAre(Diplomat, Bowmen, Bowmen, Bowmen, Galley));
    EXPECT_EQ(first_unit_in_stack(0), 4);
    EXPECT_EQ(units[1].orders, UnitOrder::Sentry);
    expect_invariants();
}

TEST_F(WorldEvents, PiratesComeLaterOnEasierLevels)
{
    paint_terrain(Terrain::Ocean, 0, 10, 30, 20);
    struct Case {
        int level, difficulty, turn, units;
    };
    // Each turn is a landing turn of its level; the first comes at 15 + 3 * (3 - L), or (5 - D) * (30 + 3 * (3 - L)).
    // A party has clamp(turn / (250 - 50 L) + 1, 1, 5) + 1 land units, one more at level 3, and its ship.
    for (const Case c : {Case{3, 5, 7, 0},
                         {3, 5, 15, 3 + 1},
                         {2, 3, 63, 0},
                         {2, 3, 71, 2 + 1},
                         {1, 0, 175, 0},
                         {1, 0, 191, 2 + 1},
                         {1, 0, 399, 3 + 1}}) {
        game.barbarian_level = c.level;
        game.difficulty = c.difficulty;
        game.turn = c.turn;
        // Parties from earlier cases stay in play, so only the difference counts. At level 1 and
        // difficulty 0 the first landing may come from 5 * 36 = 180, so turn 175 brings nobody and
        // 191 does. On turn 399, 399 / 200 + 1 is 2, which gives three land units and a ship.
        const int before = game.unit_count;
        activate_barbarians();
        EXPECT_EQ(game.unit_count - before, c.units) << c.turn;
    }
    expect_invariants();
}

TEST_F(WorldEvents, PiratesArmThemselvesWithTheWorldsKnowledge)
{
    game.barbarian_level = 2;
    game.turn = 303;
    paint_terrain(Terrain::Ocean, 0, 10, 30, 20);
    // The ship is the last unit of a party and a fighting unit stands just before it, so the last
    // two entries show both choices.
    const auto land = [] {
        activate_barbarians();
        return std::pair<int, int>{units[game.unit_count - 2].type, units[game.unit_count - 1].type};
    };
    using namespace UnitTypeId;
    using namespace AdvanceId;
    // Knowledge only adds up from here on, so the rival has to learn iron before the human does
    // for its lack of effect to show.
    teach(rival, {Iron});
    EXPECT_EQ(land(), std::pair(Bowmen, Galley)); // iron in a computer nation's hands does not count
    teach(human, {Iron});
    EXPECT_EQ(land(), std::pair(Swordsmen, Galley));
    // Ships follow another rule than soldiers: a computer nation's advance is enough here.
    teach(rival, {OceanSailing});
    EXPECT_EQ(land(), std::pair(Swordsmen, Carrack));
    teach(rival, {GunFounding, Compass});
    const auto [mounted, ship] = land();
    // Which of the two riders lands depends on whether the column is odd or even, so the expected
    // type is worked out from the ship's own square.
    EXPECT_EQ(mounted, units[game.unit_count - 1].x % 2 != 0 ? Paladins : Knights);
    EXPECT_EQ(ship, Merchantman);
    teach(human, {FieldManoeuvres});
    EXPECT_EQ(land(), std::pair(Cuirassiers, Merchantman));
}

TEST_F(WorldEvents, RebelsRiseInTheWildsNearARichCity)
{
    game.barbarian_level = 1;
    game.turn = 200;
    place_city(human, 20, 20, 5);
    nations[human].treasury = 5000;
    teach(rival, {AdvanceId::BlackPowder});
    // With every square seen by the human, the rising is sure to be in view, as the seen_by and
    // message checks below require.
    for (const auto [x, y] : all_squares())
        set_tile_seen(x, y, human, true);
    // A call may raise nobody, so it is repeated until a band appears; the limit keeps a failure
    // from looping for ever.
    for (int tries = 0; tries < 5000 && game.unit_count == 0; ++tries)
        activate_barbarians();

    using namespace UnitTypeId;
    ASSERT_THAT(unit_types_in_play(), ElementsAre(Diplomat, Elephants, Elephants));
    EXPECT_GE(real_distance(20, 20, units[0].x, units[0].y), 5);
    EXPECT_TRUE(units[0].seen_by.has(human));
    EXPECT_TRUE(player.was_shown("BARBARIANS"));
    expect_invariants();
}

TEST_F(WorldEvents, RebelsTakeUpTheWeaponsOfTheirAge)
{
    game.barbarian_level = 1;
    game.turn = 200;
    // Set by hand because no ranking is run in this test.
    game.top_human_rank = human;
    place_city(human, 20, 20, 5); // too small for more than the two smallest of a band
    nations[human].treasury = 5000;
    // Raises one more band and returns the type of its fighters. A band here is three units, a
    // Diplomat and two fighters of one type, and it is found from the old unit count onward.
    const auto rise = [] {
        const int before = game.unit_count;
        for (int tries = 0; tries < 5000 && game.unit_count == before; ++tries)
            activate_barbarians();
        EXPECT_EQ(game.unit_count - before, 3);
        EXPECT_EQ(units[before].type, UnitTypeId::Diplomat);
        EXPECT_EQ(units[before + 1].type, units[before + 2].type);
        return units[before + 1].type;
    };
    using namespace AdvanceId;
    using namespace UnitTypeId;
    teach(rival, {Industry});
    EXPECT_EQ(rise(), Musketeers);
    // Each step keeps the advances of those before it, so every result shows the newer weapon
    // taking precedence over the older.
    teach(rival, {unit_types[Tanks].prereq});
    EXPECT_EQ(rise(), Riflemen);
    teach(rival, {IrregularWarfare});
    EXPECT_EQ(rise(), Partisans);
    nations[human].government = Government::Republic; // and the city has never changed hands
    EXPECT_EQ(rise(), Zealots);
    EXPECT_TRUE(units[game.unit_count - 1].flags.has(UnitFlag::Veteran));
    expect_invariants();
}

TEST_F(WorldEvents, SeventeenFoulTurnsFloodTheCoastAndDryTheInterior)
{
    paint_terrain(Terrain::Ocean, 0, 0, 19, 39);
    paint_terrain(Terrain::Forest, 20, 10, 20, 10);
    set_tile_improvements(20, 20, TileFlag::Irrigation, true);
    game.polluted_tiles = 9;
    // Sixteen turns bring the single warning but no change of climate. The seventeenth raises the
    // count and sets the meter back to zero.
    for (int turn = 0; turn < 16; ++turn)
        update_warming_counter();
    EXPECT_EQ(player.times_shown("FEARWARMING"), 1);
    EXPECT_EQ(game.warming_count, 0);

    update_warming_counter();
    EXPECT_EQ(game.warming_count, 1);
    EXPECT_EQ(game.warming_meter, 0);
    EXPECT_EQ(tile_terrain(20, 10), Terrain::Jungle);
    EXPECT_EQ(tile_terrain(20, 20), Terrain::Swamp);
    // A square turned to swamp must not keep its irrigation.
    EXPECT_FALSE(tile_has(20, 20, TileFlag::Irrigation));
    EXPECT_EQ(tile_terrain(40, 16), Terrain::Plains);
    EXPECT_EQ(tile_terrain(42, 16), Terrain::Grassland);
}

TEST_F(WorldEvents, RanksFollowStrengthAndTheLowerSlotWinsATie)
{
    game.turn = 9;
    game.human_mask.set(third);
    nations[rival].total_city_size = 10;
    // The treasury of 80 * 32 = 2560 is chosen to equal the rival's city size of 10. The list runs
    // from weakest to strongest, so the rival's place at the end shows that it wins the tie.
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
    // Only the rival holds a grievance, which is why it alone gains contact with the human while
    // the third nation does not.
    treaty(rival, human).set(TreatyFlag::Grievance);
    rank_nations_by_power();
    EXPECT_TRUE(game.game_flags.has(GameFlag::GangUpOnHuman));
    EXPECT_TRUE(in_contact(rival, human));
    EXPECT_FALSE(in_contact(third, human));

    // A single missile is deterrent enough: the same ranking, run again, clears the flag.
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
    // Without a Palace there is no progress, whatever the score.
    check_palace_reward();
    EXPECT_EQ(nations[human].palace_progress, 0);

    set_city_improvement(city, ImprovementId::Palace, true);
    // Going by the thresholds above, a progress of 2 fits a score of at least 11 but below 22, so
    // three calls do not bring a third reward.
    for (int turn = 0; turn < 3; ++turn)
        check_palace_reward();
    EXPECT_EQ(nations[human].palace_progress, 2);
}

} // namespace
} // namespace qor
