/*
 * Checks single steps of a unit: their cost, the reasons they are refused, and what happens on
 * arrival. Each test lays out a few squares, sends a unit through move_unit_interactive and then
 * reads its position, spent points and messages. The result of that call does not always say
 * whether the unit changed squares, so tests check the square separately. Where chance decides,
 * the tests seed the generator, repeat the step many times and compare the share of outcomes with
 * the expected odds.
 */
#include "base/random.h"
#include "engine/movement/huts.h"
#include "engine/movement/move_step.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/treaties.h"
#include "model/units/unit_queries.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

class MovementTest : public test::RulesTest {
protected:
    // Reads the unit table at the moment of the call, so the index must still belong to a living
    // unit.
    static Point square_of(int unit) { return {units[unit].x, units[unit].y}; }
    static bool go_east(int unit) { return move_unit_interactive(unit, Direction::East); }
};

TEST_F(MovementTest, StepsCostByWayAndTerrain)
{
    const int unit = place_unit(UnitTypeId::Riders, human, 10, 10);
    const auto cost_of = [&](int direction) {
        // Clearing the spent points gives each step a full allowance, so the result is the cost of
        // that step alone.
        units[unit].moves_spent = 0;
        EXPECT_TRUE(move_unit_interactive(unit, direction));
        return units[unit].moves_spent;
    };
    for (const int x : {10, 12})
        set_tile_improvements(x, 10, {TileFlag::Road, TileFlag::Railroad}, true);
    // Column 14 has a road but no rails, so the step from 12 falls back to the road cost of 1:
    // both ends need the better way.
    set_tile_improvements(14, 10, TileFlag::Road, true);
    for (const Point river : {Point{14, 10}, Point{15, 11}, Point{17, 11}})
        set_tile_river(river.x, river.y, true);
    set_tile_terrain(19, 11, Terrain::Mountains);
    EXPECT_EQ(cost_of(Direction::East), 0);
    EXPECT_EQ(cost_of(Direction::East), 1);
    EXPECT_EQ(cost_of(Direction::SouthEast), 1);
    // Both squares have a river, but neighbours to the east or west touch only at a corner. The
    // step therefore costs a full move, unlike the diagonal one before it.
    EXPECT_EQ(cost_of(Direction::East), cosmic.road_multiplier) << "rivers do not run through corners";
    EXPECT_EQ(cost_of(Direction::East), 3 * cosmic.road_multiplier);
    expect_invariants();
}

TEST_F(MovementTest, AUnitThatHasMovedEntersHardGroundWithTheChanceOfItsPointsLeft)
{
    set_tile_terrain(12, 10, Terrain::Hills);
    // Entering hills costs two full moves. With a multiplier of 3 that is 6 points, so 1, 2 or 4
    // points left should succeed in about 17, 33 and 67 of 100 tries.
    const int cost = 2 * cosmic.road_multiplier;
    constexpr int trials = 2000;
    qor::srand(7);
    for (const int left : {1, 2, 4}) {
        int entered = 0;
        for (int trial = 0; trial < trials; ++trial) {
            const int unit = place_unit(UnitTypeId::Riders, human, 10, 10);
            // The allowance has to exceed the points left, or the unit would not count as having
            // moved already.
            ASSERT_GT(move_allowance(unit), left);
            units[unit].moves_spent = wrap_u8(move_allowance(unit) - left);
            EXPECT_TRUE(go_east(unit)) << "a failed try still counts as a step";
            if (square_of(unit) == Point{12, 10})
                ++entered;
            else
                EXPECT_EQ(moves_left(unit), 0);
            delete_unit(unit);
        }
        // The spread of a share over 2000 tries is at most about 0.011, so the tolerance is
        // roughly three times that.
        EXPECT_NEAR(static_cast<double>(entered) / trials, static_cast<double>(left) / cost, 0.035) << left;
    }
}

