/*
 * Asks whether a nation may build an improvement, a wonder or a unit while the tests change its
 * knowledge, its cities, the unit table and the game flags. A request names a city or passes none,
 * and with none the conditions of the site and its buildings are left out. Many tests ask the same
 * question before and after one change, so that the change alone explains the new answer.
 */
#include "base/numbers.h"
#include "model/cities/city_queries.h"
#include "model/nations/buildable.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

class Buildable : public test::RulesTest {
protected:
    // Covers the advances numbered below Future, so that a refusal in the tests using it does not
    // come from lacking one of them.
    static void teach_everything(int nation)
    {
        for (int advance = 0; advance < AdvanceId::Future; ++advance)
            teach(nation, {advance});
    }
};

TEST_F(Buildable, BuildingsNeedTheirSiteAndFoundationAndNoBetterRival)
{
    using namespace ImprovementId;
    struct Case {
        int wanted;
        std::vector<int> standing;
        CityFlags site;
        bool allowed;
    };
    // A Bank needs a Market, and a Palace rules out a Court. A Dockyard needs large water besides
    // the coast. The power plants are not symmetrical: a RiverDam may join an AtomicStation, but
    // not the other way round.
    const std::vector<Case> cases{
        {Market, {Market}, {}, false},
        {Bank, {}, {}, false},
        {Bank, {Market}, {}, true},
        {Court, {Palace}, {}, false},
        {FishingWharf, {}, CityFlag::Coastal, true},
        {Dockyard, {}, CityFlag::Coastal, false},
        {Dockyard, {}, {CityFlag::Coastal, CityFlag::OnLargeWater}, true},
        {RiverDam, {Factory}, {}, false},
        {RiverDam, {Factory, AtomicStation}, CityFlag::FreshWater, true},
        {AtomicStation, {Factory, RiverDam}, {}, false},
        {SunFarm, {Factory, RiverDam}, {}, true},
        {ShipStructure, {}, {}, false},
    };
    teach_everything(human);
    const int city = place_city(human, 20, 20);
    for (const Case& c : cases) {
        cities[city].improvements = {};
        cities[city].flags = c.site;
        for (const int building : c.standing)
            set_city_improvement(city, building, true);
        EXPECT_EQ(can_build_improvement(human, city, c.wanted), c.allowed) << c.wanted;
        // Each item passes without a city, which shows that the refusals above come from the city
        // and not from the nation.
        EXPECT_TRUE(can_build_improvement(human, none, c.wanted)) << c.wanted;
    }
}

TEST_F(Buildable, ALostWonderStaysLostButStillAllowsTheBomb)
{
    teach_everything(human);
    EXPECT_TRUE(can_build_wonder(human, WonderId::NuclearWeapons));
    EXPECT_FALSE(can_build_unit(human, none, UnitTypeId::NuclearMissile));
    // A lost wonder counts as taken, which closes it to builders, and also as made, which is what
    // the missile was waiting for.
    game.wonder_city[WonderId::NuclearWeapons] = wonder_lost;
    EXPECT_FALSE(can_build_wonder(human, WonderId::NuclearWeapons));
    EXPECT_TRUE(can_build_unit(human, none, UnitTypeId::NuclearMissile));
}

TEST_F(Buildable, OnlyAComputerDropsAFastUnitForABetterOne)
{
    UnitType& riders = unit_types[UnitTypeId::Riders];
    riders.prereq = riders.obsolete_by = AdvanceId::None;
    EXPECT_TRUE(can_build_unit(rival, none, UnitTypeId::Riders));
    // Copies the whole Riders record into the Chariots entry and binds the reference to that
    // entry. The two are then equal until the next line adds one attack, so nothing else can make
    // Chariots better.
    UnitType& better = unit_types[UnitTypeId::Chariots] = riders;
    ++better.attack;
    EXPECT_FALSE(can_build_unit(rival, none, UnitTypeId::Riders));
    EXPECT_TRUE(can_build_unit(human, none, UnitTypeId::Riders));
}

