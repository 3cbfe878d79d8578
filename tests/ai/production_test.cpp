/*
 * Checks how a city decides what to build. Some tests take a CitySituation, pass it to one of the
 * rank functions and compare the score left in the Ranking; others run choose_city_production and
 * look at the item it settles on. The rules tables are closed at first, so the allow calls of a
 * test define the candidates that compete. Deciding can also change the world: it may irrigate a
 * square, sell a building or fly in a defender.
 */
#include "ai/production/candidates.h"
#include "ai/production/city_prefs.h"
#include "ai/production/city_production.h"
#include "base/files.h"
#include "model/map/bodies.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/treaties.h"
#include "model/text/string_heap.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

using namespace UnitTypeId;

/// Nothing can be built until a test allows it, and the tribes have no leanings.
class Production : public test::RulesTest {
protected:
    Production()
    {
        for (UnitType& type : unit_types)
            type.prereq = AdvanceId::Never;
        for (Improvement& improvement : improvements)
            improvement.prereq = AdvanceId::Never;
        for (Tribe& tribe : tribes)
            tribe.personality = {};
    }

    static void allow_unit(int type) { unit_types[type].prereq = AdvanceId::None; }
    static void allow(int improvement) { improvements[improvement].prereq = AdvanceId::None; }

    // Two Spearmen keep the need for a defender from overriding the matter under test, as it does
    // in an empty city.
    static int guarded_city(int owner, int x, int size = 3)
    {
        const int city = place_city(owner, x, 10, size);
        place_unit(Spearmen, owner, x, 10);
        place_unit(Spearmen, owner, x, 10);
        return city;
    }

    static int choice(int city)
    {
        // Tests change units, advances and flags between calls, so the figures kept for the city
        // last calculated have to be dropped or the choice would rest on the old world.
        city_calc.cached_city = none;
        return choose_city_production(city).item;
    }

    static CitySituation situation(int city)
    {
        // The situation is drawn from the shared city_calc, so the city must be selected and
        // recalculated before it is constructed.
        select_city(city);
        recalc_city(true);
        return CitySituation(city);
    }

    // Runs one family of candidates against an empty Ranking. A lower score means a more pressing
    // want: the Diplomat below goes from 110 to 50 once there is somebody to learn from. If
    // nothing qualifies, the score stays at unwanted.
    static int score(void (*rank)(const CitySituation&, Ranking&), const CitySituation& s)
    {
        Ranking best;
        rank(s, best);
        return best.overall.score;
    }
};

TEST_F(Production, BarbariansFollowTheTimes)
{
    const int city = place_city(barbarians, 10, 10);
    cities[city].production = improvement_item(ImprovementId::Walls);
    const ProductionAdvice advice = choose_city_production(city, true);
    EXPECT_EQ(advice.item, Swordsmen);
    EXPECT_EQ(advice.military, no_item);
    teach(third, {AdvanceId::Dynamite});
    // The barbarians know nothing of Dynamite themselves; an advance held by another nation is
    // enough to change their choice.
    EXPECT_EQ(choice(city), Knights);

    // From here on the city is already at work on Swordsmen and keeps to them, even when two
    // nations know the advance that makes them obsolete. Once the human has it too, the Cannon
    // takes over.
    cities[city].production = Swordsmen;
    unit_types[Swordsmen].obsolete_by = unit_types[Cannon].prereq = AdvanceId::Dynamite;
    teach(rival, {AdvanceId::Dynamite});
    EXPECT_EQ(choice(city), Swordsmen);
    teach(human, {AdvanceId::Dynamite});
    EXPECT_EQ(choice(city), Cannon);
}

TEST_F(Production, AnEmptyCityBuildsADefenderBeforeAnything)
{
    allow(ImprovementId::Palace);
    for (const int type : {Settlers, Spearmen, Halberdiers, Riders})
        allow_unit(type);
    const int city = place_city(rival, 10, 10, 2);
    EXPECT_EQ(choice(city), Halberdiers);
    place_unit(Riders, rival, 30, 10);
    // Riders exist elsewhere and may be built here, but a city with nobody in it still asks for a
    // defender.
    EXPECT_EQ(unit_types[choice(city)].role, UnitRole::Defend);
}

