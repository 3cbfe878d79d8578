/*
 * Checks the rules that work on the model's shared tables: units and stacks, cities, nations,
 * treaties, AI goals and the calendar. The tests place units and cities with the fixture's
 * helpers, set single fields of the tables by hand, and then call the rule functions. Many of
 * these leave results in the same tables or in globals such as `adjacent_nation`, so the order of
 * calls within a test matters. The figures in the rules are set by a test wherever its expected
 * numbers depend on them.
 */
#include "base/numbers.h"
#include "model/calendar.h"
#include "model/cities/city_queries.h"
#include "model/map/tiles.h"
#include "model/nations/era.h"
#include "model/nations/goals.h"
#include "model/nations/meeting_state.h"
#include "model/nations/treaties.h"
#include "model/nations/wonders.h"
#include "model/records/tracked_index.h"
#include "model/units/adjacency.h"
#include "model/units/cargo.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"
#include "support/rules/rules_test.h"

#include <algorithm>

namespace qor {
namespace {

using Tables = test::RulesTest;

// Lists unit numbers from the top of the stack down.
std::vector<int> stack_at(int x, int y)
{
    std::vector<int> members;
    for (const int unit : units_at(x, y))
        members.push_back(unit);
    return members;
}

TEST_F(Tables, StacksKeepTheirOrderAndTheSquaresMark)
{
    // The units get the numbers 0 to 3 in this order, and each one placed goes on top of those
    // before it.
    for (const int type : {UnitTypeId::Galley, UnitTypeId::Militia, UnitTypeId::Carrack, UnitTypeId::Militia})
        place_unit(type, human, 10, 10);
    EXPECT_EQ(stack_at(10, 10), (std::vector{3, 2, 1, 0}));
    // Any member may stand for its stack. The ships 2 and 0 come to the top, and both groups keep
    // their order within.
    ships_to_stack_top(1);
    EXPECT_EQ(stack_at(10, 10), (std::vector{2, 0, 3, 1}));
    move_unit_to_stack_bottom(2);
    EXPECT_EQ(stack_at(10, 10), (std::vector{0, 3, 1, 2}));
    // The whole stack leaves, though unit 1 is in its middle, so the old square must lose its
    // owner.
    move_stack(1, 12, 10);
    EXPECT_EQ(units_owner_at(10, 10), none);
    expect_invariants();
}

TEST_F(Tables, AShipInPortTakesItsOwnPassengersFirstAndOnlySentries)
{
    // Two places for three sleeping units, so one has to stay behind.
    unit_types[UnitTypeId::Galley].capacity = 2;
    const int ship = place_unit(UnitTypeId::Galley, human, 10, 10);
    const int booked = place_unit(UnitTypeId::Militia, human, 10, 10);
    const int left_behind = place_unit(UnitTypeId::Militia, human, 10, 10);
    const int waiting = place_unit(UnitTypeId::Militia, human, 10, 10);
    const int awake = place_unit(UnitTypeId::Militia, human, 10, 10);
    for (const int unit : {booked, left_behind, waiting})
        set_unit_sentry(unit);
    // A sentry's `goto_x` holds the number of the ship it is booked on.
    units[booked].goto_x = wrap_i16(ship);

    EXPECT_EQ(assign_ship_cargo(ship, true), 0);
    // The ship goes to the hold square first and each passenger lands on top of it, so the list
    // read from its end shows the order of boarding: `booked` first, though it stood lowest of the
    // three, then `waiting`, which stood above `left_behind`.
    EXPECT_EQ(stack_at(cargo_hold, cargo_hold), (std::vector{waiting, booked, ship}));
    EXPECT_EQ(stack_at(10, 10), (std::vector{awake, left_behind}));
}

TEST_F(Tables, DamageSlowsAShipButNotBelowTwoMoves)
{
    cosmic.road_multiplier = 3;
    UnitType& type = unit_types[UnitTypeId::Carrack];
    type.moves = 15;
    type.hit_points = 20;
    const int ship = place_unit(UnitTypeId::Carrack, human, 10, 10);
    // Speed falls with the strength that is left, in whole moves of 3 points. With 10 of 20 left,
    // 15 points become 7.5, which is rounded up to 9. With 1 of 20 left it would be 3, which is
    // raised to two moves, or 6.
    for (const auto& [damage, allowance] : {std::pair{0, 15}, {10, 9}, {19, 6}}) {
        units[ship].damage = wrap_u8(damage);
        EXPECT_EQ(move_allowance(ship), allowance) << damage;
    }
}

TEST_F(Tables, AUnitToldToWaitComesLast)
{
    game.active_unit = wrap_i16(place_unit(UnitTypeId::Militia, human, 10, 10));
    const int far = place_unit(UnitTypeId::Militia, human, 30, 10);
    units[0].flags.set(UnitFlag::Skipped);
    units[far].flags.set(UnitFlag::Skipped);
    // Both units are marked as skipped, and the active one is still passed over in favour of the
    // other. Only when `far` has ended its moves does the turn come back to unit 0.
    EXPECT_EQ(find_next_active_unit(0), far);
    end_unit_moves(far);
    EXPECT_EQ(find_next_active_unit(0), 0);
}

TEST_F(Tables, ZonesOfControlReachAcrossTheSeamButNotIntoCitiesOrFromAllies)
{
    // The last column touches column 0, so this unit is next to both squares asked about, (0, 10)
    // and (0, 12).
    place_unit(UnitTypeId::Militia, rival, map_width - 1, 11);
    EXPECT_TRUE(zone_of_control_at(0, 10, human));
    // `adjacent_nation` is set by the call before, so it has to be read before the next query.
    EXPECT_EQ(adjacent_nation, rival);
    place_city(human, 0, 12);
    EXPECT_FALSE(zone_of_control_at(0, 12, human));
    set_treaty_flags(human, rival, TreatyFlag::Alliance);
    EXPECT_FALSE(zone_of_control_at(0, 10, human));
}

TEST_F(Tables, CitySearchesAndFigures)
{
    place_city(rival, 14, 10, 3);
    const int later = place_city(third, 6, 10);
    place_city(human, 10, 12);
    // Both cities are four half-steps away, which is a distance of 3, and the one founded later is
    // found. The human's city is nearer but doesn't belong to the nations asked for.
    EXPECT_EQ(nearest_city(10, 10, rival, any_body, third), later);
    EXPECT_EQ(nearest_city_distance, 3);
    EXPECT_EQ(nearest_city(10, 10, rival, with_port), none);

    std::string text;
    // With -1 the figure is worked out from the nation's cities: one city of size 3 gives 1 + 2 +
    // 3 = 6 times 10,000. Any other figure here is taken as a number of ten-thousands, so 1205
    // gives 12,050,000.
    append_nation_population(text, rival, -1);
    append_nation_population(text += ' ', rival, 1205);
    EXPECT_EQ(text, "60,000 12,050,000");
}

TEST_F(Tables, AWonderStopsWorkingWhenAnyNationOutgrowsIt)
{
    wonder_expiry[WonderId::Walls] = AdvanceId::GunFounding;
    game.wonder_city[WonderId::Walls] = wrap_i16(place_city(human, 10, 10));
    // What the barbarians know doesn't count. The wonder fails once a real nation has the advance,
    // even if its owner hasn't.
    teach(barbarians, {AdvanceId::GunFounding});
    EXPECT_TRUE(nation_has_wonder(human, WonderId::Walls));
    teach(rival, {AdvanceId::GunFounding});
    EXPECT_EQ(wonder_owner(WonderId::Walls), none);
}

TEST_F(Tables, TreatiesImplyAndExcludeEachOther)
{
    using enum TreatyFlag;
    set_treaty_flags(human, rival, {Contact, War, Aggressor, FirstStrike, Fought});
    // An alliance brings peace with it and removes war and the marks of how it was fought. The
    // result is read from the rival's side, which shows that both sides are changed.
    set_treaty_flags(human, rival, Alliance);
    EXPECT_EQ(treaty(rival, human), (TreatyFlags{Contact, Peace, Alliance, RefusesTalks}));
    set_treaty_flags(human, rival, War);
    EXPECT_EQ(treaty(rival, human), (TreatyFlags{Contact, War, RefusesTalks}));
    // War can't outlast contact. RefusesTalks, which no call here sets by name, is the one flag
    // that stays.
    clear_treaty_flags(human, rival, Contact);
    EXPECT_EQ(treaty(human, rival), TreatyFlags(RefusesTalks));

    meeting = {.attitude = 50, .human = human, .computer = rival};
    // 50 - 70 is held at 0. The change also reaches `meeting.attitude`, which the next line reads.
    EXPECT_EQ(adjust_attitude(rival, human, -70), 0);
    EXPECT_EQ(attitude_level(meeting.attitude), 0);
    // The two ends of the scale have levels of their own, 0 and 8. The other pairs stand on both
    // sides of a border, such as 61 and 62.
    for (const auto& [attitude, level] : {std::pair{10, 1}, {11, 2}, {61, 4}, {62, 5}, {99, 7}, {100, 8}})
        EXPECT_EQ(attitude_level(attitude), level);
}

TEST_F(Tables, WarIsWantedOnlyWithoutPeaceAndPatienceIsShortestInWar)
{
    using enum TreatyFlag;
    // A higher attitude is a worse one: at 50 a nation with mere contact begins to want war, and
    // under peace patience falls from 5 at 24 to 3 at 61.
    struct Case {
        TreatyFlags word;
        int attitude;
        bool wants_war;
        int patience; // with a reputation wonder on the human's side too
    };
    const Case cases[] = {
        {{}, 90, false, 2},
        {Contact, 49, false, 3},
        {Contact, 50, true, 3},
        {{Contact, Ceasefire}, 70, true, 2},
        {{Contact, Peace}, 24, false, 5},
        {{Contact, Peace}, 61, false, 3},
        {{Contact, Alliance}, 90, false, 5},
        {{Contact, War}, 0, true, 2},
    };
    // This is city 0, the one that gets the wonder below.
    place_city(human, 10, 10);
    for (const Case& c : cases) {
        // Treaty flags last from one case to the next, and a new one can imply or exclude others,
        // so the old ones go first.
        clear_treaty_flags(human, rival, {Contact, Ceasefire, Peace, Alliance, War});
        set_treaty_flags(human, rival, c.word);
        set_attitude(rival, human, c.attitude);
        meeting.attitude = c.attitude;
        EXPECT_EQ(wants_war(rival, human), c.wants_war) << c.attitude;
        game.wonder_city[WonderId::Reputation] = none;
        const int plain = patience_limit(human, rival);
        game.wonder_city[WonderId::Reputation] = 0;
        EXPECT_EQ(patience_limit(human, rival), c.patience) << c.attitude;
        // The wonder adds one to the patience, except in war, where it is 2 with or without it.
        EXPECT_EQ(plain, at_war(human, rival) ? 2 : c.patience - 1) << c.attitude;
    }
}

TEST_F(Tables, GoalsLapseAtTheSecondAgeingUnlessSecondary)
{
    add_ai_goal(rival, 4, 4, UnitRole::Attack, 3);
    add_secondary_ai_goal(rival, 6, 6, UnitRole::Defend, 2);
    // The first ageing only marks the goal, and its priority still counts. The second removes it.
    // Secondary goals aren't touched.
    age_ai_goals(rival);
    EXPECT_EQ(ai_goal_priority(rival, 4, 4, UnitRole::Attack), 3);
    age_ai_goals(rival);
    EXPECT_EQ(ai_goal_priority(rival, 4, 4, UnitRole::Attack), 0);
    EXPECT_EQ(ai_goal_priority(rival, 6, 6, UnitRole::Defend), 2);

    // Fills the list with 48 goals of priority 6. One of priority 5 then finds no room, while one
    // of 7 goes to the front and pushes out the last, at x 47, which leaves x 46 at the end.
    for (int i = 0; i < 48; ++i)
        add_ai_goal(third, i, i & 1, UnitRole::Attack, 6);
    add_ai_goal(third, 8, 8, UnitRole::Attack, 5);
    add_ai_goal(third, 9, 9, UnitRole::Attack, 7);
    EXPECT_EQ(ai_goal_priority(third, 8, 8, UnitRole::Attack), 0);
    EXPECT_EQ(nations[third].ai_goals.front().priority, 7);
    EXPECT_EQ(nations[third].ai_goals.back().x, 46);
}

// Ignores the priority, so a marked copy and a fresh one of the same goal are counted as two.
int copies_of_goal(int nation, int x, int y, int kind)
{
    return static_cast<int>(
        std::count_if(nations[nation].ai_goals.begin(), nations[nation].ai_goals.end(),
                      [&](const AiGoal& goal) { return goal.x == x && goal.y == y && goal.kind == kind; }));
}

TEST_F(Tables, AGoalIsKeptOnceAndRenewedByAFreshCopy)
{
    // While an unmarked copy is in the list, the same or a lower priority adds nothing.
    add_ai_goal(rival, 4, 4, UnitRole::Attack, 3);
    add_ai_goal(rival, 4, 4, UnitRole::Attack, 3);
    add_ai_goal(rival, 4, 4, UnitRole::Attack, 2);
    EXPECT_EQ(copies_of_goal(rival, 4, 4, UnitRole::Attack), 1);

    age_ai_goals(rival);
    // A marked copy no longer stands in the way, so even a lower priority gets in beside it.
    add_ai_goal(rival, 4, 4, UnitRole::Attack, 2);
    EXPECT_EQ(copies_of_goal(rival, 4, 4, UnitRole::Attack), 2);
    EXPECT_EQ(ai_goal_priority(rival, 4, 4, UnitRole::Attack), 3); // the marked copy, by its magnitude
    // The first of these removes the old copy and marks the new one. The second removes that too.
    age_ai_goals(rival);
    age_ai_goals(rival);
    EXPECT_EQ(ai_goal_priority(rival, 4, 4, UnitRole::Attack), 0);
}

TEST_F(Tables, ASecondaryGoalPushesOutTheLastSlotEvenWhenAnotherIsEmpty)
{
    auto& goals = nations[rival].ai_secondary_goals;
    for (int i = 0; i < 16; ++i)
        add_secondary_ai_goal(rival, 2 * i, 0, UnitRole::Defend, 2);
    drop_secondary_ai_goals_near(rival, UnitRole::Attack, 10, 0, 4); // another kind
    // With distance 0 only the goal on the square itself is dropped: x 10 is at 2 * 5, so slot 5
    // becomes empty.
    drop_secondary_ai_goals_near(rival, UnitRole::Defend, 10, 0, 0);
    EXPECT_EQ(goals[5].kind, GoalKind::Empty);
    EXPECT_EQ(goals[5].priority, 0);

    // The higher priority goes in at the front and moves everything down by one, the empty slot
    // included, which goes from 5 to 6.
    add_secondary_ai_goal(rival, 40, 0, UnitRole::Defend, 3);
    EXPECT_EQ(goals[0].x, 40);
    EXPECT_EQ(goals[6].kind, GoalKind::Empty);
    EXPECT_EQ(goals[15].x, 28); // the goal at x 30 is lost
    add_secondary_ai_goal(rival, 42, 0, UnitRole::Defend, 1);
    EXPECT_EQ(goals[6].x, 42); // an empty slot takes a goal of any priority
}

TEST_F(Tables, PostingAGoalSendsFreeWarshipsAndFightersInTheirOwnTurnOnly)
{
    using namespace UnitTypeId;
    for (const auto& [type, role] : {std::pair{Riders, UnitRole::NavalCombat},
                                     {Chariots, UnitRole::AirSuperiority},
                                     {Knights, UnitRole::Attack}}) {
        // Each assignment replaces the whole record, so fields that aren't named fall back to
        // their defaults and the shipped rules have no say in the result.
        unit_types[type] = {.moves = 6, .role = wrap_u8(role)};
    }
    // With 250 moves each goal is within range for this type, so distance can't be what keeps
    // `at_sea` where it is.
    unit_types[Paladins] = {.moves = 250, .role = UnitRole::NavalCombat};
    paint_terrain(Terrain::Ocean, 50, 0, 60, map_height - 1);
    game.moving_nation = rival;
    // Four half-steps east is a real distance of 3, which takes 6 move points there and back.
    const int ram = place_unit(Riders, rival, 10, 10);
    const int fighter = place_unit(Chariots, rival, 10, 12);
    const int tired = place_unit(Riders, rival, 10, 14);
    // One point short: 5 are left where 6 are needed.
    units[tired].moves_spent = 1;
    const int knight = place_unit(Knights, rival, 10, 16);
    const int at_sea = place_unit(Paladins, rival, 54, 10);
    const int players = place_unit(Riders, human, 12, 10);

    // Posting a goal gives the orders at once, without a later pass over the units. The third goal
    // is the one that `tired` would serve, and it finds nobody.
    add_ai_goal(rival, 14, 10, UnitRole::NavalCombat, 2);
    add_ai_goal(rival, 14, 12, UnitRole::AirSuperiority, 2);
    add_ai_goal(rival, 14, 14, UnitRole::NavalCombat, 2);
    add_ai_goal(rival, 14, 16, UnitRole::Attack, 2);
    EXPECT_EQ(units[ram].orders, UnitOrder::GoTo);
    EXPECT_EQ(units[ram].goto_x, 14);
    EXPECT_EQ(units[ram].goto_y, 10);
    EXPECT_EQ(units[fighter].orders, UnitOrder::GoTo);
    EXPECT_EQ(units[fighter].goto_y, 12);
    for (const int unit : {tired, knight, at_sea, players})
        EXPECT_EQ(units[unit].orders, UnitOrder::None) << unit;

    // The ram is made free again, so that only the turn can keep it from the next goal.
    units[ram].orders = UnitOrder::None;
    game.moving_nation = human;
    add_ai_goal(rival, 12, 10, UnitRole::NavalCombat, 2);
    // Here nation and turn agree and the goal is close by, yet the human's unit isn't ordered
    // about.
    add_ai_goal(human, 14, 10, UnitRole::NavalCombat, 2);
    EXPECT_EQ(units[ram].orders, UnitOrder::None);
    EXPECT_EQ(units[players].orders, UnitOrder::None);
}

TEST_F(Tables, TheCalendarSkipsYearZeroAndSlowsAfterALaunch)
{
    // Turns are worth 50 years at first: 59 of them lead from -4000 to -1050 at turn 60. From turn
    // 61, at -1000, they are worth 25, so turn 101 would fall on year 0 and becomes year 1.
    for (const auto& [turn, year] : {std::pair{1, -4000}, {60, -1050}, {62, -975}, {101, 1}, {400, 1899}, {402, 1901}})
        EXPECT_EQ(turn_to_year(turn), year) << turn;
    // From the launch turn on a turn is one year: -975 at turn 62, then three more to -972.
    game.first_launch_turn = 62;
    EXPECT_EQ(turn_to_year(65), -972);

    game.game_flags.set(GameFlag::Scenario);
    // An increment of -1 makes the calendar count months. 23000 is 1916 * 12 + 8, and month 8
    // counted from 0 is September.
    scenario.year_increment = -1;
    scenario.start_year = 23000;
    std::string text;
    append_year(text, turn_to_year(1));
    EXPECT_EQ(text, "Sep 1916");
}

TEST(TrackedIndex, FollowsItsRecordUntilThatIsDeleted)
{
    const TrackedUnit unit(5);
    const TrackedCity city(5);
    // Deleting a record above changes nothing, and one below moves the index from 5 to 4. The call
    // reaches the object through its class, so even a constant one changes. Cities are tracked
    // apart from units.
    TrackedUnit::renumber_after_deletion(6);
    TrackedUnit::renumber_after_deletion(2);
    EXPECT_EQ(unit, 4);
    TrackedUnit::renumber_after_deletion(4);
    EXPECT_FALSE(unit.exists());
    EXPECT_EQ(city, 5);
}

TEST_F(Tables, AnEraNeedsBothOfItsAdvances)
{
    struct Case {
        std::initializer_list<int> known;
        int era;
    };
    for (const Case& each :
         {Case{{}, Era::Ancient}, Case{{AdvanceId::Reason}, Era::Ancient},
          Case{{AdvanceId::Reason, AdvanceId::Clockwork}, Era::Enlightened}, Case{{AdvanceId::MotorCars}, Era::Ancient},
          Case{{AdvanceId::MotorCars, AdvanceId::Transistors}, Era::Modern}}) {
        // All cases use one nation, so its advances are cleared each time. The last case shows
        // that the modern era doesn't ask for the advances of the enlightened one.
        const int nation = 3;
        nations[nation].advances = {};
        teach(nation, each.known);
        EXPECT_EQ(nation_era(nation), each.era) << each.known.size();
    }
}

} // namespace
} // namespace qor
