/*
 * Checks how units, cities, nations and treaties begin and end, and above all what must be put
 * right elsewhere when one of them goes. Units and cities live in packed tables, so deleting an
 * entry lowers the index of those behind it, and homes, trade routes, wonders and passengers'
 * ships must follow. Tests either hold a tracked index, which follows the renumbering, or subtract
 * one by hand. Many end with the invariant checker, which looks for references and tallies left
 * behind.
 */
#include "engine/city/city_lifecycle.h"
#include "engine/city/production_change.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/network/tile_locks.h"
#include "engine/trade/trade_routes.h"
#include "engine/treaties/treaty_breaking.h"
#include "engine/turn/loop_state.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/buildable.h"
#include "model/nations/character.h"
#include "model/nations/treaties.h"
#include "model/records/tracked_index.h"
#include "model/text/string_heap.h"
#include "model/text/text_settings.h"
#include "model/units/stacks.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

using Lifecycle = test::RulesTest;

TEST_F(Lifecycle, AShipSinksWithItsCargoAndTheTableIsRenumbered)
{
    paint_terrain(Terrain::Ocean, 20, 0, 30, 39);
    const int ship = place_unit(UnitTypeId::Galley, human, 24, 10);
    const TrackedUnit passenger(place_unit(UnitTypeId::Militia, human, 24, 10));
    place_unit(UnitTypeId::Militia, human, 4, 4);
    // The indices are ship 0, passenger 1, militia 2 and survivor 3. Losing the first two brings
    // the survivor down to 1, and the tracked index has to arrive there by itself.
    const TrackedUnit survivor(place_unit(UnitTypeId::Bowmen, human, 4, 4));

    destroy_unit(ship);

    EXPECT_FALSE(passenger.exists());
    EXPECT_EQ(survivor, 1);
    EXPECT_EQ(nations[human].military_count, 2);
    expect_invariants();
}

TEST_F(Lifecycle, DeletingAUnitWakesItsPassengersAndLeavesTheActiveIndexOnTheOneBefore)
{
    paint_terrain(Terrain::Ocean, 20, 0, 30, 39);
    const int ship = place_unit(UnitTypeId::Galley, human, 24, 10);
    const int orphan = place_unit(UnitTypeId::Militia, human, 24, 10);
    const int booked = place_unit(UnitTypeId::Militia, human, 24, 10);
    const int other_ship = place_unit(UnitTypeId::Galley, human, 24, 10);
    for (const int passenger : {orphan, booked})
        set_unit_sentry(passenger);
    // For a sleeping passenger goto_x holds the index of its ship, not a map column. It therefore
    // has to be renumbered with the table: other_ship falls from 3 to 2, and booked must point to
    // 2 afterwards.
    units[orphan].goto_x = wrap_i16(ship);
    units[booked].goto_x = wrap_i16(other_ship);
    game.active_unit = wrap_i16(ship);
    game.moving_unit = wrap_i16(booked);

    delete_unit(ship);

    EXPECT_EQ(units[orphan - 1].orders, UnitOrder::None);
    EXPECT_EQ(units[booked - 1].orders, UnitOrder::Sentry);
    EXPECT_EQ(units[booked - 1].goto_x, other_ship - 1);
    // The active unit was index 0 and has no unit before it, so the index stays at 0 instead of
    // becoming -1. In the second deletion below, index 1 is active and deleted, and the index
    // steps back to 0.
    EXPECT_EQ(game.active_unit, 0);
    EXPECT_EQ(game.moving_unit, booked - 1);
    game.active_unit = wrap_i16(booked - 1);
    delete_unit(booked - 1);
    EXPECT_EQ(game.active_unit, booked - 2);
    expect_invariants();
}

