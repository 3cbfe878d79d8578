/*
 * Runs single city turns with a prepared item and shield box and checks what comes out: the
 * finished item, the shields left over, the gold spent and the effects on the nation. Most cases
 * put 1000 shields in the box, so that the item is completed in that very turn. Human and computer
 * cities follow different rules for box size and leftovers, which is why the owner matters in each
 * expected value. Cities in disorder add no shields, which keeps the expected remainders exact.
 */
#include "base/numbers.h"
#include "engine/city/city_calc.h"
#include "engine/city/city_turn.h"
#include "engine/city/turn_steps.h"
#include "engine/turn/loop_state.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/nations/treaties.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

/// At the normal level a computer city's box has 13 - 2 + 1 rows; a human's has the rules' 10.
constexpr int computer_rows = 12;
constexpr int human_rows = 10;

class ProductionStep : public test::RulesTest {
protected:
    // Keeps the nation's count of units in production in step with the city. The old item has to
    // be taken off before the field is overwritten, since afterwards nothing tells which count to
    // lower. Buildings and wonders are not in these counts, hence the test on both sides.
    static void produce(int city, int item, int box)
    {
        Nation& owner = nations[cities[city].owner];
        if (is_unit_item(cities[city].production))
            --owner.units_in_production[cities[city].production];
        if (is_unit_item(item))
            ++owner.units_in_production[item];
        cities[city].production = wrap_i8(item);
        cities[city].shield_box = wrap_i16(box);
    }
};

TEST_F(ProductionStep, ShieldsSoldForGoldNeverFillTheBox)
{
    const int seller = place_city(human, 20, 20);
    const int builder = place_city(human, 40, 20);
    produce(seller, improvement_item(ImprovementId::ShieldsToGold), 7);
    // The second city is the control: its box must grow in a turn, which shows that an unchanged 7
    // in the first one is due to the item and not to a city that yields nothing.
    produce(builder, improvement_item(ImprovementId::Barracks), 0);
    process_city_turn(seller);
    process_city_turn(builder);
    EXPECT_EQ(cities[seller].shield_box, 7);
    EXPECT_EQ(cities[seller].production, improvement_item(ImprovementId::ShieldsToGold));
    EXPECT_GT(cities[builder].shield_box, 0);
}

TEST_F(ProductionStep, OnlyAComputerKeepsTheShieldsLeftOverFromABuilding)
{
    const int computer = place_city(rival, 20, 20);
    const int player_city = place_city(human, 40, 20);
    for (const int city : {computer, player_city}) {
        produce(city, improvement_item(ImprovementId::Barracks), 1000);
        cities[city].flags.set(CityFlag::Disorder); // so that it adds no shields of its own
        process_city_turn(city);
        EXPECT_TRUE(city_has_improvement(city, ImprovementId::Barracks));
    }
    // Both boxes held far more than the price. The computer keeps 1000 less the cost times its 12
    // rows, while the human's surplus is dropped and the box starts again from zero.
    EXPECT_EQ(cities[computer].shield_box, 1000 - improvements[ImprovementId::Barracks].cost * computer_rows);
    EXPECT_EQ(cities[player_city].shield_box, 0);
    EXPECT_EQ(player.times_shown("BUILT"), 1);
}

TEST_F(ProductionStep, ANationsOnlyCityTrainsSettlersWithoutShrinking)
{
    const int city = place_city(human, 20, 20);
    produce(city, UnitTypeId::Settlers, 1000);
    cities[city].flags.set(CityFlag::Disorder);
    process_city_turn(city);
    EXPECT_EQ(game.unit_count, 1);
    EXPECT_EQ(cities[city].size, 1);
    // Unlike the surplus of a building, what is left over from a unit stays in a human's box, so
    // only the price is taken off.
    EXPECT_EQ(cities[city].shield_box, 1000 - unit_types[UnitTypeId::Settlers].cost * human_rows);
    EXPECT_FALSE(player.was_shown("GHOSTTOWN"));
}

