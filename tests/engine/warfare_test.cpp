// Where movement, combat, capture, spies and scenario events meet: everything here starts from one step of one unit.
#include "base/random.h"
#include "engine/events/triggers.h"
#include "engine/movement/move_step.h"
#include "engine/orders/air_transport.h"
#include "engine/turn/loop_state.h"
#include "harness/headless_rules.h"
#include "harness/invariants.h"
#include "model/cities/city_queries.h"
#include "model/events/event_list.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/nations/treaties.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"
#include "support/rules/rules_test.h"

#include <random>

namespace qor {
namespace {

// Index of the direction that adds 2 to x and leaves y: neighbours in a row are two columns apart,
// as (20,10) and (22,10).
constexpr int east = 1;

// Puts human and rival at war over town, which lies one step east of (20,10). Events go straight
// into scenario_events without a script, and a test fills in what the event's action needs before
// the step that sets it off.
class WarfareTest : public test::RulesTest {
protected:
    WarfareTest()
    {
        set_treaty_flags(human, rival, {TreatyFlag::Contact, TreatyFlag::War});
        place_city(human, 10, 10, 5);
        place_city(rival, 40, 10, 5);
        // So that tanks always beat militia.
        unit_types[UnitTypeId::Tanks].attack = 90;
        unit_types[UnitTypeId::Militia].defence = 0;
    }

    // The result does not tell whether the unit moved: it is false for a capture, though the
    // captor then stands in the city.
    static bool step_east(int unit) { return move_unit_interactive(unit, east); }

    ScenarioEvent& add_event(EventTrigger trigger, EventActions actions) const
    {
        events_loaded = true;
        ScenarioEvent& event = scenario_events.add_event();
        event.trigger = trigger;
        event.actions = actions;
        // These defaults satisfy both triggers in use: the nations and unit type serve UnitKilled,
        // the city name CityTaken.
        event.attacker = event.defender = NationRef::Anybody;
        event.unit_type = UnitTypeId::Militia;
        event.city_name = cities[town].name.str();
        return event;
    }

    static EventCorners area(int left, int top, int right, int bottom)
    {
        return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    }

