#include "base/random.h"
#include "engine/combat/combat.h"
#include "engine/combat/nuclear.h"
#include "engine/treaties/aggression.h"
#include "model/cities/city_queries.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/nations/treaties.h"
#include "model/units/stacks.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

class CombatTest : public test::RulesTest {
protected:
    static constexpr int raider = UnitTypeId::FirstExtra;
    static constexpr int guard = UnitTypeId::FirstExtra + 1;

    CombatTest() { set_treaty_flags(human, rival, {TreatyFlag::Contact, TreatyFlag::War}); }

    static int fight(int unit)
    {
        game.moving_unit = wrap_i16(unit);
        return resolve_attack(unit, Direction::East, AttackMode::Fight);
    }

    /// A defence of 0 always rolls 0, so the attacker wins nearly every round.
    static void make_walkover()
    {
        unit_types[raider].attack = 50;
        unit_types[guard].defence = 0;
    }
};

TEST_F(CombatTest, WallsReplaceFortificationAndVeteransAddHalf)
{
    unit_types[guard].defence = 2;
    const int city = place_city(rival, 12, 10);
    const int defender = place_unit(guard, rival, 12, 10);
    const int on_foot = place_unit(raider, human, 10, 10);
    const int bomber = place_unit(UnitTypeId::Bomber, human, 10, 10);
    EXPECT_EQ(defence_strength(defender, true, on_foot), 16);
    units[defender].orders = UnitOrder::Fortified;
    EXPECT_EQ(defence_strength(defender, true, on_foot), 24);
    set_city_improvement(city, ImprovementId::Walls, true);
    units[defender].flags.set(UnitFlag::Veteran);
    EXPECT_EQ(defence_strength(defender, true, on_foot), 72);
    EXPECT_EQ(defence_strength(defender, true, bomber), 36);
}

TEST_F(CombatTest, EstimatesLeaveTheGameAlone)
{
    game.rule_flags.clear(RuleFlag::HitPointCombat);
    const int attacker = place_unit(raider, human, 10, 10);
    EXPECT_EQ(fight(attacker), no_defender);
    place_unit(guard, rival, 12, 10);
    const RandomState before = random_state();
    EXPECT_EQ(resolve_attack(attacker, Direction::East, AttackMode::Estimate), 7);
    EXPECT_EQ(random_state(), before);
    EXPECT_EQ(units[attacker].moves_spent, 0);
}

TEST_F(CombatTest, AStackDiesTogetherExceptInAFortress)
{
    make_walkover();
    for (int i = 0; i < 3; ++i)
        place_unit(guard, rival, 12, 10);
    place_unit(raider, human, 10, 10);
    set_tile_improvements(12, 10, TileFlag::Fortress, true);
    EXPECT_EQ(fight(3), 1);
    EXPECT_EQ(game.unit_count, 3);
    EXPECT_FALSE(player.was_shown("MULTIPLEWIN"));

    set_tile_improvements(12, 10, TileFlag::Fortress, false);
    units[2].moves_spent = 0;
    EXPECT_EQ(fight(2), 1);
    EXPECT_EQ(game.unit_count, 1);
    EXPECT_EQ(nations[rival].units_lost[guard], 3);
    EXPECT_TRUE(player.was_shown("MULTIPLEWIN"));
    expect_invariants();
}

TEST_F(CombatTest, ABattleInWhichNobodyCanBeHurtEnds)
{
    unit_types[raider].attack = 0;
    unit_types[guard].firepower = 0;
    unit_types[guard].hit_points = 10;
    place_unit(guard, rival, 12, 10);
    EXPECT_EQ(fight(place_unit(raider, human, 10, 10)), 0);
    EXPECT_EQ(first_unit_at(10, 10), none);
    expect_invariants();
}

TEST_F(CombatTest, AnAttackCalledOffStillCostsAMove)
{
    set_treaty_flags(human, third, {TreatyFlag::Contact, TreatyFlag::Peace});
    place_unit(guard, third, 12, 10);
    const int attacker = place_unit(raider, human, 10, 10);
    player.answer("ANNOYPEACE", 0);
    EXPECT_EQ(fight(attacker), 1);
    EXPECT_EQ(units[attacker].moves_spent, cosmic.road_multiplier);
    EXPECT_TRUE(at_peace(human, third));
}

TEST_F(CombatTest, OnlyTheFirstBlowBetweenAcquaintedNationsCounts)
{
    EXPECT_FALSE(declare_war_on_attack(rival, third));
    EXPECT_FALSE(at_war(rival, third));
    EXPECT_TRUE(declare_war_on_attack(human, rival));
    EXPECT_FALSE(declare_war_on_attack(human, rival));
    EXPECT_FALSE(declare_war_on_attack(rival, human));
}

TEST_F(CombatTest, AStrikeClearsNineSquaresUnlessAnyShieldIsNear)
{
    place_city(human, 40, 30);
    place_city(rival, 60, 30);
    const int shielded = place_city(third, 18, 10);
    set_city_improvement(shielded, ImprovementId::MissileShield, true);
    place_unit(guard, rival, 12, 10);
    EXPECT_EQ(fight(place_unit(UnitTypeId::NuclearMissile, human, 10, 10)), 0);
    EXPECT_TRUE(player.was_shown("SDI"));
    EXPECT_EQ(game.unit_count, 1);

    set_city_improvement(shielded, ImprovementId::MissileShield, false);
    EXPECT_EQ(fight(place_unit(UnitTypeId::NuclearMissile, human, 10, 10)), 0);
    EXPECT_EQ(game.unit_count, 0);
    EXPECT_TRUE(treaty(rival, human).has(TreatyFlag::NukesKnown));
    expect_invariants();
}

} // namespace
} // namespace qor