TEST_F(Buildable, UnitsGiveWayToTheirBetters)
{
    using namespace UnitTypeId;
    const int two_moves = 2 * cosmic.road_multiplier;
    // Assigning a braced record replaces the entry as a whole, so fields not named here do not
    // keep values from the loaded rules.
    unit_types[Spearmen] = {.obsolete_by = none, .defence = 1, .role = UnitRole::Defend, .prereq = none};
    unit_types[Musketeers].defence = 3;
    unit_types[Riders] = {.obsolete_by = none, .moves = wrap_u8(two_moves), .attack = 2, .defence = 1, .prereq = none};
    unit_types[Knights] = {.obsolete_by = none, .attack = 4, .defence = 2, .prereq = AdvanceId::Iron};
    unit_types[Zealots] = {.obsolete_by = none, .attack = 1, .prereq = none};
    unit_types[Galley] = {.obsolete_by = none, .domain = Domain::Sea, .role = UnitRole::NavalCombat, .prereq = none};
    unit_types[Catapult] = {.obsolete_by = AdvanceId::Letters, .attack = 4, .prereq = none};
    unit_types[Cannon] = {.obsolete_by = none, .attack = 6, .prereq = AdvanceId::Never};

    EXPECT_TRUE(can_build_unit(human, none, Spearmen));
    EXPECT_TRUE(can_build_unit(human, none, Riders));
    EXPECT_TRUE(can_build_unit(human, none, Catapult));
    EXPECT_FALSE(can_build_unit(human, none, Cannon));
    // Iron opens Knights, whose 4 attack and 2 defence beat the 2 and 1 of Riders. Letters is the
    // advance that makes the Catapult obsolete; the Cannon cannot replace it, as its prerequisite
    // is Never.
    teach(human, {AdvanceId::BlackPowder, AdvanceId::Iron, AdvanceId::Letters});
    EXPECT_FALSE(can_build_unit(human, none, Spearmen));
    EXPECT_FALSE(can_build_unit(human, none, Riders));
    EXPECT_FALSE(can_build_unit(human, none, Catapult));
    // One point above two full moves is enough to keep Riders. Back at exactly two moves, a
    // defence of 2 keeps them as well, because Knights are then no better in defence.
    unit_types[Riders].moves = wrap_u8(two_moves + 1);
    EXPECT_TRUE(can_build_unit(human, none, Riders));
    unit_types[Riders].moves = wrap_u8(two_moves);
    unit_types[Riders].defence = 2;
    EXPECT_TRUE(can_build_unit(human, none, Riders));

    // Zealots have no prerequisite here, so the government alone holds them back.
    EXPECT_FALSE(can_build_unit(human, none, Zealots));
    nations[human].government = Government::Theocracy;
    EXPECT_TRUE(can_build_unit(human, none, Zealots));

    const int city = place_city(human, 20, 20);
    cities[city].flags = CityFlag::Coastal;
    EXPECT_FALSE(can_build_unit(human, city, Galley));
    EXPECT_TRUE(can_build_unit(human, none, Galley));
    cities[city].flags.set(CityFlag::OnLargeWater);
    EXPECT_TRUE(can_build_unit(human, city, Galley));
}

TEST_F(Buildable, WondersStandInForBuildingsAndPowerPlantsExcludeEachOther)
{
    using namespace ImprovementId;
    teach_everything(human);
    // With every advance known, a wonder that expires would already have lost its effect and could
    // not stand in for a building.
    wonder_expiry.fill(none);
    const int city = place_city(human, 20, 20);
    const auto wonder_here = [city](int wonder) { game.wonder_city[wonder] = wrap_i16(city); };
    set_city_improvement(city, Factory, true);
    set_city_improvement(city, College, true);
    // These requests have to pass first, or the refusals after the wonders would prove nothing.
    for (const int wanted : {Storehouse, Minster, Laboratory, Police, CoalStation, AtomicStation, SunFarm})
        EXPECT_TRUE(can_build_improvement(human, city, wanted)) << wanted;
    for (const int wonder :
         {WonderId::Storehouses, WonderId::Minsters, WonderId::Laboratories, WonderId::Police, WonderId::Power})
        wonder_here(wonder);
    for (const int wanted : {Storehouse, Minster, Laboratory, Police, CoalStation, AtomicStation})
        EXPECT_FALSE(can_build_improvement(human, city, wanted)) << wanted;
    EXPECT_TRUE(can_build_improvement(human, city, SunFarm));

    // Spaceship parts, asked of a city.
    game.year = -4000;
    EXPECT_FALSE(can_build_improvement(human, city, ShipModule));
    // The wonder alone is not enough in the year -4000; the module is allowed once the year has
    // moved on too.
    wonder_here(WonderId::SpaceProgramme);
    EXPECT_FALSE(can_build_improvement(human, city, ShipModule));
    game.year = 1;
    EXPECT_TRUE(can_build_improvement(human, city, ShipModule));
    nations[human].spaceship_flags.set(SpaceshipFlag::Launched);
    EXPECT_FALSE(can_build_improvement(human, city, ShipModule));
    // Clears the launch, so that the last refusal can come from the rule flag alone.
    nations[human].spaceship_flags = {};
    game.rule_flags.set(RuleFlag::NoSpaceRace);
    EXPECT_FALSE(can_build_improvement(human, city, ShipModule));
}

TEST_F(Buildable, AScenarioCanReserveTheWonders)
{
    teach_everything(human);
    game.game_flags.set(GameFlag::Scenario);
    scenario.flags.set(ScenarioFlag::WondersAreObjectives);
    EXPECT_FALSE(can_build_wonder(human, WonderId::Delight));
    EXPECT_FALSE(can_build_wonder(human, WonderId::NuclearWeapons));
    // This flag frees NuclearWeapons again but not Delight, which has to wait for reveal_all. The
    // wonder is asked for by its improvement number here, so that way in is covered as well.
    scenario.flags.set(ScenarioFlag::ScriptedComputer);
    EXPECT_FALSE(can_build_wonder(human, WonderId::Delight));
    EXPECT_TRUE(can_build_improvement(human, none, wonder_improvement(WonderId::NuclearWeapons)));
    game.reveal_all = 1;
    EXPECT_TRUE(can_build_wonder(human, WonderId::Delight));
}

} // namespace
} // namespace qor
