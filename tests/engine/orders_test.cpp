/*
 * Drives unit orders in two ways: through the order functions, which act on the active unit and
 * may ask or refuse through dialogs, and through carry_out_order, called repeatedly to stand for
 * successive turns. The fixture's scripted dialogs record the messages shown and take answers in
 * advance, so an answer must be set before the order that asks for it. Tests that need other
 * behaviour point outside.dialogs at a local object and have to point it back before that object
 * goes out of scope.
 */
#include "base/random.h"
#include "engine/orders/air_transport.h"
#include "engine/orders/commands.h"
#include "engine/orders/standing_orders.h"
#include "engine/turn/loop_state.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/map/tiles.h"
#include "support/rules/rules_test.h"

#include <cmath>

namespace qor {
namespace {

class OrdersTest : public test::RulesTest {
protected:
    // The order functions take no unit argument and work on game.active_unit, so a test has to go
    // through here, or set that field itself, before it calls one. The returned index serves for
    // checking the unit afterwards.
    static int activate(int type, int x, int y)
    {
        view_mode = ViewMode::MovePieces;
        return game.active_unit = wrap_i16(place_unit(type, human, x, y));
    }

    // Counts the calls that report the order as still running; the call that returns false is not
    // counted. The limit of 1000 keeps a never-ending order from hanging the test, and shows up as
    // a result of exactly 1000.
    static int turns_to_finish(int unit)
    {
        int turns = 0;
        while (turns < 1000 && carry_out_order(unit))
            ++turns;
        return turns;
    }
};

TEST_F(OrdersTest, SettlersPoolTheirWork)
{
    set_tile_terrain(10, 10, Terrain::Hills); // a road takes four turns
    const int settler = place_unit(UnitTypeId::Settlers, human, 10, 10);
    const int engineer = place_unit(UnitTypeId::Engineers, human, 10, 10);
    do_terrain_work(settler, UnitOrder::BuildRoad);
    do_terrain_work(engineer, UnitOrder::BuildRoad);
    EXPECT_FALSE(tile_has(10, 10, TileFlag::Road));
    // On its own the settler would now have put in two of the four turns. That the road is
    // finished here shows that the engineer's work was added to it, and finishing must release the
    // engineer too, although only the settler was called.
    carry_out_order(settler);
    EXPECT_TRUE(tile_has(10, 10, TileFlag::Road));
    EXPECT_EQ(units[engineer].orders, UnitOrder::None);
}

TEST_F(OrdersTest, VeryLongWorkEndsAndAnImpossibleTransformationChangesNothing)
{
    set_tile_terrain(10, 10, Terrain::Mountains);
    cosmic.work_time_factor = 100;
    terrain_rules[Terrain::Mountains].transform_result = WorkResult::Impossible;
    const int unit = activate(UnitTypeId::Engineers, 10, 10);
    order_terrain_work(UnitOrder::Transform);
    EXPECT_TRUE(player.was_shown("CANTIMPROVE"));
    // The order function has just refused this work, so the order is written straight into the
    // unit to reach the code that carries it out. Ending at 128, well below the helper's limit,
    // shows that the work stops by itself.
    units[unit].orders = UnitOrder::Transform;
    EXPECT_EQ(turns_to_finish(unit), 128);
    EXPECT_EQ(tile_terrain(10, 10), Terrain::Mountains);
}

TEST_F(OrdersTest, ATransformationInPlaceIsRefusedAndChangesNothing)
{
    set_tile_terrain(10, 10, Terrain::Hills);
    terrain_rules[Terrain::Hills].transform_result = WorkResult::Improves;
    const int unit = activate(UnitTypeId::Engineers, 10, 10);
    order_terrain_work(UnitOrder::Transform);
    EXPECT_TRUE(player.was_shown("CANTIMPROVE"));
    EXPECT_EQ(units[unit].orders, UnitOrder::None);
    // Set by hand to get past the refusal above: carrying out the order must also cope with a
    // result that leaves the terrain as it is, and must clear the order when done.
    units[unit].orders = UnitOrder::Transform;
    EXPECT_GT(turns_to_finish(unit), 0);
    EXPECT_EQ(tile_terrain(10, 10), Terrain::Hills);
    EXPECT_EQ(units[unit].orders, UnitOrder::None);
}

TEST_F(OrdersTest, RefusedWorkSaysWhy)
{
    activate(UnitTypeId::Settlers, 10, 10);
    // The existing road is what turns the request for another one into a question of railroads,
    // while the bare surroundings leave irrigation without water.
    set_tile_improvements(10, 10, TileFlag::Road, true);
    const std::pair<UnitOrder, std::string_view> cases[] = {
        {UnitOrder::BuildAirbase, "RADIO"},  {UnitOrder::BuildFortress, "CONSTRUCTION"},
        {UnitOrder::BuildRoad, "RAILROADS"}, {UnitOrder::Irrigate, "NOWATER"},
        {UnitOrder::Transform, "ENGINEERS"}, {UnitOrder::CleanPollution, "NOPOLLUTION"}};
    for (const auto& [work, key] : cases) {
        order_terrain_work(work);
        EXPECT_TRUE(player.was_shown(key)) << key;
    }
    EXPECT_EQ(units[0].orders, UnitOrder::None);
}

TEST_F(OrdersTest, CancellingANewCityLeavesNoTrace)
{
    struct Reluctant : Dialogs {
        std::optional<std::string> ask_text(std::string_view, int, std::string_view name) override
        {
            // The proposed name is kept although the answer is a refusal. The second attempt must
            // propose the same one, which shows that cancelling did not use the name up.
            proposal = name;
            return std::nullopt;
        }
        std::string proposal;
    } reluctant;
    activate(UnitTypeId::Settlers, 10, 10);
    set_tile_improvements(10, 10, airbase_flags, true);
    outside.dialogs = &reluctant;
    order_build_city();
    EXPECT_EQ(game.city_count, 0);
    EXPECT_TRUE(has_airbase(tile_improvements(10, 10)));

    outside.dialogs = &player;
    order_build_city();
    ASSERT_EQ(game.city_count, 1);
    EXPECT_EQ(cities[0].name, reluctant.proposal);
    EXPECT_TRUE(has_city(tile_improvements(10, 10)));
    expect_invariants();
}

TEST_F(OrdersTest, NoNewCityIsProposedWhenTheTableIsFull)
{
    // Filling starts at row 20 so that the settler's square at (10, 10) stays free. Both loops
    // test the count, because the table can fill up in the middle of a row.
    for (int y = 20; game.city_count < max_cities; ++y) {
        for (int x = y % 2; x < map_width && game.city_count < max_cities; x += 2)
            place_city(rival, x, y);
    }
    struct Counting : test::ScriptedDialogs {
        std::optional<std::string> ask_text(std::string_view, int, std::string_view name) override
        {
            ++names_asked;
            return std::string(name);
        }
        int names_asked = 0;
    } counting;
    outside.dialogs = &counting;
    const int settler = activate(UnitTypeId::Settlers, 10, 10);
    set_tile_improvements(10, 10, airbase_flags, true);
    order_build_city();
    EXPECT_TRUE(counting.was_shown("TOOMANYCITIES"));
    EXPECT_EQ(counting.names_asked, 0);
    EXPECT_EQ(game.city_count, max_cities);
    EXPECT_EQ(units[settler].x, 10);
    EXPECT_TRUE(has_airbase(tile_improvements(10, 10)));
    expect_invariants();
    // The counting object lives only in this test, so the shared pointer must not be left aimed at
    // it.
    outside.dialogs = &player;
}

TEST_F(OrdersTest, PillageTakesTheChosenThingAndMeansWar)
{
    place_city(rival, 14, 10);
    set_tile_improvements(10, 10, farmland_flags | TileFlag::Road, true);
    activate(UnitTypeId::Militia, 10, 10);
    // The answer is the bit set of the whole farmland, so all of its flags go together and the
    // road stays. The Units flag in the expected value comes from the Militia standing there.
    player.answer("PILLAGEWHAT", farmland_flags.bits());
    order_pillage();
    EXPECT_EQ(tile_improvements(10, 10), (TileFlags{TileFlag::Units, TileFlag::Road}));
    EXPECT_TRUE(at_war(human, rival));
}

TEST_F(OrdersTest, AUnitSentToACityWalksThereAndCanBeDisbandedForShields)
{
    const int city = place_city(human, 20, 14);
    const int unit = activate(UnitTypeId::Militia, 10, 10);
    order_go_to_city();
    int steps = 0;
    // Clearing the spent moves stands for a new turn. From (10, 10) to (20, 14) the way takes four
    // diagonal steps, which cover 4 in x and 4 in y, and three steps east for the other 6 in x:
    // seven in all.
    for (; steps < 20 && carry_out_order(unit); ++steps)
        units[unit].moves_spent = 0;
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(city_at(units[unit].x, units[unit].y), city);

    player.answer("DISBAND", 1);
    order_disband();
    EXPECT_EQ(cities[city].shield_box, unit_types[UnitTypeId::Militia].cost * cosmic.shield_box_rows / 2);
    EXPECT_EQ(game.unit_count, 0);
}

TEST_F(OrdersTest, AnAirliftUsesUpBothAirports)
{
    for (const int x : {10, 40})
        set_city_improvement(place_city(human, x, 10), ImprovementId::Airport, true);
    const int unit = activate(UnitTypeId::Militia, 10, 10);
    // Nothing resets the airports between the two orders, so the second one, given from the city
    // where the unit has landed, has to be refused.
    order_airlift();
    EXPECT_EQ(units[unit].x, 40);
    order_airlift();
    EXPECT_TRUE(player.was_shown("ALREADYAIRLIFT"));
    expect_invariants();
}

TEST_F(OrdersTest, EachEnemyFighterShootsDownOneAirliftInSix)
{
    const int from = place_city(human, 10, 10);
    const int to = place_city(human, 40, 10);
    constexpr int trials = 3000;
    qor::srand(99);
    for (const int fighters : {0, 1, 4}) {
        int landed = 0;
        for (int trial = 0; trial < trials; ++trial) {
            const int unit = place_unit(UnitTypeId::Militia, rival, 10, 10);
            airlift_unit(unit, from, to, fighters, third);
            // A unit that was shot down is gone from the count, so a count of one means that it
            // landed. Deleting the survivor brings the count back to zero, without which the next
            // trial could not be read this way.
            if (game.unit_count == 1) {
                ++landed;
                EXPECT_EQ(units[unit].x, 40);
                delete_unit(unit);
            }
        }
        // Each fighter has to be survived separately, so the expected shares are 1, 5/6 = 0.833
        // and (5/6)^4 = 0.482. At 3000 trials the standard deviation stays below 0.01, and the
        // fixed seed makes the outcome repeatable.
        EXPECT_NEAR(static_cast<double>(landed) / trials, std::pow(5.0 / 6, fighters), 0.03) << fighters;
    }
    EXPECT_TRUE(cities[from].flags.has(CityFlag::AirliftUsed));
    EXPECT_TRUE(cities[to].flags.has(CityFlag::AirliftUsed));
}

TEST_F(OrdersTest, AParadropReachesExactlyItsRange)
{
    cosmic.paradrop_range = 10;
    const int unit = activate(UnitTypeId::Paratroopers, 10, 10);
    // Along a row a square is two units of x, so x 32 is (32 - 10) / 2 = 11 squares away, one too
    // many, and x 30 is exactly 10.
    paradrop_unit(unit, 32, 10);
    EXPECT_TRUE(player.was_shown("PARADROPTARGET1"));
    paradrop_unit(unit, 30, 10);
    EXPECT_EQ(units[unit].x, 30);
    expect_invariants();
}

} // namespace
} // namespace qor