    // Initialised before the constructor body, so this is the first city placed and the two in the
    // body get higher numbers.
    const int town = place_city(rival, 22, 10, 4);
};

TEST_F(WarfareTest, OneStepBeatsTheGarrisonAndTheNextTakesTheCity)
{
    place_unit(UnitTypeId::Militia, rival, 22, 10, town);
    // Homed in town but standing elsewhere; the capture has to remove it, too.
    place_unit(UnitTypeId::Militia, rival, 30, 10, town);
    EXPECT_FALSE(step_east(place_unit(UnitTypeId::Tanks, human, 20, 10)));
    EXPECT_EQ(cities[town].size, 3);
    // The militia's death renumbers the units, so the tanks are followed through game.moving_unit,
    // not through the number they were placed with.
    ASSERT_EQ(first_unit_at(20, 10), game.moving_unit);
    EXPECT_EQ(units[game.moving_unit].moves_spent, cosmic.road_multiplier);

    units[game.moving_unit].damage = 1;
    EXPECT_FALSE(step_east(game.moving_unit));
    EXPECT_EQ(cities[town].owner, human);
    EXPECT_EQ(cities[town].size, 2);
    ASSERT_EQ(game.unit_count, 1);
    EXPECT_EQ(first_unit_at(22, 10), 0);
    EXPECT_EQ(units[0].damage, 0);
    expect_invariants();
}

TEST_F(WarfareTest, AUnitCreatedForOneThatDiedDoesNotHideTheRenumbering)
{
    // One unit dies and one is born during the same battle, so the unit count is unchanged
    // although the numbers have shifted. Code that looked only at the count would go on with the
    // wrong unit.
    ScenarioEvent& event = add_event(EventTrigger::UnitKilled, EventAction::CreateUnit);
    event.create_owner = NationRef::TriggerDefender;
    event.create_unit_type = UnitTypeId::Spearmen;
    event.create_locations[0] = {22, 14};
    event.create_location_count = 1;
    place_unit(UnitTypeId::Militia, rival, 22, 14);
    const int tanks = place_unit(UnitTypeId::Tanks, human, 20, 14);
    const int bystander = place_unit(UnitTypeId::Militia, human, 10, 10);
    // A mark on a unit that takes no part: it shows up a change made through a stale number that
    // now means the bystander.
    units[bystander].flags.set(UnitFlag::Defensive);

    EXPECT_FALSE(step_east(tanks));
    EXPECT_EQ(units[first_unit_at(22, 14)].type, UnitTypeId::Spearmen);
    EXPECT_TRUE(units[first_unit_at(10, 10)].flags.has(UnitFlag::Defensive));
    expect_invariants();
}

TEST_F(WarfareTest, AFloodInMidBattleTakesBothSidesAndTheCity)
{
    ScenarioEvent& event = add_event(EventTrigger::UnitKilled, EventAction::ChangeTerrain);
    event.terrain_type = Terrain::Ocean;
    // Covers the attacker's square and town, so that the kill drowns the tanks and the city while
    // the step is still under way.
    event.terrain_rect = area(20, 10, 22, 10);
    // Numbered after town, so it gets a new number when town goes. Its size of 7 and the
    // spearmen's home show whether the tables followed.
    const int later_city = place_city(rival, 50, 10, 7);
    place_unit(UnitTypeId::Militia, rival, 22, 10);
    const int tanks = place_unit(UnitTypeId::Tanks, human, 20, 10);
    place_unit(UnitTypeId::Spearmen, rival, 50, 10, later_city);

    EXPECT_FALSE(step_east(tanks));
    EXPECT_EQ(nations[human].units_alive[UnitTypeId::Tanks], 0);
    EXPECT_EQ(city_at(22, 10), none);
    EXPECT_EQ(cities[city_at(50, 10)].size, 7);
    EXPECT_EQ(units[first_unit_at(50, 10)].home(), city_at(50, 10));
    expect_invariants();
}

TEST_F(WarfareTest, ACaptureThatDoomsTheCaptorLeavesTheNextCityAlone)
{
    // Taking town destroys the captor's nation, and town with it, before the capture has finished.
    add_event(EventTrigger::CityTaken, EventAction::DestroyNation).destroy_nation = NationRef::TriggerAttacker;
    place_city(rival, 50, 10, 7);
    EXPECT_FALSE(step_east(place_unit(UnitTypeId::Tanks, human, 20, 10)));
    EXPECT_EQ(game_over, GameOver::Destroyed);
    EXPECT_EQ(city_at(22, 10), none);
    // If the rest of the capture used town's old number, it would mark another city as taken.
    EXPECT_EQ(cities[city_at(50, 10)].captured_turn, 0);
    expect_invariants();
}

TEST_F(WarfareTest, WanderingSettlersDoNotMakeADoomedNationFallTwice)
{
    add_event(EventTrigger::CityTaken, EventAction::DestroyNation).destroy_nation = NationRef::TriggerDefender;
    // Without this flag the nation would start anew, as the next test shows.
    game.rule_flags.set(RuleFlag::NoRebirth);
    place_unit(UnitTypeId::Settlers, rival, 44, 10);
    step_east(place_unit(UnitTypeId::Tanks, human, 20, 10));
    EXPECT_EQ(city_owner_at(22, 10), human);
    EXPECT_EQ(city_at(40, 10), none);
    // Both the event and the capture can find rival without cities, but the fall must be reported
    // and recorded once.
    EXPECT_EQ(player.times_shown("DESTROYED"), 1);
    EXPECT_EQ(destroyed_nations.destroyer[0], human);
    expect_invariants();
}

TEST_F(WarfareTest, TheCaptorDoesNotDestroyTheHeirOfANationThatAnEventEnded)
{
    add_event(EventTrigger::CityTaken, EventAction::DestroyNation).destroy_nation = NationRef::TriggerDefender;
    step_east(place_unit(UnitTypeId::Tanks, human, 20, 10));
    // The settlers belong to the reborn nation, which has no city yet and must not be counted as
    // destroyed for that.
    EXPECT_EQ(nations[rival].units_alive[UnitTypeId::Settlers], 1);
    EXPECT_EQ(destroyed_nations.count, 0);
    expect_invariants();
}

TEST_F(WarfareTest, AMissileOnAnEmptyCityDiesWithOrWithoutAShield)
{
    set_city_improvement(town, ImprovementId::MissileShield, true);
    step_east(place_unit(UnitTypeId::NuclearMissile, human, 20, 10));
    // The shield stops the missile and the city keeps its 4 citizens; without it half of them die.
    // The missile is used up both times.
    EXPECT_EQ(cities[town].size, 4);
    set_city_improvement(town, ImprovementId::MissileShield, false);
    step_east(place_unit(UnitTypeId::NuclearMissile, human, 20, 10));
    EXPECT_EQ(cities[town].size, 2);
    EXPECT_EQ(game.unit_count, 0);
    expect_invariants();
}

TEST_F(WarfareTest, AComputerThatEmptiesACitySendsItsNeighboursIn)
{
    // The constructor's city at (10,10) has this one defender, so the tanks leave it open to
    // rival.
    place_unit(UnitTypeId::Militia, human, 10, 10);
    place_unit(UnitTypeId::Riders, rival, 8, 8);
    for (const Point road : {Point{8, 8}, Point{9, 9}})
        set_tile_improvements(road.x, road.y, TileFlag::Road, true);
    place_unit(UnitTypeId::Riders, rival, 30, 10);
    step_east(place_unit(UnitTypeId::Tanks, rival, 8, 10));
    const Unit& near = units[first_unit_at(8, 8)];
    EXPECT_EQ(near.orders, UnitOrder::GoTo);
    EXPECT_EQ(near.goto_x, 10);
    EXPECT_EQ(units[first_unit_at(30, 10)].orders, UnitOrder::None);
}

TEST_F(WarfareTest, ADiplomatJoinsTheUnitItHasBought)
{
    nations[human].treasury = 1000;
    place_unit(UnitTypeId::Militia, rival, 22, 14);
    player.answer("DESERT2", 1);
    EXPECT_TRUE(step_east(place_unit(UnitTypeId::Diplomat, human, 20, 14)));
    EXPECT_EQ(stack_size(first_unit_at(22, 14)), 2);
    EXPECT_EQ(units_owner_at(22, 14), human);
    expect_invariants();
}

TEST_F(WarfareTest, SabotageAtPeaceWrecksABuildingAndStartsAWar)
{
    constexpr int sabotage = 3;
    set_treaty_flags(human, rival, TreatyFlag::Peace);
    set_city_improvement(town, ImprovementId::MissileShield, true);
    set_city_improvement(town, ImprovementId::Market, true);
    player.answer("SPYMENU", sabotage);
    player.answer("INCIDENT", 1);
    EXPECT_FALSE(step_east(place_unit(UnitTypeId::Diplomat, human, 20, 10)));
    EXPECT_FALSE(city_has_improvement(town, ImprovementId::Market));
    EXPECT_TRUE(city_has_improvement(town, ImprovementId::MissileShield));
    EXPECT_TRUE(player.was_shown("INCIDENTWAR"));
    EXPECT_TRUE(at_war(rival, human));
    EXPECT_EQ(game.unit_count, 0);
}

/// Crowds of every kind of unit blunder about a stretch of coast, while the player answers at random and events go off.
class MeleeTest : public test::RulesTest, public testing::WithParamInterface<int>, private Dialogs {
protected:
    static constexpr int left = 10, top = 10, columns = 8, rows = 10;