TEST_F(Lifecycle, TheLastSlotsOfTheUnitTableAreKeptForHumans)
{
    // A computer nation is refused on its own military count, even for settlers. The count is then
    // set back to 0, so that the next refusal can only come from the size of the whole table.
    nations[rival].military_count = 1949;
    EXPECT_EQ(create_unit(UnitTypeId::Settlers, rival, 10, 10), none);
    nations[rival].military_count = 0;

    game.unit_count = 2040;
    EXPECT_EQ(create_unit(UnitTypeId::Militia, rival, 10, 10), none);
    EXPECT_FALSE(player.was_shown("TOOMANYUNITS"));
    // Only the count is raised; the slots below it are not filled in. A human gets the last index,
    // 2047, and is told only when the table is full at 2048, whereas the computer was refused at
    // 2040 without a message.
    game.unit_count = 2047;
    EXPECT_EQ(create_unit(UnitTypeId::Militia, human, 12, 10), 2047);
    EXPECT_EQ(create_unit(UnitTypeId::Militia, human, 12, 10), none);
    EXPECT_EQ(player.times_shown("TOOMANYUNITS"), 1);
    EXPECT_EQ(game.unit_count, 2048);
}

TEST_F(Lifecycle, ANewUnitSeesItsNeighboursAndWakesSentries)
{
    const int sentry = place_unit(UnitTypeId::Militia, rival, 12, 10);
    units[sentry].orders = UnitOrder::Sentry;

    const int unit = create_unit(UnitTypeId::Militia, human, 10, 10);

    // Columns next to each other in a row differ by 2, so x 12 is the neighbouring square and x 14
    // is the second one, beyond the sight of a militia.
    EXPECT_TRUE(tile_seen_by(12, 10, human));
    EXPECT_FALSE(tile_seen_by(14, 10, human));
    EXPECT_TRUE(units[sentry].seen_by.has(human));
    // Sight works both ways: the newcomer is marked as seen by the nation whose sentry stands
    // beside it, and that sentry wakes.
    EXPECT_TRUE(units[unit].seen_by.has(rival));
    EXPECT_EQ(units[sentry].orders, UnitOrder::None);
}

TEST_F(Lifecycle, CityNamesRunThroughTheSparesAndStartAgain)
{
    const test::TempFolder names;
    names.write("CITY.TXT", "@" + heap_string(tribes[0].plural) + "\nOne\nTwo\n@STOP\n@EXTRA\nSpare\n\n");
    // The engine looks for CITY.TXT in the scenario folder, so the test can supply a short list:
    // two names for the tribe, then one spare. The fourth pick finds both parts used up and begins
    // again with the first name.
    scenario_folder = names.path();
    const int city = place_city(human, 10, 10);
    for (const char* expected : {"One", "Two", "Spare", "One"}) {
        pick_city_name(city);
        EXPECT_EQ(cities[city].name.view(), expected);
    }
}

TEST_F(Lifecycle, ANewCityKnowsItsWatersAndTheLastSlotStaysFree)
{
    paint_terrain(Terrain::Ocean, 20, 0, 30, 39);
    const int inland = create_city(10, 10, rival);
    // The ocean starts at column 20, so a city at 18 touches it while one at 10 does not. The
    // palace goes to the first city alone.
    const int port = create_city(18, 10, rival);
    EXPECT_FALSE(cities[inland].flags.has(CityFlag::Coastal));
    EXPECT_EQ(largest_water_near_city(inland), 0);
    EXPECT_TRUE(cities[port].flags.has(CityFlag::Coastal) && cities[port].flags.has(CityFlag::OnLargeWater));
    EXPECT_EQ(largest_water_near_city(port), tile_body(20, 10));
    EXPECT_TRUE(city_has_improvement(inland, ImprovementId::Palace));
    EXPECT_FALSE(city_has_improvement(port, ImprovementId::Palace));

    // With the count at its limit the call must return none and show a message, not write past the
    // last city.
    game.city_count = max_cities;
    EXPECT_EQ(create_city(4, 4, rival), none);
    EXPECT_TRUE(player.was_shown("TOOMANYCITIES"));
}