TEST_F(MovementTest, TheEdgeAndZonesOfControlRefuseAStep)
{
    const int unit = place_unit(UnitTypeId::Militia, human, 10, 0);
    units[unit].orders = UnitOrder::GoTo;
    EXPECT_FALSE(move_unit_interactive(unit, Direction::North));
    EXPECT_TRUE(player.was_shown("NOTONMAP"));
    // A step off the map also cancels the standing order, so the unit does not keep running into
    // the edge.
    EXPECT_EQ(units[unit].orders, UnitOrder::None);

    // This square touches both the start and the goal, so the step would lead from one square
    // under rival control to another. A friendly unit on the goal lifts the ban.
    place_unit(UnitTypeId::Militia, rival, 11, 1);
    EXPECT_FALSE(go_east(unit));
    place_unit(UnitTypeId::Militia, human, 12, 0);
    EXPECT_TRUE(go_east(unit));
}

TEST_F(MovementTest, AnAlliedCityRepairsWithoutLettingIn)
{
    place_city(rival, 12, 10);
    set_treaty_flags(human, rival, TreatyFlag::Alliance);
    const int unit = place_unit(UnitTypeId::Militia, human, 10, 10);
    units[unit].damage = 5;
    // The step is refused, yet it has an effect: the unit stays outside the city and one point of
    // damage is repaired.
    EXPECT_FALSE(go_east(unit));
    EXPECT_EQ(square_of(unit), (Point{10, 10}));
    EXPECT_EQ(units[unit].damage, 4);
    EXPECT_TRUE(player.was_shown("ALLIEDREPAIR"));
}

TEST_F(MovementTest, BarracksDoubleTheRepairButNeverPastFullHealth)
{
    const int city = place_city(rival, 12, 10);
    set_treaty_flags(human, rival, TreatyFlag::Alliance);
    struct Case {
        bool barracks;
        int damage;
        int repaired;
    };
    // A tenth of full health, a fifth with barracks; militia have 10 hit points.
    for (const Case c : {Case{false, 5, 4}, Case{true, 5, 3}, Case{true, 1, 0}, Case{false, 0, 0}}) {
        set_city_improvement(city, ImprovementId::Barracks, c.barracks);
        const int unit = place_unit(UnitTypeId::Militia, human, 10, 10);
        ASSERT_EQ(full_hit_points(unit), 10);
        units[unit].damage = wrap_u8(c.damage);
        EXPECT_FALSE(go_east(unit));
        EXPECT_EQ(units[unit].damage, c.repaired) << c.barracks << ' ' << c.damage;
        // Trying the city costs the rest of the turn, even for the unit that had nothing to
        // repair.
        EXPECT_EQ(moves_left(unit), 0);
        delete_unit(unit);
    }
}

TEST_F(MovementTest, ADiplomatNearOurCityIsSentToItsLargest)
{
    place_city(human, 8, 10);
    place_city(rival, 40, 10, 2);
    place_city(rival, 50, 10, 5);
    set_treaty_flags(human, rival, {TreatyFlag::Contact, TreatyFlag::Peace});
    const int guard = place_unit(UnitTypeId::Militia, human, 10, 10);
    const int diplomat = place_unit(UnitTypeId::Diplomat, rival, 12, 10);
    // The guard does not move; its step against the diplomat sends that unit off to the city of
    // size 5, passing over the nearer one of size 2.
    EXPECT_FALSE(go_east(guard));
    EXPECT_EQ(square_of(diplomat), (Point{50, 10}));
    EXPECT_TRUE(player.was_shown("UPYOURS"));
    expect_invariants();
}

TEST_F(MovementTest, AnExpelledDiplomatGoesToTheLargestCityWithThePalaceWorthFiftyCitizens)
{
    place_city(human, 8, 10);
    const int big = place_city(rival, 40, 10, 5);
    const int capital = place_city(rival, 50, 10, 2);
    set_city_improvement(capital, ImprovementId::Palace, true);
    set_treaty_flags(human, rival, {TreatyFlag::Contact, TreatyFlag::Peace});
    const int guard = place_unit(UnitTypeId::Militia, human, 10, 10);
    // The capital counts as 2 + 50 = 52. A rival city of size 51 still loses to it; at 52 they are
    // equal, and the big city wins because it comes first in the table.
    for (const auto& [size, refuge] : {std::pair{5, capital}, std::pair{51, capital}, std::pair{52, big}}) {
        cities[big].size = wrap_u8(size); // the first city wins a tie
        const int diplomat = place_unit(UnitTypeId::Diplomat, rival, 12, 10);
        EXPECT_FALSE(go_east(guard));
        EXPECT_EQ(square_of(diplomat), (Point{cities[refuge].x, cities[refuge].y})) << size;
        delete_unit(diplomat);
    }
}