    MeleeTest() : dice_(GetParam())
    {
        outside.dialogs = this;
        qor::srand(GetParam());
        // The sea starts at x = 10 + 16 - 4 = 22, so two of the eight columns are water and the
        // rest is land.
        paint_terrain(Terrain::Ocean, left + 2 * columns - 4, 0, left + 2 * columns + 4, map_height);
        game.wonder_city[WonderId::NuclearWeapons] = wonder_lost;
        for (int nation = human; nation <= third; ++nation)
            arm(nation);
        // Cities come before events, because add_event draws a city by number and needs at least
        // one.
        for (int count = 0; count < 12; ++count)
            found_city();
        for (int count = 0; count < 12; ++count)
            add_event();
    }

    int roll(int sides) { return static_cast<int>(dice_() % sides); }

    Point any_square()
    {
        const int y = top + roll(rows);
        // Adds 1 on odd rows, so x and y are both even or both odd as the map requires: row 13,
        // column 3 gives x = 10 + 6 + 1 = 17.
        return {left + 2 * roll(columns) + y % 2, y};
    }

    void recruit()
    {
        const int owner = roll(third + 1);
        const int type = any_unit_type();
        const auto [x, y] = any_square();
        const int holder = city_or_unit_owner_at(x, y);
        const int domain = unit_types[type].domain;
        // Gives up without a unit when the nation is gone, the square is another's, or a land unit
        // would stand in the sea or a ship on land.
        if (!is_alive(owner) || (holder != none && holder != owner) ||
            (domain != Domain::Air && is_ocean(x, y) != (domain == Domain::Sea)))
            return;
        place_unit(type, owner, x, y, owner == barbarians ? none : nearest_city(x, y, owner));
    }