TEST_F(Production, BuildingsAreWeightedBySeasonAndTemper)
{
    allow(ImprovementId::Barracks);
    const int city = guarded_city(rival, 10);
    EXPECT_EQ(score(rank_improvements, situation(city)), 20 * 4);
    // The weight halves from 20 to 10 on an attacking continent, so the score drops from 80 to 40
    // and the Barracks are wanted more. The tribe's temper then brings it down to 30.
    nations[rival].body_policy[1] = ContinentPolicy::Attack;
    EXPECT_EQ(score(rank_improvements, situation(city)), 10 * 4);
    tribes[nations[rival].tribe].personality[Trait::Civility] = -3;
    EXPECT_EQ(score(rank_improvements, situation(city)), 10 * 1 * 3);
}

TEST_F(Production, UnitsAreScoredBySupplyCostAndStrength)
{
    // Fixes all the figures the score depends on, so the sums below do not move with the rules
    // file.
    unit_types[Riders] = {.obsolete_by = none,
                          .moves = wrap_u8(2 * cosmic.road_multiplier),
                          .attack = 2,
                          .defence = 1,
                          .hit_points = 10,
                          .firepower = 1,
                          .cost = 2,
                          .prereq = none};
    const int city = guarded_city(rival, 10);
    place_unit(Riders, rival, 30, 10);
    nations[rival].flags.set(NationFlag::AtWar);
    // A copy to be altered: the same city can be scored with other forces without placing a single
    // unit.
    CitySituation s = situation(city);
    s.war_footing = true;
    // Worked from left to right in whole numbers: 256 / 9 is 28. The next score multiplies that
    // same 28 by 4 because so many units already draw on supplies.
    EXPECT_EQ(score(rank_military_units, s), 1 * 4 * 16 * 4 / 9);
    s.forces.units = 120;
    EXPECT_EQ(score(rank_military_units, s), 28 * 4);
    s.forces.on_body[Riders] = 200; // more than 16 bits hold
    EXPECT_EQ(score(rank_military_units, s), unwanted);
}

TEST_F(Production, DiplomatsGoWhereTheAdvancesAre)
{
    allow_unit(Diplomat);
    const int city = guarded_city(rival, 10);
    // There is no foreign city on the map yet, so this is the score of a Diplomat without a
    // target.
    EXPECT_EQ(score(rank_diplomats_and_caravans, situation(city)), 10 * 11);
    place_city(third, 40, 10);
    nations[third].advance_count = 6;
    EXPECT_EQ(score(rank_diplomats_and_caravans, situation(city)), 10 * 5);
}

TEST_F(Production, CaravansAreWantedWhereRoutesAreFew)
{
    unit_types[Caravan].role = UnitRole::Trade;
    allow_unit(Caravan);
    const int city = guarded_city(rival, 10);
    // An ASSERT, since the terms 10 * 1 / 10 in the table rest on this trade of 1.
    ASSERT_EQ(situation(city).calc.trade, 1); // the road on the city's square
    struct Case {
        int expansion, routes;
        CityFlags flags;
        bool barracks;
        int score;
    };
    // With an expansion of -5, trade takes 1 off the 10, giving 90, and each route adds 2. Two
    // routes make 10 * (9 + 4) = 130; at three the trade term is gone and the score is 160.
    // Barracks add a quarter of 100.
    for (const Case c : {
             Case{0, 0, {}, false, 10 * 10},
             Case{0, 0, {}, true, 10 * 10 + 10 * 10 / 4},
             Case{-5, 0, {}, false, 10 * (10 - 10 * 1 / 10)},
             Case{-5, 2, {}, false, 10 * (10 - 1 + 4)},
             Case{-5, 3, {}, false, 10 * (10 + 6)},
             Case{0, 0, CityFlag::SupportsCaravan, false, unwanted},
         }) {
        tribes[nations[rival].tribe].personality[Trait::Expansion] = wrap_i8(c.expansion);
        cities[city].route_count = wrap_u8(c.routes);
        // Assigned rather than added, and the Barracks are set either way, so no row inherits
        // anything from the one before.
        cities[city].flags = c.flags;
        set_city_improvement(city, ImprovementId::Barracks, c.barracks);
        EXPECT_EQ(score(rank_diplomats_and_caravans, situation(city)), c.score) << c.routes;
    }

    // The player's automatic cities leave caravans to the player.
    const int own = guarded_city(human, 30);
    EXPECT_EQ(score(rank_diplomats_and_caravans, situation(own)), 10 * 10);
    cities[own].flags.set(CityFlag::AutoBuild);
    EXPECT_EQ(score(rank_diplomats_and_caravans, situation(own)), unwanted);
}

