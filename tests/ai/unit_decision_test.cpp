/*
 * Checks what the computer decides for one unit at a time in small hand-built positions. Each test
 * places cities and units, sets the treaties, policies or tile flags that matter, runs the
 * decision and then reads back the orders, goto square and tag from the unit tables. All of that
 * state is global, so the order of the set-up lines counts, and a second decision in the same test
 * starts from what the first one left. Most tests go through the fixture's helpers, while a few
 * run the wider turn code because they are about what happens around the decision.
 */
#include "ai/planning/strategy.h"
#include "ai/units/ships.h"
#include "ai/units/unit_loop.h"
#include "model/map/bodies.h"
#include "support/rules/rules_test.h"

#include <optional>

namespace qor {
namespace {

class UnitDecision : public test::RulesTest {
protected:
    UnitDecision()
    {
        // The port claim test reads this back as game.turn & 7, which gives 2.
        game.turn = 2;
        game.moving_nation = rival;
    }

    // The decision takes no argument and works on game.active_unit, so that is set first. It
    // returns true where the unit is used up, as by founding a city, taking a ransom or being
    // removed, and false where an order is left to be carried out.
    static bool decide(int unit)
    {
        game.active_unit = wrap_i16(unit);
        return decide_unit_move();
    }
    static Point target_of(int unit) { return {units[unit].goto_x, units[unit].goto_y}; }
    // Runs a fresh decision on every call, so calling it twice on one unit is two decisions in a
    // row. The && reads orders and target only after the decision, and only if it left an order.
    static bool steps_to(int unit, Point square)
    {
        return !decide(unit) && units[unit].orders == UnitOrder::ComputerStep && target_of(unit) == square;
    }
};

// The guard is placed without naming a home, so the home checked here was given by the decision.
// Fortifying also has to use up its moves.
TEST_F(UnitDecision, OnlyDefenderGarrisonsAndAdoptsItsCity)
{
    const int city = place_city(rival, 10, 10);
    const int guard = place_unit(UnitTypeId::Spearmen, rival, 10, 10);
    EXPECT_FALSE(decide(guard));
    EXPECT_EQ(units[guard].orders, UnitOrder::Fortify);
    EXPECT_EQ(units[guard].home(), city);
    EXPECT_EQ(moves_left(guard), 0);
}

// Size 4 wants 4 / 4 + 1 = 2 defenders under this policy. With one better unit the spare is the
// second and stays; with two it is the third and may go.
TEST_F(UnitDecision, ASpareDefenderLeavesOnlyWhenTheCityHasMoreThanItWants)
{
    nations[rival].body_policy[1] = ContinentPolicy::Attack; // one defender for every four citizens, and one more
    for (const int better : {1, 2}) {
        // Gives 30 and 50, so the second city stands well away from the first garrison.
        const int x = 10 + 20 * better;
        const int city = place_city(rival, x, 10, 4);
        for (int count = 0; count < better; ++count)
            units[place_unit(UnitTypeId::Musketeers, rival, x, 10)].orders = UnitOrder::Fortified;
        const int spare = place_unit(UnitTypeId::Spearmen, rival, x, 10); // never the best, even dug in
        decide(spare);
        const bool stays = better == 1;
        EXPECT_EQ(units[spare].ai_tag == AiTag::Holding, stays) << better;
        EXPECT_EQ(units[spare].home(), stays ? city : none) << better;
    }
}

// One point of damage is enough. Neighbours in a row differ by 2 in x, and diagonal ones by 1 in
// both x and y, so (12, 10) touches the city at (10, 10).
TEST_F(UnitDecision, DamagedUnitEntersTheCityBesideIt)
{
    place_city(rival, 10, 10);
    const int unit = place_unit(UnitTypeId::Riders, rival, 12, 10);
    units[unit].damage = 1;
    decide(unit);
    EXPECT_EQ(units[unit].ai_tag, AiTag::Healing);
    EXPECT_EQ(target_of(unit), (Point{10, 10}));
}

TEST_F(UnitDecision, EmptyCityIsTakenUnlessATreatyProtectsIt)
{
    place_city(third, 10, 10);
    const int unit = place_unit(UnitTypeId::Riders, rival, 12, 10);
    EXPECT_TRUE(steps_to(unit, {10, 10}));
    set_treaty_flags(rival, third, TreatyFlag::Peace);
    // The riders enter this decision still aimed at the city, so the treaty has to turn them away
    // from a target they already had.
    EXPECT_FALSE(steps_to(unit, {10, 10}));
}

TEST_F(UnitDecision, AttacksOnlyWithGoodOddsAndMovesToSpare)
{
    place_unit(UnitTypeId::Militia, third, 10, 10);
    const int tanks = place_unit(UnitTypeId::Tanks, rival, 12, 10);
    unit_types[UnitTypeId::Tanks].cost = 0; // as a scenario may have it
    EXPECT_TRUE(steps_to(tanks, {10, 10}));
    // Leaves a single movement point, and the same attack that was chosen a moment ago must now be
    // refused.
    units[tanks].moves_spent = wrap_u8(move_allowance(tanks) - 1);
    EXPECT_FALSE(steps_to(tanks, {10, 10}));

    // The poor odds are set up far from the first fight: a strong defender on mountains against a
    // catapult beside it.
    place_unit(UnitTypeId::ArmouredInfantry, third, 30, 10);
    set_tile_terrain(30, 10, Terrain::Mountains);
    EXPECT_FALSE(steps_to(place_unit(UnitTypeId::Catapult, rival, 32, 10), {30, 10}));
}

TEST_F(UnitDecision, TheRichestPreyIsStillAttacked)
{
    // The value of a stack of costly units runs far past what a 16-bit score holds.
    int x = 10;
    for (const int cost : {20, 60, 150, 200, 250}) {
        // The cost is kept in a byte, so 250 is close to the highest price that fits.
        unit_types[UnitTypeId::Militia].cost = wrap_u8(cost);
        for (int count = 0; count < 3; ++count)
            place_unit(UnitTypeId::Militia, third, x, 10);
        EXPECT_TRUE(steps_to(place_unit(UnitTypeId::Tanks, rival, x + 2, 10), {x, 10})) << cost;
        // Moves the next stack six squares along, since the tanks and prey of earlier rounds stay
        // on the map.
        x += 12;
    }
}

// Peace alone would rule out an attack on the partner's city, but a diplomat three squares from an
// own city is fair game.
TEST_F(UnitDecision, PartnersDiplomatNearOwnCityIsChasedOff)
{
    place_city(rival, 16, 10);
    set_treaty_flags(rival, third, TreatyFlag::Peace);
    place_unit(UnitTypeId::Diplomat, third, 10, 10);
    EXPECT_TRUE(steps_to(place_unit(UnitTypeId::Riders, rival, 12, 10), {10, 10}));
}

TEST_F(UnitDecision, FounderWalksToTheBestSiteAndSettles)
{
    set_tile_site_value(20, 20, 9);
    set_tile_site_value(22, 20, 14);
    const int settlers = place_unit(UnitTypeId::Settlers, rival, 20, 20);
    EXPECT_TRUE(steps_to(settlers, {22, 20}));
    // The decision only orders the step, so the test carries it out before asking again. On the
    // better square the second decision founds the city.
    move_unit_to(settlers, 22, 20);
    EXPECT_TRUE(decide(settlers));
    EXPECT_EQ(city_owner_at(22, 20), rival);
    expect_invariants();
}

TEST_F(UnitDecision, ANationsFirstSettlersFoundItsCapitalAtOnce)
{
    set_tile_site_value(20, 20, 12);
    place_unit(UnitTypeId::Settlers, rival, 20, 20);
    // Has to run before the move, because the point is that the worker mark does not keep the
    // first settlers from founding.
    plan_nation_strategy(rival); // marks them as workers, for they have no home
    move_ai_units();
    EXPECT_EQ(city_owner_at(20, 20), rival);
}

TEST_F(UnitDecision, WorkerIsNeverSentToBuildARoadAtSea)
{
    // Puts sea right above the city, so some of the squares around it cannot take a road.
    paint_terrain(Terrain::Ocean, 0, 0, 30, 9);
    place_city(rival, 10, 10);
    const int worker = place_unit(UnitTypeId::Settlers, rival, 12, 12);
    units[worker].flags.set(UnitFlag::Worker);
    // The worker's own square has nothing left to gain from these two, so it must look elsewhere,
    // and the land square beside the city is the right answer.
    set_tile_improvements(12, 12, {TileFlag::Road, TileFlag::Irrigation}, true);
    decide(worker);
    EXPECT_EQ(units[worker].orders, UnitOrder::GoTo);
    EXPECT_EQ(target_of(worker), (Point{12, 10}));
}

// A road near the city or a fortress two steps away calls for a new fortress; one next door
// forbids it even with the road. Automated settlers of the human player do not build one in either
// case.
TEST_F(UnitDecision, ComputerSettlersFortifyChokePointsButNeverSideBySide)
{
    struct Case {
        const char* what;
        int owner;
        bool road;
        // An offset from the settlers' square, or nothing if there is no fortress nearby.
        std::optional<Point> fortress;
        bool builds;
    };
    const Case cases[] = {
        {"open country", rival, false, {}, false},
        {"a road near the city", rival, true, {}, true},
        {"a fortress two steps off", rival, false, Point{2, 2}, true},
        {"a fortress next door", rival, true, Point{1, 1}, false},
        {"the player's automated settlers", human, true, Point{2, 2}, false},
    };
    int x = 10;
    for (const Case& c : cases) {
        // Taught in every case, so that a refusal cannot come from the advance being unknown.
        teach(c.owner, {AdvanceId::CivilWorks});
        place_city(c.owner, x - 3, 17);
        set_tile_improvements(x, 20, TileFlag::Road, c.road);
        if (c.fortress)
            set_tile_improvements(x + c.fortress->x, 20 + c.fortress->y, TileFlag::Fortress, true);
        const int settlers = place_unit(UnitTypeId::Settlers, c.owner, x, 20);
        decide(settlers);
        EXPECT_EQ(units[settlers].orders == UnitOrder::BuildFortress, c.builds) << c.what;
        // Keeps the cases eight squares apart, so that one fortress does not count for the next
        // settlers.
        x += 16;
    }
}

TEST_F(UnitDecision, NuclearStrikeNeedsASpareMissileAndNoBystanders)
{
    place_city(rival, 10, 10);
    place_city(third, 20, 10, 12); // worth 6, which will do for a nation down to one city
    nations[rival].city_count = 1;
    nations[third].military_strength = 100;
    treaty(rival, third).set(TreatyFlag::NukesKnown);
    const int missile = place_unit(UnitTypeId::NuclearMissile, rival, 10, 10);
    // Gives the missile its moves back before each decision, so that a refusal is due to the
    // position and not to a spent unit.
    const auto strikes = [&] {
        units[missile].moves_spent = 0;
        return steps_to(missile, {20, 10});
    };

    // The tally is written by hand, while the map holds one missile throughout. With a tally of 1
    // the last missile is kept back; with 2 it may be used.
    nations[rival].units_alive[UnitTypeId::NuclearMissile] = 1;
    EXPECT_FALSE(strikes());
    nations[rival].units_alive[UnitTypeId::NuclearMissile] = 2;
    // Stands right beside the target and belongs to a nation that is no party to the quarrel.
    const int bystander = place_unit(UnitTypeId::Militia, human, 22, 10);
    EXPECT_FALSE(strikes());
    // Five squares from the target, the bystander no longer holds the strike back.
    move_unit_to(bystander, 30, 10);
    EXPECT_TRUE(strikes());
}

// The militia is unit 0, the paratroopers 1 and the riders 2. Taking the city removes the militia,
// and the riders slide down to number 1, which the paratroopers had when they began. Code that
// went on using the old number would spend the riders' moves.
TEST_F(UnitDecision, ParadropThatRenumbersTheUnitsLeavesTheOthersAlone)
{
    place_city(rival, 10, 10);
    const int prize = place_city(third, 20, 10, 3);
    // Leaves the nation a city when the other one falls.
    place_city(third, 60, 30);
    set_treaty_flags(rival, third, TreatyFlag::War);
    place_unit(UnitTypeId::Militia, third, 50, 20, prize); // lost with its home
    game.active_unit = wrap_i16(place_unit(UnitTypeId::Paratroopers, rival, 10, 10));
    place_unit(UnitTypeId::Riders, rival, 40, 30);

    think_active_unit();
    ASSERT_EQ(city_owner_at(20, 10), rival);
    ASSERT_EQ(units[1].type, UnitTypeId::Riders);
    EXPECT_EQ(units[1].moves_spent, 0);
}

TEST_F(UnitDecision, CaravanPrefersAForeignMarketThatItHasNoRouteTo)
{
    const int home = place_city(rival, 10, 10);
    const int own = place_city(rival, 10, 30);
    const int foreign = place_city(third, 26, 10);
    cities[home].base_trade = 48;
    set_attitude(rival, third, 100);
    const int caravan = place_unit(UnitTypeId::Caravan, rival, 12, 10, home);
    decide(caravan);
    EXPECT_EQ(target_of(caravan), (Point{26, 10})); // 24 against 15

    // Partners are listed up to route_count, so both fields are set. The existing route halves the
    // foreign market from 24 to 12, and the own city at 15 wins.
    cities[home].route_count = 1;
    cities[home].route_partner[0] = wrap_i16(foreign);
    // Clears the order from the first decision, so that the caravan chooses afresh.
    units[caravan].orders = UnitOrder::None;
    decide(caravan);
    EXPECT_EQ(target_of(caravan), (Point{cities[own].x, cities[own].y})); // 15 against 12
}

TEST_F(UnitDecision, MissileIsPlacedBesideARichTarget)
{
    place_city(rival, 10, 10);
    set_treaty_flags(rival, third, TreatyFlag::War);
    for (int count = 0; count < 4; ++count)
        place_unit(UnitTypeId::Tanks, third, 18, 10);
    const int missile = place_unit(UnitTypeId::Missile, rival, 10, 10);
    EXPECT_TRUE(steps_to(missile, {18, 10}));
    // The decision itself carries the missile from (10, 10) to a square touching the target and
    // leaves only the last step as an order.
    EXPECT_EQ((Point{units[missile].x, units[missile].y}), (Point{19, 9}));
}

// Rows up to 19 are sea. From (11, 19) the ship already touches land on three sides and stays,
// which Centre stands for. From (30, 18) it touches only (30, 20), while (29, 19) to the
// south-west touches three land squares.
TEST_F(UnitDecision, TransportStaysWhenNoBerthIsBetter)
{
    paint_terrain(Terrain::Ocean, 0, 0, 79, 19);
    EXPECT_EQ(unit_ai::choose_unload_tile(place_unit(UnitTypeId::Galley, rival, 11, 19)), Direction::Centre);
    EXPECT_EQ(unit_ai::choose_unload_tile(place_unit(UnitTypeId::Galley, rival, 30, 18)), Direction::SouthWest);
}

TEST_F(UnitDecision, TransportLandsOneScoutOnUnknownLand)
{
    paint_terrain(Terrain::Ocean, 0, 0, 79, 19);
    map_bodies[1].land_tiles = map_bodies[1].site_count = 800;
    const int ship = place_unit(UnitTypeId::Galley, rival, 11, 19);
    const int first = place_unit(UnitTypeId::Militia, rival, 11, 19);
    const int second = place_unit(UnitTypeId::Militia, rival, 11, 19);
    decide(ship);
    EXPECT_EQ(units[ship].ai_tag, AiTag::Unloading);
    // Exactly one of the two has been used, whichever it is.
    EXPECT_NE(can_unit_move(first), can_unit_move(second));
    EXPECT_TRUE(nations[rival].body_flags[1].has(BodyFlag::Explored));
}

TEST_F(UnitDecision, EmptyTransportClaimsAPortThatNoOtherThenTakes)
{
    paint_terrain(Terrain::Ocean, 0, 0, 79, 19);
    const int port = place_city(rival, 10, 20);
    cities[port].flags.set(CityFlag::Coastal);
    nations[rival].body_policy[1] = ContinentPolicy::Full;
    const int first = place_unit(UnitTypeId::Galley, rival, 10, 12);
    const int second = place_unit(UnitTypeId::Galley, rival, 14, 12);
    // The order matters: the first ship records its claim as a goal at the port, and the second
    // must find it there.
    decide(first);
    decide(second);
    EXPECT_EQ(target_of(first), (Point{10, 20}));
    EXPECT_EQ(ai_goal_priority(rival, 10, 20, UnitRole::Attack), 4);
    EXPECT_NE(units[second].ai_tag, AiTag::ToPort);
}

TEST_F(UnitDecision, TransportInAnAlliesCityGivesUpItsPortClaim)
{
    paint_terrain(Terrain::Ocean, 0, 0, 79, 19);
    place_city(third, 10, 20);
    set_treaty_flags(rival, third, TreatyFlag::Alliance);
    const int ship = place_unit(UnitTypeId::Galley, rival, 10, 20);
    // A claim is held as a complement, so ~5 is stored as 250 in the byte. After the decision the
    // byte must hold 2, from the turn number, instead.
    units[ship].aux = wrap_u8(~5); // the claim on a port that lies elsewhere
    decide(ship);
    EXPECT_EQ(units[ship].aux, game.turn & 7);
}

TEST_F(UnitDecision, AttackerInAForeignFortressHoldsOnlyWhenItsKindIsOutdated)
{
    // Far from any city, on land that a fourth nation rules, with nobody about.
    unit_types[UnitTypeId::Catapult].obsolete_by = none;
    // The current kind comes first, because an advance once taught stays known in the second
    // round.
    for (const bool outdated : {false, true}) {
        if (outdated) {
            unit_types[UnitTypeId::Catapult].obsolete_by = AdvanceId::Bridges;
            // Taught to another nation than the catapult's owner, and that is enough to make the
            // kind outdated.
            teach(human, {AdvanceId::Bridges});
        }
        const int x = outdated ? 40 : 20;
        set_tile_improvements(x, 20, TileFlag::Fortress, true);
        set_tile_territory(x, 20, 4);
        const int catapult = place_unit(UnitTypeId::Catapult, rival, x, 20);
        decide(catapult);
        EXPECT_EQ(units[catapult].orders != UnitOrder::ComputerStep, outdated);
    }
}

TEST_F(UnitDecision, PaidRansomDispersesTheBarbarians)
{
    place_city(human, 10, 20, 6);
    nations[human].treasury = 200;
    const int raider = place_unit(UnitTypeId::Riders, barbarians, 12, 20);
    EXPECT_TRUE(steps_to(raider, {10, 20}));
    // Without this answer the raider went for the city. With it the same decision takes 150 of the
    // 200, and the raider is gone.
    player.answer("RANSOMCITY", 1);
    EXPECT_TRUE(decide(raider));
    EXPECT_EQ(nations[human].treasury, 50);
    EXPECT_EQ(game.unit_count, 0);
}

TEST_F(UnitDecision, TheLeadingHumanIsAskedAllItHasOrMore)
{
    for (int city = 0; city < 5; ++city)
        place_city(human, 10 + 8 * city, 20, 6);
    game.power_rank[human] = strongest_rank;
    game.year = 1000;

    nations[human].treasury = 950; // rounded down, less than a thousand: one more than it has
    EXPECT_TRUE(steps_to(place_unit(UnitTypeId::Riders, barbarians, 12, 20), {10, 20}));
    EXPECT_EQ(number_slots[0], 951);
    // The demand of 951 is one more than the treasury holds, so it is worked out but never put to
    // the player.
    EXPECT_FALSE(player.was_shown("RANSOMCITY"));

    // Rounded down to hundreds this gives a demand of 1200, which leaves 50.
    nations[human].treasury = 1250;
    player.answer("RANSOMCITY", 1);
    EXPECT_TRUE(decide(place_unit(UnitTypeId::Riders, barbarians, 20, 20)));
    EXPECT_EQ(nations[human].treasury, 50);
}

TEST_F(UnitDecision, BarbarianShipRemovedAtTheBeachEndsTheStep)
{
    paint_terrain(Terrain::Ocean, 0, 0, 79, 19);
    place_city(human, 11, 21);
    place_unit(UnitTypeId::Militia, human, 11, 21);
    const int ship = place_unit(UnitTypeId::Galley, barbarians, 11, 19);
    place_unit(UnitTypeId::Settlers, barbarians, 11, 19);
    EXPECT_TRUE(decide(ship));
    // Only the human militia is left of three units: the ship and the settlers aboard are both
    // gone.
    EXPECT_EQ(game.unit_count, 1);
}

TEST_F(UnitDecision, EveryKindOfUnitEndsItsTurnEvenAtThePolesAndWithoutCities)
{
    paint_terrain(Terrain::Ocean, 40, 0, 79, 39);
    for (const int owner : {rival, barbarians}) {
        for (int type = 0; type < UnitTypeId::FirstCustom; ++type) {
            // Spreads the types over the top row, the bottom row and the middle of the map.
            const int y = type % 3 == 0 ? 0 : type % 3 == 1 ? 39 : 20;
            // Sea units go to the painted half, and barbarians 20 columns further on. Type 7 as a
            // land unit of the rival gets y = 39 and x = 7 / 6 * 2 + 1 = 3; the last 1 keeps x and
            // y odd together, as squares need.
            const int x = (unit_types[type].domain == Domain::Sea ? 40 : 0) + (owner == rival ? 0 : 20) + type / 6 * 2;
            place_unit(type, owner, x + (y & 1), y);
        }
        game.moving_nation = wrap_i8(owner);
        move_ai_units();
        expect_invariants();
        // Runs over the units that are left, since some may be lost during the moves.
        for (int unit = 0; unit < game.unit_count; ++unit)
            EXPECT_FALSE(units[unit].owner == owner && can_unit_move(unit)) << int{units[unit].type};
    }
}

} // namespace
} // namespace qor