TEST_F(MovementTest, APassengerBoardsSailsAndLands)
{
    paint_terrain(Terrain::Ocean, 12, 0, 14, 39);
    const int soldier = place_unit(UnitTypeId::Militia, human, 10, 10);
    // Without a ship on the water square a land unit cannot enter it; the same step works once the
    // carrack is there.
    EXPECT_FALSE(go_east(soldier));
    const int ship = place_unit(UnitTypeId::Carrack, human, 12, 10);
    ASSERT_TRUE(go_east(soldier));
    // Boarding hands control to the ship, so that the player can sail on at once.
    EXPECT_EQ(game.active_unit, ship);
    ASSERT_TRUE(go_east(ship));
    EXPECT_FALSE(go_east(ship));
    EXPECT_TRUE(player.was_shown("NOLANDFALL"));

    // The soldier spent its points on boarding, which is why the first try to land was refused.
    // With points again the landing is offered, and the soldier goes ashore while the ship stays
    // on the water, although the call returns true for the ship.
    units[soldier].moves_spent = 0;
    player.answer("LANDFALL", 1);
    EXPECT_TRUE(go_east(ship));
    EXPECT_EQ(square_of(soldier), (Point{16, 10}));
    EXPECT_EQ(square_of(ship), (Point{14, 10}));
    expect_invariants();
}

TEST_F(MovementTest, AircraftAndCoastalShipsAreLostFarFromSafety)
{
    place_city(human, 60, 10);
    // A range of 2 lets the bomber stay out for one turn and brings it down on the second. Staying
    // in place goes through the same checks as a step.
    unit_types[UnitTypeId::Bomber].range = 2;
    const int bomber = place_unit(UnitTypeId::Bomber, human, 10, 10);
    EXPECT_TRUE(move_unit_interactive(bomber, stay_in_place));
    EXPECT_FALSE(move_unit_interactive(bomber, stay_in_place));
    EXPECT_TRUE(player.was_shown("FUEL"));

    paint_terrain(Terrain::Ocean, 20, 0, 40, 39);
    // At odds of 1 a coastal ship out of reach of land is lost each time, so no seed is needed.
    // The galley at column 20 lies beside the shore and survives; the one at 30 does not.
    cosmic.ship_loss_odds = 1;
    const int galley = place_unit(UnitTypeId::Galley, human, 20, 10);
    EXPECT_TRUE(move_unit_interactive(galley, stay_in_place));
    EXPECT_FALSE(move_unit_interactive(place_unit(UnitTypeId::Galley, human, 30, 10), stay_in_place));
    EXPECT_EQ(game.unit_count, 1);
}

TEST_F(MovementTest, SeafaringAdvancesMakeCoastalShipsSafer)
{
    paint_terrain(Terrain::Ocean, 20, 0, 40, 39);
    struct Case {
        int odds;
        int learnt; ///< before this case, and kept for the later ones
        double lost;
    };
    // Seamanship doubles the odds and then raises them to at least 2: from 0 that gives 2, and
    // from 2 it gives 4. Ocean sailing doubles the 4 again to 8, so one ship in eight is lost.
    const Case cases[] = {
        {0, none, 1},                          // below 2: every time
        {2, none, 1.0 / 2},                    //
        {0, AdvanceId::Seamanship, 1.0 / 2},   // at least 2
        {2, none, 1.0 / 4},                    // twice the odds
        {2, AdvanceId::OceanSailing, 1.0 / 8}, // twice again
    };
    constexpr int trials = 2000;
    qor::srand(3);
    for (const Case& c : cases) {
        cosmic.ship_loss_odds = wrap_u8(c.odds);
        if (c.learnt != none)
            teach(human, {c.learnt});
        int lost = 0;
        for (int trial = 0; trial < trials; ++trial) {
            const int galley = place_unit(UnitTypeId::Galley, human, 30, 10);
            if (!move_unit_interactive(galley, stay_in_place))
                ++lost;
            else
                delete_unit(galley);
            // A lost galley has already been removed by the engine and a surviving one by the
            // test, so each trial starts with an empty table.
            ASSERT_EQ(game.unit_count, 0);
        }
        EXPECT_NEAR(static_cast<double>(lost) / trials, c.lost, 0.03) << c.odds << ' ' << c.learnt;
    }
}