TEST_F(Lifecycle, ALostCityTakesItsUnitsAndWondersButNotAnotherCitysOnlyGuard)
{
    const int lost = place_city(rival, 10, 10);
    const TrackedCity kept(place_city(rival, 20, 10));
    game.wonder_city[0] = 0;
    game.wonder_city[1] = 1;
    place_unit(UnitTypeId::Riders, rival, 4, 4, lost);
    // This unit is supported by the lost city but is the only one standing in the other, so it
    // changes its home instead of being disbanded. The riders out in the open are lost, and the
    // partisans live on without a home.
    const TrackedUnit guard(place_unit(UnitTypeId::Spearmen, rival, 20, 10, lost));
    const TrackedUnit partisans(place_unit(UnitTypeId::Partisans, rival, 6, 6, lost));

    delete_city(lost);

    ASSERT_EQ(game.unit_count, 2);
    EXPECT_EQ(units[guard].home(), kept);
    EXPECT_EQ(units[partisans].home(), none);
    EXPECT_EQ(game.wonder_city[0], wonder_lost);
    // The kept city moves from index 1 to 0, and the wonder it owns has to follow it, while the
    // lost city's wonder gets a marker of its own.
    EXPECT_EQ(game.wonder_city[1], 0);
    EXPECT_EQ(tile_territory(10, 10), 0);
    expect_invariants();
}

TEST_F(Lifecycle, ALostCityTakesItsTradeRoutesAlong)
{
    const int lost = place_city(rival, 10, 10);
    const int trader = place_city(rival, 20, 10);
    const int partner = place_city(human, 30, 10);
    // The indices are lost 0, trader 1 and partner 2. When the lost city goes, the trader's first
    // route is dropped and the second moves up into slot 0 with its commodity; the partner indices
    // in the remaining routes each fall by one.
    add_trade_route(trader, lost, 1);
    add_trade_route(trader, partner, 2);
    add_trade_route(partner, trader, 2);

    delete_city(lost);

    ASSERT_EQ(cities[trader - 1].route_count, 1);
    EXPECT_EQ(cities[trader - 1].route_partner[0], partner - 1);
    EXPECT_EQ(cities[trader - 1].route_commodity[0], 2);
    EXPECT_EQ(cities[partner - 1].route_partner[0], trader - 1);
    expect_invariants();
}

TEST_F(Lifecycle, ComputerCitiesFollowOneAnotherFromALostWonder)
{
    const int first = place_city(rival, 10, 10);
    const int second = place_city(rival, 20, 10);
    // An odd number shows the rounding: the change to a wonder halves 31 to 15. The second city
    // joining the same wonder brings no further announcement.
    cities[first].shield_box = 31;
    change_production(first, wonder_item(0));
    change_production(second, wonder_item(0));
    EXPECT_EQ(cities[first].shield_box, 15);
    EXPECT_EQ(player.times_shown("STARTWONDER"), 1);

    // Marking the wonder as lost is what makes the other city follow. Changing the first city's
    // production then takes the second along to wonder 1, although the test never touches the
    // second city here.
    game.wonder_city[0] = wonder_lost;
    change_production(first, wonder_item(1));
    EXPECT_EQ(cities[second].production, wonder_item(1));
    EXPECT_TRUE(player.was_shown("SWITCHWONDER"));
}

TEST_F(Lifecycle, OnlyAWonderLeftUnfinishedElsewhereIsNewsWhenACityMovesOn)
{
    const int lone = place_city(rival, 10, 10);
    change_production(lone, wonder_item(0));
    game.wonder_city[0] = wonder_lost;
    // No other city is at work on wonder 0, so the move to wonder 1 passes without news and the
    // count stays at one.
    change_production(lone, wonder_item(1));
    EXPECT_EQ(player.times_shown("STARTWONDER"), 1);
    EXPECT_FALSE(player.was_shown("SWITCHWONDER"));

    const int partner = place_city(rival, 20, 10);
    change_production(partner, wonder_item(1));
    // The partner is still building wonder 1 when the lone city leaves it, so this move is
    // announced. The partner stays where it is because wonder 1 has not been lost.
    change_production(lone, wonder_item(2));
    EXPECT_EQ(player.times_shown("STARTWONDER"), 2);
    EXPECT_EQ(cities[partner].production, wonder_item(1));
    EXPECT_FALSE(player.was_shown("SWITCHWONDER"));
}