TEST_F(ProductionStep, ANationsLastCityKeepsItsCitizenWhileItsCountIsStale)
{
    const int city = place_city(rival, 20, 20);
    const int lost = place_city(rival, 40, 20);
    cities[lost].owner = human; // taken, and not yet counted again
    produce(city, UnitTypeId::Settlers, 1000);
    // Settlers normally take a citizen from their city, and this city has one. The nation's stored
    // count still says two cities, so a check that relied on it would give up the last citizen and
    // with him the only city that the rival really holds.
    process_city_turn(city);
    EXPECT_EQ(game.city_count, 2);
    EXPECT_EQ(cities[city].size, 1);
    EXPECT_EQ(units[game.unit_count - 1].type, UnitTypeId::Settlers);
    EXPECT_TRUE(game.alive_mask.has(rival));
}

// A wonder in work, a garrison, and the strongest human at rank 7, so the discount is difficulty 2 * S / 10 / 1.
TEST_F(ProductionStep, AComputerPaysTowardAWonderByHowFarBehindItIs)
{
    struct Case {
        int owned, treasury, left;
    };
    // The base payment is treasury / 64, halved at two wonders owned and halved again at three. At
    // 3000 it is doubled and 3000 / 512 = 5 is added: 46 * 2 + 5 = 97, then 23 * 2 + 5 = 51, then
    // 11 * 2 + 5 = 27. At 1500 the base is 23 and the discount 2 * 23 / 10 = 4, of which half
    // applies, so 21 is paid. At 800 the base is 12 and the full discount 2 * 12 / 10 = 2, so 10
    // is paid.
    const Case cases[] = {
        {0, 3000, 3000 - (3000 / 64 * 2 + 3000 / 512)}, // no discount at 2000 and above
        {2, 3000,
         3000 - (3000 / 128 * 2 + 3000 / 512)}, // as many as the most a human has, and one more than the fewest
        {3, 3000, 3000 - (3000 / 256 * 2 + 3000 / 512)},
        {0, 1500, 1500 - (23 - 4 / 2)}, // half the discount from 1000
        {0, 800, 800 - (12 - 2)},
    };
    const int city = place_city(rival, 20, 20);
    place_unit(UnitTypeId::Militia, rival, 20, 20, city);
    nations[rival].tax_rate = 0; // so that the city's own trade brings no gold
    nations[rival].science_rate = full_rate;
    game.power_rank[human] = strongest_rank;
    human_wonder_max[0] = human_wonder_min[0] = 1;
    for (const Case& c : cases) {
        // Emptying the box for every case keeps shields paid for earlier from adding up until the
        // wonder is finished, which would change the item and spoil the later cases.
        produce(city, wonder_item(WonderId::Walls), 0);
        nations[rival].wonders_by_group[0] = wrap_u8(c.owned);
        nations[rival].treasury = c.treasury;
        process_city_turn(city);
        EXPECT_EQ(cities[city].production, wonder_item(WonderId::Walls));
        EXPECT_EQ(nations[rival].treasury, c.left) << c.owned << " " << c.treasury;
    }
}

TEST_F(ProductionStep, APalaceAndWondersTakeEffectWhenCompleted)
{
    const int old_capital = place_city(human, 20, 20);
    const int city = place_city(human, 40, 24);
    // The palace is put into the old city directly, so that completing the new one has something
    // to remove: a nation's capital moves, it is not doubled.
    set_city_improvement(old_capital, ImprovementId::Palace, true);
    produce(city, improvement_item(ImprovementId::Palace), 1000);
    process_city_turn(city);
    EXPECT_FALSE(city_has_improvement(old_capital, ImprovementId::Palace));
    EXPECT_TRUE(city_has_improvement(city, ImprovementId::Palace));
    EXPECT_EQ(nations[human].capital_x, 40);
    EXPECT_TRUE(player.was_shown("MOVECAPITAL"));

    nations[human].reputation = 5;
    treaty(rival, human).set(TreatyFlag::Grievance);
    produce(city, wonder_item(WonderId::Reputation), 1000);
    process_city_turn(city);
    EXPECT_EQ(nations[human].reputation, 5 / 2);
    EXPECT_EQ(nations[rival].attitude[human], 50 - 25);
    EXPECT_EQ(nations[third].attitude[human], 50 - 25);
    EXPECT_FALSE(treaty(rival, human).has(TreatyFlag::Grievance));
    // Called directly to show that a repeat does nothing. A second application would halve the
    // reputation from 2 to 1 and take another 25 off the attitude, leaving 0.
    apply_wonder_twenty(human); // only once
    EXPECT_EQ(nations[human].reputation, 2);
    EXPECT_EQ(nations[rival].attitude[human], 25);

    // The human's starting value here is the 2 left by the wonder before, so the order of the two
    // parts matters. This halving rounds up, 3 / 2 = 1 for the human and 4 / 2 = 2 for the third
    // nation, where the earlier one rounded 5 down to 2.
    nations[rival].reputation = 15;
    nations[third].reputation = 3;
    produce(city, wonder_item(WonderId::NuclearWeapons), 1000);
    process_city_turn(city);
    EXPECT_EQ(nations[human].reputation, (2 + 1) / 2);
    EXPECT_EQ(nations[rival].reputation, 6); // (15 + 1) / 2, at most 6
    EXPECT_EQ(nations[third].reputation, (3 + 1) / 2);
    EXPECT_TRUE(player.was_shown("MANHATTAN"));
    EXPECT_EQ(cities[city].shield_box, 0);
}