TEST_F(Production, ADiplomatWithoutATargetStaysHomeWhenOneIsAlreadyOut)
{
    allow_unit(Diplomat);
    const int city = guarded_city(rival, 10);
    // Both cities belong to the rival, so there is nobody to visit, and a single Diplomat in the
    // field is enough to rule out another.
    guarded_city(rival, 20);
    EXPECT_EQ(score(rank_diplomats_and_caravans, situation(city)), 10 * 11);
    place_unit(Diplomat, rival, 30, 10);
    EXPECT_EQ(score(rank_diplomats_and_caravans, situation(city)), unwanted);
}

TEST_F(Production, ShipsAreBuiltOnlyForWatersWorthSailing)
{
    // The number of the body that the sea painted below becomes.
    constexpr int water = 2;
    // The two ships get the same figures apart from their role, so whichever is chosen is chosen
    // for its role.
    for (const auto& [type, role] : {std::pair{Galley, UnitRole::NavalCombat}, {Troopship, UnitRole::SeaTransport}}) {
        unit_types[type] = {.obsolete_by = none,
                            .domain = Domain::Sea,
                            .moves = cosmic.road_multiplier,
                            .defence = 1,
                            .hit_points = 10,
                            .firepower = 1,
                            .cost = 4,
                            .capacity = 2,
                            .role = wrap_u8(role),
                            .prereq = none};
    }
    const int city = guarded_city(rival, 10);
    paint_terrain(Terrain::Ocean, 12, 0, 20, map_height - 1);
    cities[city].flags = {CityFlag::Coastal, CityFlag::OnLargeWater};
    nations[rival].body_units[1] = 4;
    // Takes a new situation on each call, because the steps below alter the sea, the units at home
    // and the rules in between.
    const auto best_ship = [city] {
        Ranking best;
        rank_military_units(situation(city), best);
        return best.military.item;
    };

    // A sea touching one land mass is for warships only, and only when it is large enough.
    EXPECT_EQ(best_ship(), Galley);
    map_bodies[water].water_tiles = 47;
    EXPECT_EQ(best_ship(), no_item);
    map_bodies[water].water_tiles = 48;
    nations[rival].body_units[1] = 3; // too few units at home yet
    EXPECT_EQ(best_ship(), no_item);
    nations[rival].body_units[1] = 4;
    // Only the Troopship is left, and it is refused as long as this sea leads to no other land.
    unit_types[Galley].prereq = AdvanceId::Never;
    EXPECT_EQ(best_ship(), no_item);
    // Now the sea also touches body 3, so there is a shore to carry units to.
    set_bodies_touch(3, water);
    EXPECT_EQ(best_ship(), Troopship);
    // Moves each square of the sea into the overflow body. The city's flags still call it coastal
    // on large water, yet no ship is wanted there.
    for (const auto [x, y] : all_squares()) {
        if (tile_body(x, y) == water)
            set_tile_body(x, y, overflow_body);
    }
    EXPECT_EQ(best_ship(), no_item);
}

TEST_F(Production, AWonderWaitsForAShrineAndIsThenSeenThrough)
{
    allow(wonder_improvement(WonderId::TwoAdvances));
    const int city = guarded_city(rival, 10);
    EXPECT_EQ(choice(city), no_item); // too few cities
    // Brings the rival to four cities, which is enough for a wonder to be considered.
    for (const int x : {20, 30, 40})
        place_city(rival, x, 20);
    EXPECT_EQ(score(rank_wonders, situation(city)), 10 * (8 - 3 - 2));
    // The Shrine is returned although this test never allowed it: it comes as a condition of the
    // wonder, not as a candidate of its own.
    EXPECT_EQ(choice(city), improvement_item(ImprovementId::Shrine));
    set_city_improvement(city, ImprovementId::Shrine, true);
    EXPECT_EQ(choice(city), wonder_item(WonderId::TwoAdvances));

    cities[city].production = wonder_item(WonderId::TwoAdvances);
    allow_unit(Riders);
    // Riders have become available, but a wonder under way is not dropped for them. Lasting
    // disorder in the city ends that protection.
    EXPECT_EQ(choice(city), cities[city].production);
    cities[city].flags.set(CityFlag::LastingDisorder);
    EXPECT_EQ(choice(city), Riders);
}