TEST_F(Lifecycle, ADamMayReplaceAnAtomicStationButNotTheReverse)
{
    // Reading the advances from the improvement table rules out a missing advance as the reason
    // for the refusals below. The first refusal, with fresh water at hand, comes before the
    // factory is there.
    teach(human, {improvements[ImprovementId::RiverDam].prereq, improvements[ImprovementId::AtomicStation].prereq});
    const int city = place_city(human, 10, 10);
    cities[city].flags.set(CityFlag::FreshWater);
    EXPECT_FALSE(can_build_improvement(human, city, ImprovementId::RiverDam));
    set_city_improvement(city, ImprovementId::Factory, true);
    set_city_improvement(city, ImprovementId::AtomicStation, true);
    EXPECT_TRUE(can_build_improvement(human, city, ImprovementId::RiverDam));
    set_city_improvement(city, ImprovementId::AtomicStation, false);
    set_city_improvement(city, ImprovementId::RiverDam, true);
    EXPECT_FALSE(can_build_improvement(human, city, ImprovementId::AtomicStation));
}

TEST_F(Lifecycle, BreakingAPeaceDrawsInTheVictimsAlly)
{
    set_treaty_flags(human, rival, {TreatyFlag::Contact, TreatyFlag::Ceasefire, TreatyFlag::Peace});
    set_treaty_flags(human, third, TreatyFlag::Contact);
    set_treaty_flags(rival, third, TreatyFlag::Alliance);

    // The instigator is none, so the human nation bears the blame itself: its reputation figure
    // rises to 2 and its credit with the victim falls to -2. The third nation goes to war because
    // it is allied to the rival.
    break_treaty(human, rival, none);

    EXPECT_EQ(nations[human].reputation, 2);
    EXPECT_EQ(nations[human].breach_credit[rival], -2);
    EXPECT_TRUE(at_war(rival, human) && at_war(third, human));
    EXPECT_EQ(get_attitude(third, human), 100);
}

TEST_F(Lifecycle, AGreatPowerPaysDoubleForEachTreatyItBreaksUnasked)
{
    game.power_rank[human] = 7;
    nations[human].city_count = 5;
    // The figure grows with guilt, so it is reset before each round. A breach that nobody asked
    // for costs twice the usual 2, which is 4; one made at the third nation's request costs 2.
    for (const int instigator : {none, third}) {
        nations[human].reputation = 0;
        set_treaty_flags(human, rival, {TreatyFlag::Contact, TreatyFlag::Ceasefire, TreatyFlag::Peace});
        break_treaty(human, rival, instigator);
        EXPECT_EQ(nations[human].reputation, instigator == none ? 4 : 2);
    }
    // Only the second round has an instigator, and it rewards the breaker: one credit, and an
    // attitude 15 below the starting 50.
    EXPECT_EQ(nations[third].breach_credit[human], 1);
    EXPECT_EQ(get_attitude(third, human), 50 - 15);
}

TEST_F(Lifecycle, AnAttackBetweenComputersCallsNoAlliesIn)
{
    // The human is allied to the attacker and merely in contact with the victim, so a call for
    // help would show up as war between human and third.
    set_treaty_flags(rival, third, {TreatyFlag::Contact, TreatyFlag::War});
    set_treaty_flags(rival, human, {TreatyFlag::Contact, TreatyFlag::Alliance});
    set_treaty_flags(human, third, TreatyFlag::Contact);
    activate_allies(rival, third);
    EXPECT_FALSE(at_war(human, third));
    EXPECT_FALSE(player.was_shown("ALLYHELPS") || player.was_shown("ACTIVATEALLY"));
}