TEST_F(ProductionStep, ObsoleteTroopsAndPartsForALaunchedShipAreNotBuilt)
{
    const int city = place_city(human, 20, 20);
    // Nothing is ordered for this city beforehand: the test relies on a newly placed city starting
    // with Militia in production.
    teach(human, {AdvanceId::Vassalage}); // Militia give way to the first defenders that it brings
    process_city_turn(city);
    EXPECT_EQ(cities[city].production, UnitTypeId::Halberdiers);
    EXPECT_TRUE(player.was_shown("UPGRADED"));

    // With the ship already launched the part is refused, although the shields would suffice. They
    // must stay in the box untouched, and no part may be counted.
    nations[human].spaceship_flags.set(SpaceshipFlag::Launched);
    produce(city, improvement_item(ImprovementId::ShipStructure), 1000);
    cities[city].flags.set(CityFlag::Disorder);
    process_city_turn(city);
    EXPECT_TRUE(player.was_shown("BADSPACE"));
    EXPECT_EQ(cities[city].shield_box, 1000);
    EXPECT_EQ(nations[human].spaceship_parts[0], 0);
}

TEST_F(ProductionStep, AComputerLoadsAGoodStillOnOfferAndPostsItsDiplomatsNearEnemies)
{
    const int city = place_city(rival, 20, 20);
    // The negative entries are passed over, so the one positive good, in the middle, must be
    // chosen; taking simply the first or the last entry would fail.
    cities[city].supplies = {-Commodity::Linen, Commodity::Coke, -Commodity::Indigo};
    produce(city, UnitTypeId::Caravan, 1000);
    process_city_turn(city);
    ASSERT_EQ(game.unit_count, 1);
    EXPECT_EQ(units[0].commodity(), Commodity::Coke);
    EXPECT_TRUE(cities[city].flags.has(CityFlag::SupportsCaravan));

    // The only foreign city is at peace with it, so the diplomat stays at home; a collective trains veterans.
    place_city(human, 40, 20);
    set_treaty_flags(rival, human, TreatyFlag::Peace);
    // This soldier is the place a diplomat could be posted to: (40 - 34) / 2 = 3 squares from the
    // human city. While peace holds he must be ignored.
    place_unit(UnitTypeId::Militia, rival, 34, 20);
    nations[rival].government = Government::Collective;
    produce(city, UnitTypeId::Diplomat, 1000);
    process_city_turn(city);
    // New units go to the end of the table, so the one just built is found by the count and not by
    // a fixed index.
    const int diplomat = game.unit_count - 1;
    ASSERT_EQ(units[diplomat].type, UnitTypeId::Diplomat);
    EXPECT_EQ(units[diplomat].x, 20);
    EXPECT_TRUE(units[diplomat].flags.has(UnitFlag::Veteran));

    // Without the peace it goes to the soldier three squares from the enemy city; a level above the highest makes the
    // draw always favour that.
    clear_treaty_flags(rival, human, TreatyFlag::Peace);
    game.difficulty = 9;
    produce(city, UnitTypeId::Diplomat, 1000);
    process_city_turn(city);
    EXPECT_EQ(units[game.unit_count - 1].type, UnitTypeId::Diplomat);
    EXPECT_EQ(units[game.unit_count - 1].x, 34);
}

} // namespace
} // namespace qor