TEST_F(MovementTest, AFirstLandingIsReportedUnlessTheyAreAtPeaceWithUs)
{
    paint_terrain(Terrain::Ocean, 0, 0, 10, 39);
    place_city(human, 14, 10);
    set_treaty_flags(third, human, TreatyFlag::Peace);
    // The nation at peace goes first because the message count runs on: it must still be 0 after
    // that landing and 1 after the rival's.
    for (const int nation : {third, rival}) {
        const int y = nation == third ? 8 : 14;
        place_unit(UnitTypeId::Carrack, nation, 10, y);
        const int unit = place_unit(UnitTypeId::Militia, nation, 10, y);
        units[unit].seen_by.set(human);
        EXPECT_TRUE(go_east(unit));
        EXPECT_EQ(player.times_shown("LANDING"), nation == rival ? 1 : 0);
    }
}

TEST_F(MovementTest, AComputerRaiderDoesNotEndItsMoveBesideItsTarget)
{
    struct Case {
        UnitOrder orders;
        int target_x;
        int spent_before; ///< in thirds of a move
        bool steps;
    };
    ASSERT_EQ(cosmic.road_multiplier, 3);
    const Case cases[] = {
        {UnitOrder::GoTo, 14, 3, false}, // one step short of the target, with no points left
        {UnitOrder::GoTo, 16, 3, true},  // farther on, nobody to see it
        {UnitOrder::None, 14, 3, true},
        {UnitOrder::GoTo, 14, 0, true}, // it has not moved before this step
    };
    for (const Case& c : cases) {
        const int raider = place_unit(UnitTypeId::Paladins, rival, 10, 10);
        // The attack has to be more than twice the defence, which is what makes this unit a raider
        // for the rule under test.
        ASSERT_GT(unit_types[UnitTypeId::Paladins].attack, 2 * unit_types[UnitTypeId::Paladins].defence);
        units[raider].orders = c.orders;
        units[raider].goto_x = wrap_i16(c.target_x);
        units[raider].goto_y = 10;
        units[raider].moves_spent = wrap_u8(c.spent_before);
        EXPECT_EQ(go_east(raider), c.steps) << c.target_x << ' ' << c.spent_before;
        EXPECT_EQ(square_of(raider).x, c.steps ? 12 : 10);
        // The refused step is charged like one that was made, 3 points for one full move, so the
        // raider cannot simply try again for nothing.
        EXPECT_EQ(units[raider].moves_spent, c.spent_before + 3) << "the points stay spent";
        delete_unit(raider);
    }
}

TEST_F(MovementTest, AHutWithNothingElseToGiveGivesGold)
{
    // A poor site, too many homeless settlers and nothing to research.
    place_city(rival, 60, 30);
    nations[rival].body_cities.fill(0);
    // An advance that does not exist and can never be reached leaves the hut no knowledge to hand
    // out.
    for (Advance& advance : advances) {
        advance.prereq1 = AdvanceId::Never;
        advance.exists = false;
    }
    enter_hut(place_unit(UnitTypeId::Settlers, rival, 10, 10));
    EXPECT_GE(nations[rival].treasury, 25);
    // The settlers are still the only unit, so the hut brought neither help nor enemies along with
    // the gold.
    EXPECT_EQ(game.unit_count, 1);
}

TEST_F(MovementTest, ACaravanHelpsAWonderAtHomeOrPassesThrough)
{
    const int city = place_city(human, 12, 10);
    EXPECT_TRUE(go_east(place_unit(UnitTypeId::Caravan, human, 10, 10, city)));
    EXPECT_FALSE(player.was_shown("CARAVANMENU"));

    // Production holds improvements and wonders as negative numbers, so this sets the city to work
    // on the first wonder.
    cities[city].production = -ImprovementId::FirstWonder;
    player.answer("CARAVANMENU", 2);
    // The caravan is used up in the wonder, so the step returns false and only the first caravan
    // remains. Its full cost, in shields, goes into the box.
    EXPECT_FALSE(go_east(place_unit(UnitTypeId::Caravan, human, 10, 10, city)));
    EXPECT_EQ(cities[city].shield_box, unit_types[UnitTypeId::Caravan].cost * cosmic.shield_box_rows);
    EXPECT_EQ(game.unit_count, 1);
}

} // namespace
} // namespace qor