TEST_F(Lifecycle, BreakingAnAllianceKeepsThePeaceAndSendsUnitsHome)
{
    place_city(human, 10, 10);
    place_city(rival, 30, 10);
    const int guest = place_unit(UnitTypeId::Militia, human, 28, 10);
    set_treaty_flags(human, rival, TreatyFlag::Alliance);

    break_treaty(human, rival, none);

    EXPECT_TRUE(at_peace(human, rival) && !allied(human, rival));
    // The guest stood beside the rival's city at column 30 and has to be back at the human city at
    // column 10, since the alliance that let it stay there is gone.
    EXPECT_EQ(units[guest].x, 10);
    expect_invariants();
}

TEST_F(Lifecycle, ANationWithSettlersFallsOnlyOnce)
{
    game.rule_flags.set(RuleFlag::NoRebirth);
    // With the third nation out of play, the fall of the rival leaves the human alone, which is
    // what ends the game.
    game.alive_mask.clear(third);
    place_unit(UnitTypeId::Settlers, rival, 10, 10);

    EXPECT_TRUE(check_nation_destroyed(rival, human));

    // The settlers are removed as part of the fall. One message and one log entry show that losing
    // them does not set off a second fall.
    EXPECT_EQ(player.times_shown("DESTROYED"), 1);
    EXPECT_EQ(destroyed_nations.count, 1);
    EXPECT_FALSE(is_alive(rival));
    EXPECT_EQ(game_over, GameOver::OneNationLeft);
}

TEST_F(Lifecycle, AFallenComputerNationReturnsOnlyWhileTheGameIsYoung)
{
    teach(human, {AdvanceId::Bronze});
    teach(third, {AdvanceId::Bronze, AdvanceId::Letters});
    teach(barbarians, {AdvanceId::Bronze});
    // The last limit is turn 350 less 35 for each level of difficulty.
    for (const auto& [turn, difficulty, returns] : {std::tuple{360, 0, false}, {300, 2, false}, {300, 0, true}}) {
        game.turn = wrap_i16(turn);
        game.difficulty = wrap_u8(difficulty);
        game.alive_mask.set(rival);

        // The check reports a fall even when the nation is reborn at once, so callers have to ask
        // is_alive to learn whether it is still in play. All three falls are logged.
        EXPECT_TRUE(check_nation_destroyed(rival, human));
        EXPECT_EQ(is_alive(rival), returns) << turn << " " << difficulty;
    }
    EXPECT_EQ(nations[rival].units_alive[UnitTypeId::Settlers], 2); // a second one, where no human has looked
    EXPECT_FALSE(knows_advance(rival, AdvanceId::Bronze));          // the easiest level passes on nothing
    EXPECT_EQ(destroyed_nations.count, 3);
    expect_invariants();
}

TEST_F(Lifecycle, TheLogOfFallenNationsHoldsTwelveShortNames)
{
    replace_heap_string(tribe_of(rival).plural, "A name much longer than the field");
    game.rule_flags.set(RuleFlag::NoRebirth);
    // Slot 11 is the last of the twelve. The name is cut to 23 characters there, and the next fall
    // is still announced but leaves the count at 12.
    destroyed_nations.count = 11;
    check_nation_destroyed(rival, human);
    EXPECT_EQ(destroyed_nations.name[11].view(), "A name much longer than");
    game.alive_mask.set(third);
    check_nation_destroyed(third, human);
    EXPECT_EQ(destroyed_nations.count, 12);
    EXPECT_EQ(player.times_shown("DESTROYED"), 2);
}

TEST_F(Lifecycle, ARefusedLockLeavesNothingLocked)
{
    // The result tells of refusal: false means that the lock was taken, true that it was not. The
    // human's area reaches the square held by the rival, so none of it may be locked, not even the
    // squares that were free.
    EXPECT_FALSE(acquire_tile_lock(rival, 14, 10, none, none, none, {}));
    EXPECT_TRUE(acquire_tile_lock(human, 10, 10, none, 30, 30, TileLockFlag::Area));
    for (const Point square : all_squares())
        ASSERT_EQ(tile_lock_owner(square.x, square.y), (square == Point{14, 10} ? rival : none));
}

} // namespace
} // namespace qor
