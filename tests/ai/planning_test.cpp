/*
 * Builds small worlds around one nation, lets plan_nation_strategy run its turn of planning, and
 * reads back the tallies, the posture on each continent and the orders and destinations of units.
 * Goals, treaties and known advances are put in place beforehand, since the plan is drawn from
 * them. Several tests plan more than once in the same world, so a later expectation rests on
 * everything set up before it.
 */
#include "ai/planning/strategy.h"
#include "ai/units/unit_intent.h"
#include "engine/city/city_calc.h"
#include "model/cities/city_queries.h"
#include "model/map/bodies.h"
#include "model/map/tiles.h"
#include "model/nations/treaties.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

using namespace UnitTypeId;

class Planning : public test::RulesTest {
protected:
    // The city is made while the arguments are evaluated, so it exists before its Spearmen do.
    // Tests rely on this pair being cities[0] and units[0].
    Planning() { place_unit(Spearmen, rival, 10, 10, place_city(rival, 10, 10, 3)); }

    static Point destination(int unit) { return {units[unit].goto_x, units[unit].goto_y}; }
    static ContinentPolicy planned_posture()
    {
        // Plans afresh on each call, then reads the posture for body 1, the continent the
        // fixture's city stands on.
        plan_nation_strategy(rival);
        return nations[rival].body_policy[1];
    }

    Nation& us = nations[rival];
};

TEST_F(Planning, TalliesLeaveNuclearMissilesOutAndKeepTheExploredMark)
{
    const int missile = place_unit(NuclearMissile, rival, 10, 10, 0);
    place_unit(Caravan, rival, 12, 10, 0);
    us.body_flags[1] = {BodyFlag::Explored, BodyFlag::Threat};
    plan_nation_strategy(rival);

    EXPECT_EQ(us.units_alive[NuclearMissile], 1);
    // The one unit counted is the Spearmen: neither the missile nor the Caravan is military here,
    // though the missile does appear in units_alive.
    EXPECT_EQ(us.military_count, 1);
    EXPECT_EQ(us.attack_strength, unit_types[Spearmen].attack);
    EXPECT_EQ(units[missile].ai_tag, AiTag::LoneMissile);
    EXPECT_EQ(us.body_city_size[1], 3);
    EXPECT_EQ(us.body_unit_marks[1], 1);
    EXPECT_TRUE(cities[0].flags.has(CityFlag::SupportsCaravan));
    // Both marks were set by hand before the plan. Threat is worked out anew and goes, as no enemy
    // is near, while Explored cannot be recounted and has to survive.
    EXPECT_EQ(us.body_flags[1], BodyFlags{BodyFlag::Explored});

    // The scores fit 3 a city up to five, 2 up to ten and 1 beyond, with a ceiling of 30: twelve
    // cities give 15 + 10 + 2 = 27.
    for (const auto& [count, score] : {std::pair{0, 0}, {5, 15}, {7, 19}, {12, 27}, {40, 30}}) {
        us.body_cities[2] = wrap_u8(count);
        EXPECT_EQ(continent_score(rival, 2), score);
    }
}

TEST_F(Planning, ThePostureFollowsRoomAndEnemies)
{
    // The conditions pile up from here on and none is taken back, so each posture expected below
    // has to win over the reasons for the earlier ones.
    map_bodies[1].site_count = 5;
    EXPECT_EQ(planned_posture(), ContinentPolicy::Expand);
    EXPECT_EQ(us.body_policy[5], ContinentPolicy::Attack); // nothing of ours is there
    teach(rival, {AdvanceId::Cartography});
    EXPECT_EQ(planned_posture(), ContinentPolicy::Full);
    nations[barbarians].body_cities[1] = 1;
    EXPECT_EQ(planned_posture(), ContinentPolicy::Attack);

    set_treaty_flags(rival, third, {TreatyFlag::Contact, TreatyFlag::War});
    nations[third].body_units[1] = 10;
    nations[third].body_attack[1] = 30;
    EXPECT_EQ(planned_posture(), ContinentPolicy::Defend);
    EXPECT_EQ(us.body_flags[1], (BodyFlags{BodyFlag::HostileUnits, BodyFlag::Threat}));
    EXPECT_TRUE(us.flags.has(NationFlag::AtWar));
}

TEST_F(Planning, ACityGetsOneWorkerAndOnlyForWorkOnLand)
{
    paint_terrain(Terrain::Ocean, 60, 0, 70, 39);
    tribes[us.tribe].personality[Trait::Expansion] = -2; // a quota of one for a single city
    const int first = place_unit(Settlers, rival, 12, 10, 0);
    const int second = place_unit(Engineers, rival, 12, 10, 0);
    // Column 64 lies in the strip of ocean just painted. Work there is ignored, and the settler
    // keeps its own role.
    add_ai_goal(rival, 64, 10, GoalKind::Worker, 1);
    plan_nation_strategy(rival);
    EXPECT_EQ(effective_unit_role(first), UnitRole::Settle);

    add_ai_goal(rival, 14, 10, GoalKind::Worker, 1);
    add_ai_goal(rival, 16, 10, GoalKind::Worker, 1);
    plan_nation_strategy(rival);
    // The role now holds the kind of the goal. With two goals on land and a quota of one, the
    // second unit must stay a settler.
    EXPECT_EQ(effective_unit_role(first), GoalKind::Worker);
    EXPECT_EQ(destination(first), (Point{14, 10}));
    EXPECT_EQ(effective_unit_role(second), UnitRole::Settle);
}