TEST_F(Production, AutomaticCitiesFollowThePlayersFile)
{
    // Takes the names from the loaded rules, so the file written below matches them whatever they
    // are called.
    const auto name = [](int improvement) { return heap_string(improvements[improvement].name) + "\n"; };
    ASSERT_TRUE(replace_file("CITYPREF.TXT", "@NODEFEND\n\n@AUTOBUILD\n" + name(ImprovementId::Shrine) +
                                                 name(ImprovementId::Walls) + "Folly\n" + name(ImprovementId::Bank)));
    load_city_prefs();
    // Reading stops at "Folly", which names no improvement: the Bank after it is not taken up,
    // while the two names before it are kept.
    EXPECT_EQ(city_prefs.autobuild, (std::vector{ImprovementId::Shrine, ImprovementId::Walls}));

    const int city = guarded_city(human, 10);
    cities[city].flags.set(CityFlag::AutoBuild);
    set_city_improvement(city, ImprovementId::Shrine, true);
    allow_unit(Spearmen);
    allow_unit(Caravan);
    // None of the listed buildings may be built yet. The units allowed are not put in their place;
    // the city reports automatic_item instead.
    EXPECT_EQ(choice(city), automatic_item);
    for (const int improvement : {ImprovementId::Palace, ImprovementId::Shrine, ImprovementId::Walls})
        allow(improvement);
    // The Palace may be built but is not in the file, and the Shrine already stands, so the Walls
    // are the first entry left.
    EXPECT_EQ(choice(city), improvement_item(ImprovementId::Walls));
}

TEST_F(Production, AStagnantCityIsIrrigatedOnlyOutOfSight)
{
    paint_terrain(Terrain::Plains, 0, 0, 30, 20);
    terrain_rules[Terrain::Plains].irrigation_ai = Government::Starting;
    const int city = guarded_city(rival, 10, 1);
    // The entry just before the centre in the list of offsets, so the last of the squares around
    // the city that come ahead of it.
    const Point last = Point{10, 10} + radius_offsets[city_centre_index - 1];
    set_tile_river(last.x, last.y, true);
    // A single citizen now eats exactly what the city gathers, which makes the surplus 0. Any gain
    // can come only from the irrigation.
    cosmic.food_per_citizen = wrap_u8(situation(city).calc.food);
    set_tile_seen(last.x, last.y, human, true);
    EXPECT_EQ(situation(city).food_surplus, 0);
    set_tile_seen(last.x, last.y, human, false);
    // Constructing the situation is more than a reading: with the square out of the human's sight
    // it irrigates it, and the extra food shows at once.
    EXPECT_EQ(situation(city).food_surplus, 1);
    EXPECT_EQ(tile_improvements(last.x, last.y), TileFlags{TileFlag::Irrigation});
}

TEST_F(Production, AComputerCitySellsWhatAWonderReplacesAndFliesInHelp)
{
    const int front = place_city(rival, 10, 10);
    const int rear = guarded_city(rival, 40);
    // The rear now holds three units, two Spearmen and these Riders, while the front has none.
    place_unit(Riders, rival, 40, 10);
    for (const int city : {front, rear})
        set_city_improvement(city, ImprovementId::Airport, true);
    set_city_improvement(front, ImprovementId::Storehouse, true);
    // The wonder stands in the rear but serves the whole nation, so the Storehouse in the front
    // has become superfluous.
    game.wonder_city[WonderId::Storehouses] = wrap_i16(rear);
    game.moving_nation = rival;
    nations[rival].body_policy[1] = ContinentPolicy::Defend;
    set_treaty_flags(rival, human, {TreatyFlag::Contact, TreatyFlag::War});
    place_unit(Fighter, human, 16, 10);
    // The item chosen is of no interest here; the checks look at what the decision did on the way.
    choice(front);

    EXPECT_FALSE(city_has_improvement(front, ImprovementId::Storehouse));
    EXPECT_EQ(nations[rival].treasury, improvements[ImprovementId::Storehouse].cost * city_calc.shield_box_factor);
    EXPECT_EQ(count_defenders(cities[rear]), 1);
    // The flight may be shot down, so both outcomes are accepted: WESAW goes with one defender in
    // the front, WESHOT with none, and exactly one of the two is shown. The rear has lost its unit
    // either way.
    EXPECT_EQ(player.times_shown("WESAW"), count_defenders(cities[front]));
    EXPECT_EQ(player.times_shown("WESAW") + player.times_shown("WESHOT"), 1);
    expect_invariants();
}

} // namespace
} // namespace qor
