#include "model/cities/city_queries.h"
#include "model/nations/buildable.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

class Buildable : public test::RulesTest {
protected:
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
        EXPECT_TRUE(can_build_improvement(human, none, c.wanted)) << c.wanted;
    }
}

TEST_F(Buildable, ALostWonderStaysLostButStillAllowsTheBomb)
{
    teach_everything(human);
    EXPECT_TRUE(can_build_wonder(human, WonderId::NuclearWeapons));
    EXPECT_FALSE(can_build_unit(human, none, UnitTypeId::NuclearMissile));
    game.wonder_city[WonderId::NuclearWeapons] = wonder_lost;
    EXPECT_FALSE(can_build_wonder(human, WonderId::NuclearWeapons));
    EXPECT_TRUE(can_build_unit(human, none, UnitTypeId::NuclearMissile));
}

TEST_F(Buildable, OnlyAComputerDropsAFastUnitForABetterOne)
{
    UnitType& riders = unit_types[UnitTypeId::Riders];
    riders.prereq = riders.obsolete_by = AdvanceId::None;
    EXPECT_TRUE(can_build_unit(rival, none, UnitTypeId::Riders));
    UnitType& better = unit_types[UnitTypeId::Chariots] = riders;
    ++better.attack;
    EXPECT_FALSE(can_build_unit(rival, none, UnitTypeId::Riders));
    EXPECT_TRUE(can_build_unit(human, none, UnitTypeId::Riders));
}

} // namespace
} // namespace qor
