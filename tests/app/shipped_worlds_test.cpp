// The premade world and the scenario that come with the game.
#include "driver/driver.h"
#include "engine/city/city_calc.h"
#include "engine/events/triggers.h"
#include "harness/invariants.h"
#include "model/cities/city_queries.h"
#include "model/map/world_map.h"
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"
#include "model/rules/rule_ids.h"
#include "shell/start/main_menu.h"

#include <gmock/gmock.h>

namespace qor {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Serves both as the index into nations and as the option to choose when the scenario asks whom to
// lead.
constexpr int gaels = 5;
constexpr int swedes = 2;

TEST(ShippedWorlds, ThePremadeWorldHasRoomForSevenNations)
{
    Driver driver;
    driver.reach_main_menu();
    driver.answer("MAINMENU", MainMenu::PremadeWorld);
    driver.choose_file("HOMELANDS.MP");
    driver.answer("DIFFICULTY", 1);
    driver.answer("ENEMIES", 0);
    driver.accept_popups();
    driver.end_turn();

    EXPECT_EQ(world_map.tile_count, 50 * 80);
    // The barbarians have a bit of their own in the mask, which would make the count wrong if they
    // were alive.
    EXPECT_EQ(game.alive_mask.without(barbarians).count(), 7);
    EXPECT_THAT(check_invariants(), IsEmpty());
}

TEST(ShippedWorlds, TheStolenCrownStartsAndItsEventsFire)
{
    Driver driver;
    driver.reach_main_menu();
    driver.answer("MAINMENU", MainMenu::Scenario);
    driver.choose_file("SCENARIO/CROWN/CROWN.SCN");
    EXPECT_THAT(driver.wait_for_popup("SCENARIO").text, HasSubstr("901"));
    driver.answer("SCENARIO");
    EXPECT_EQ(driver.wait_for_popup("").title, "Which Nation Will You Lead?");
    driver.answer("", gaels);
    driver.accept_popups();
    // Stops the test here if another nation was picked, since everything below reads the record of
    // the Gaels.
    ASSERT_EQ(nation_plural(viewing_nation), "Gaels");
    ASSERT_EQ(game.turn, 1);

    // Taken before the turn ends, so the test needs only the one unit that the turn adds and not
    // the scenario's starting number.
    const int swordsmen = nations[gaels].units_alive[UnitTypeId::Swordsmen];
    driver.end_turn();
    EXPECT_EQ(nations[gaels].units_alive[UnitTypeId::Swordsmen], swordsmen + 1);

    const int gold = nations[gaels].treasury;
    // Reports the capture straight to the event code, without a battle. The treasury was read just
    // before, after the turn's income, so the 300 can come only from the event.
    driver.invoke([] { check_city_taken_events("Kingsmound", gaels, swedes); });
    EXPECT_THAT(driver.wait_for_popup("").text, HasSubstr("The crown is found"));
    driver.accept_popups();
    EXPECT_EQ(nations[gaels].treasury, gold + 300);
    EXPECT_THAT(check_invariants(), IsEmpty());
}

// The reports read the totals that the city computation last stored, and on the first turn no city has had a turn yet.
TEST(ShippedWorlds, TheStolenCrownsCitiesCarryTheirYieldsFromTheStart)
{
    Driver driver;
    driver.reach_main_menu();
    driver.answer("MAINMENU", MainMenu::Scenario);
    driver.choose_file("SCENARIO/CROWN/CROWN.SCN");
    driver.answer("SCENARIO");
    driver.answer("", gaels);
    driver.accept_popups();
    ASSERT_EQ(game.turn, 1);

    // With no cities the loop would check nothing and the test would pass.
    ASSERT_GT(game.city_count, 0);
    for (int city = 0; city < game.city_count; ++city) {
        // Has to be a copy: recalc_city writes its results into the same record, and a reference
        // would compare them with themselves.
        const City stored = cities[city];
        // recalc_city is not told which city to compute, so the selection must come first.
        select_city(city);
        recalc_city(true);
        SCOPED_TRACE(cities[city].name.str());
        // Totals that were never stored would be zero, which the comparisons alone might not
        // notice.
        EXPECT_GT(stored.food_total, 0);
        EXPECT_EQ(stored.food_total, cities[city].food_total);
        EXPECT_EQ(stored.shield_total, cities[city].shield_total);
        EXPECT_EQ(stored.net_trade, cities[city].net_trade);
        EXPECT_EQ(stored.science, cities[city].science);
        EXPECT_EQ(stored.tax, cities[city].tax);
    }
}

} // namespace
} // namespace qor