    void move_somebody()
    {
        // Needs at least one unit, as roll takes the remainder by its argument.
        const int unit = roll(game.unit_count);
        // Fresh moves and no orders let the unit act whatever it did before; the globals must name
        // it and its nation, since no turn loop is running.
        units[unit].moves_spent = 0;
        units[unit].orders = UnitOrder::None;
        game.moving_nation = units[unit].owner;
        game.active_unit = wrap_i16(unit);
        if (units[unit].type == UnitTypeId::Paratroopers && roll(2) == 0) {
            const auto [x, y] = any_square();
            paradrop_unit(unit, x, y);
        } else {
            move_unit_interactive(unit, roll(direction_count));
        }
    }

private:
    Answer show(const Question& question) override
    {
        const std::vector<int> options = choices_of(question).options;
        // Picks among the options on offer, so the answer fits its dialog; 0 when there is nothing
        // to pick.
        return {options.empty() ? 0 : options[roll(static_cast<int>(options.size()))]};
    }

    int any_unit_type()
    {
        using namespace UnitTypeId;
        constexpr std::array types{Settlers, Militia, Tanks,      Tanks,   Commandos, Paratroopers,
                                   Bomber,   Fighter, Helicopter, Missile, Spy,       Spy,
                                   Diplomat, Caravan, Troopship,  Cruiser, Carrier,   Submarine};
        return roll(80) == 0 ? NuclearMissile : types[roll(types.size())];
    }

    void arm(int nation)
    {
        constexpr std::array standings{TreatyFlag::War, TreatyFlag::War, TreatyFlag::Peace, TreatyFlag::Alliance};
        // Goes round 1 to 2, 2 to 3 and 3 to 1, so the three pairs each get one standing, half of
        // them war on average.
        const int neighbour = nation % third + 1;
        set_treaty_flags(nation, neighbour, TreatyFlag::Contact);
        set_treaty_flags(nation, neighbour, standings[roll(standings.size())]);
        nations[nation].treasury = 10000;
        nations[nation].government = wrap_u8(roll(government_count));
        game.power_rank[nation] = wrap_u8(nation);
        teach(nation, {AdvanceId::Rockets, AdvanceId::ChainReactions, AdvanceId::IrregularWarfare,
                       unit_types[UnitTypeId::Diplomat].prereq, nation});
    }

    void found_city()
    {
        const auto [x, y] = any_square();
        if (is_ocean(x, y) || city_at(x, y) != none)
            return;
        const int owner = roll(2) == 0 ? rival : human + roll(third);
        const int city = place_city(owner, x, y, 1 + roll(10));
        // The count includes the city just placed, so 1 means the nation's first, which becomes
        // its capital.
        set_city_improvement(city, ImprovementId::Palace, nations[owner].city_count == 1);
        set_city_improvement(city, ImprovementId::Market, true);
    }

    void add_event()
    {
        using enum EventAction;
        constexpr std::array actions{CreateUnit,     CreateUnit,    MakeAggression,
                                     MakeAggression, ChangeTerrain, DestroyNation};
        const auto either_side = [&] { return wrap_i16(NationRef::TriggerAttacker - roll(2)); };
        events_loaded = true;
        ScenarioEvent& event = scenario_events.add_event();
        event.trigger = roll(2) == 0 ? EventTrigger::UnitKilled : EventTrigger::CityTaken;
        event.actions = actions[roll(actions.size())];
        event.attacker = event.defender = NationRef::Anybody;
        event.unit_type = wrap_i16(any_unit_type());
        event.city_name = cities[roll(game.city_count)].name.str();
        event.create_owner = either_side();
        event.create_unit_type = wrap_i16(any_unit_type());
        event.create_location_count = max_event_locations;
        for (Point& square : event.create_locations)
            square = any_square();
        event.aggressor = either_side();
        event.victim = wrap_i16(human + roll(third));
        event.destroy_nation = either_side();
        event.terrain_type = wrap_i16(roll(terrain_count));
        const auto [x, y] = any_square();
        event.terrain_rect = {{{x - 3, y - 3}, {x + 3, y - 3}, {x + 3, y + 3}, {x - 3, y + 3}}};
    }

    // Drives the test's own choices apart from the engine's generator. Both are seeded with the
    // parameter, so a failing seed replays move for move.
    std::minstd_rand dice_;
};

TEST_P(MeleeTest, TheTablesStaySoundAfterEveryStep)
{
    for (int step = 0; step < 600; ++step) {
        recruit();
        if (game.unit_count > 0)
            move_somebody();
        // Stops at the first broken table, so the step reported is the one that broke it.
        ASSERT_EQ(check_invariants(), std::vector<std::string>{}) << "after step " << step;
    }
}

// The upper end is excluded: seeds 1 to 30.
INSTANTIATE_TEST_SUITE_P(Seeds, MeleeTest, testing::Range(1, 31));

} // namespace
} // namespace qor