TEST_F(Planning, EachUnitSentMakesAGoalLessAttractive)
{
    units[0].orders = UnitOrder::Fortified;
    const int early = place_unit(Spearmen, rival, 30, 20, 0);
    const int late = place_unit(Spearmen, rival, 30, 20, 0);
    add_ai_goal(rival, 34, 20, UnitRole::Defend, 2);
    add_ai_goal(rival, 26, 20, UnitRole::Defend, 2);
    // Both goals are four columns from the units and equally urgent, so the test reads which one
    // is stored first instead of assuming it.
    const Point first_goal{us.ai_goals[0].x, us.ai_goals[0].y};
    plan_nation_strategy(rival);

    EXPECT_EQ(destination(late), first_goal);
    // Since the goals lie at 26 and 34, 60 - x turns either into the other. The unit placed last
    // takes the first goal, which then attracts the earlier one less.
    EXPECT_EQ(destination(early), (Point{60 - first_goal.x, 20}));
    EXPECT_EQ(units[0].orders, UnitOrder::Fortified);
}

TEST_F(Planning, ParatroopersMoveUpAgainstAnEmptyCity)
{
    cosmic.paradrop_range = 10;
    teach(rival, {unit_types[Paratroopers].prereq});
    set_treaty_flags(rival, third, {TreatyFlag::Contact, TreatyFlag::War});
    const int trooper = place_unit(Paratroopers, rival, 10, 10, 0);
    place_city(rival, 26, 10);
    place_city(third, 42, 10);
    plan_nation_strategy(rival);
    // The enemy's empty city is 32 columns from the start. The plan moves the trooper to its own
    // city halfway, at 26, and charges it moves for that.
    EXPECT_EQ(units[trooper].x, 26);
    EXPECT_GT(units[trooper].moves_spent, 0);
    expect_invariants();
}

TEST_F(Planning, ObsoleteUnitsAreUpgradedInFortressesAndDisbandedElsewhere)
{
    game.turn = 16;
    unit_types[Spearmen].obsolete_by = unit_types[Musketeers].prereq;
    teach(rival, {unit_types[Musketeers].prereq});
    set_tile_improvements(20, 20, TileFlag::Fortress, true);
    place_unit(Spearmen, rival, 20, 20, 0);
    place_unit(Tanks, rival, 30, 20, 0); // never obsolete
    place_unit(Spearmen, rival, 10, 10, 0);
    plan_nation_strategy(rival);

    // One of the two Spearmen in the city has been disbanded, and half its cost goes into the
    // city's shield box. An ASSERT, as the checks below index the units that remain.
    ASSERT_EQ(game.unit_count, 3);
    EXPECT_EQ(units[0].type, Spearmen); // by now alone in its city
    EXPECT_EQ(units[1].type, Musketeers);
    EXPECT_EQ(cities[0].shield_box, unit_types[Spearmen].cost * city_calc.shield_box_factor / 2);
    expect_invariants();
}

TEST_F(Planning, TheScriptedCampaignSkipsSquaresOffTheMap)
{
    world_map.height = 50;
    allocate_map();
    // The map has been made anew with another height, so the fixture's city and unit are dropped,
    // and the squares used below need land first.
    game.unit_count = game.city_count = 0;
    for (const Point square : {Point{10, 44}, Point{20, 20}})
        set_tile_terrain(square.x, square.y, Terrain::Plains);
    place_city(third, 20, 20);
    const int tank = place_unit(Tanks, third, 10, 44, 0);
    units[tank].flags.set(UnitFlag::NorthernThrust);
    game.game_flags.set(GameFlag::Scenario);
    scenario.flags.set(ScenarioFlag::ScriptedComputer);
    game.turn = 4;
    plan_nation_strategy(third);
    EXPECT_EQ(destination(tank), (Point{76, 34}));
}

TEST_F(Planning, ANationWithoutCitiesLivesOnInASettlerAtSea)
{
    game.rule_flags.set(RuleFlag::NoRebirth);
    paint_terrain(Terrain::Ocean, 60, 0, 70, 39);
    place_unit(Galley, third, 64, 10);
    const int settler = place_unit(Settlers, third, 64, 10);
    plan_nation_strategy(third);
    EXPECT_TRUE(is_alive(third));
    EXPECT_EQ(units[settler].orders, UnitOrder::Sentry);

    // The nation keeps the same number of units, but without a settler aboard nothing is left that
    // could found a city, so it dies.
    units[settler].type = Militia;
    plan_nation_strategy(third);
    EXPECT_FALSE(is_alive(third));
}

TEST_F(Planning, BarbariansAreNeverSentToGoals)
{
    const int raider = place_unit(Riders, barbarians, 30, 30);
    units[raider].ai_tag = AiTag::New;
    plan_nation_strategy(barbarians);
    // An unchanged tag shows that planning passed the raider by; the missile in the first test
    // does get a new one.
    EXPECT_EQ(units[raider].ai_tag, AiTag::New);
    EXPECT_EQ(units[raider].orders, UnitOrder::None);
}

} // namespace
} // namespace qor
