// The tax window, finding a city and revolutions, in the running program.
#include "driver/driver.h"
#include "engine/city/city_lifecycle.h"
#include "host/headless/headless.h"
#include "host/windows/window.h"
#include "model/cities/city_queries.h"
#include "model/preferences.h"
#include "model/rules/rule_ids.h"
#include "screens/city/city_window.h"
#include "screens/tax/tax_win.h"
#include "screens/tax/tax_window.h"
#include "shell/map/map_win.h"

#include <gmock/gmock.h>

namespace qor {
namespace {

using Rates = std::array<int, Rate::Count>; ///< Tax, science, luxury.

TEST(RateBalance, PartnersMakeRoomInTheirOrder)
{
    // The rates must add up to 10 with none above 6. Too much is taken from the first partner,
    // then the second, then the changed rate: {6, 5, 0} with the first locked becomes {5, 5, 0}.
    // Too little goes to the first partner up to first_start, then to the second up to the limit,
    // then to the first again: {0, 2, 5} starting from 2 becomes {0, 4, 6}.
    const struct {
        Rates before;
        bool first_locked;
        bool second_locked;
        int first_start;
        Rates after;
    } cases[] = {
        {{6, 4, 2}, false, false, 4, {6, 2, 2}}, {{6, 4, 2}, true, false, 4, {6, 4, 0}},
        {{6, 5, 0}, true, false, 5, {5, 5, 0}},  {{2, 2, 2}, false, false, 4, {2, 4, 4}},
        {{0, 2, 5}, false, false, 2, {0, 4, 6}}, {{1, 6, 1}, false, true, 6, {3, 6, 1}},
    };
    for (const auto& row : cases) {
        Rates rates = row.before;
        balance_rates(rates[0], {rates[1], row.first_locked}, {rates[2], row.second_locked}, row.first_start, 6);
        EXPECT_EQ(rates, row.after) << testing::PrintToString(row.before);
    }
}

class Kingdom : public testing::Test {
protected:
    Kingdom() { driver.start_new_game(); }

    static Nation& nation() { return nations[viewing_nation]; }
    // Luxury is computed and not stored, which is why set_rates takes two values: 4 and 4 leave 2.
    // The order matches the Rate indices.
    static Rates rates() { return {nation().tax_rate, nation().science_rate, nation().luxury_rate()}; }

    static void set_rates(std::uint8_t tax, std::uint8_t science)
    {
        nation().tax_rate = tax;
        nation().science_rate = science;
    }

    int found_capital()
    {
        int city = none;
        driver.invoke([&] { city = create_city(cursor_x, cursor_y, viewing_nation); });
        return city;
    }

    void click_raise(int rate)
    {
        const Rect bar = host::window_screen_rect(tax_window->rows[rate].bar);
        // A click just inside the right end of the bar raises the rate by one step.
        driver.click({bar.right - 4, bar.centre().y});
        driver.wait(1000); // Or the next would be a double click.
    }

    void click_lock(int rate) { driver.click(host::window_screen_rect(tax_window->rows[rate].lock).centre()); }

    Driver driver;
};

// Tax goes from 4 to 5 at the cost of science, which falls to 3. Ticking the lock of science takes
// it off luxury, so the next step, to 6, is paid by luxury, which falls to 1. The nation keeps {4,
// 4, 2} until the window closes.
TEST_F(Kingdom, RatesFollowClicksAndLocksAndReachTheNationOnClosing)
{
    set_rates(4, 4);
    driver.command(Command::TaxRates);
    ASSERT_TRUE(tax_window);
    click_raise(Rate::Tax);
    click_lock(Rate::Luxury);
    click_lock(Rate::Science);
    EXPECT_FALSE(tax_window->rows[Rate::Luxury].lock.ticked);
    click_raise(Rate::Tax);
    click_raise(Rate::Tax); // Beyond the limit.
    EXPECT_EQ(tax_window->rows[Rate::Tax].bar.position, 6);
    EXPECT_EQ(rates(), (Rates{4, 4, 2}));

    driver.press(host::Key::Escape);
    EXPECT_FALSE(tax_window);
    EXPECT_EQ(rates(), (Rates{6, 3, 1}));
    EXPECT_EQ(prefs.science_rate, 3);

    // On turn 11 the window opens with science locked, and raising it to 4 takes the last point of
    // luxury. The nation gets the new rate, but the preference stays at the 3 of the first visit.
    game.turn = 11;
    driver.command(Command::TaxRates);
    EXPECT_TRUE(tax_window->rows[Rate::Science].lock.ticked);
    click_raise(Rate::Science);
    driver.press(host::Key::Escape);
    EXPECT_EQ(rates(), (Rates{6, 4, 0}));
    EXPECT_EQ(prefs.science_rate, 3);
}

TEST_F(Kingdom, OnlyRatesBeyondTheLimitOpenTheWindowAndAreCut)
{
    // What is cut goes to another rate: {8, 2, 0} gives 2 points of tax to science, {0, 10, 0}
    // gives 4 of science to tax, and {0, 1, 9} gives 3 of luxury to tax. {6, 4, 0} is exactly at
    // the limit and must not open the window.
    const std::pair<Rates, Rates> cases[] = {
        {{8, 2, 0}, {6, 4, 0}}, {{0, 10, 0}, {4, 6, 0}}, {{0, 1, 9}, {3, 1, 6}}, {{6, 4, 0}, {6, 4, 0}}};
    for (const auto& [before, after] : cases) {
        set_rates(static_cast<std::uint8_t>(before[0]), static_cast<std::uint8_t>(before[1]));
        driver.invoke([] { enforce_rate_limits(viewing_nation); });
        EXPECT_EQ(tax_window != nullptr, before != after);
        // The window has to be closed before the rates are compared, and before the next case can
        // tell whether it opened one of its own.
        if (tax_window)
            driver.press(host::Key::Escape);
        EXPECT_EQ(rates(), after);
    }
}

TEST_F(Kingdom, RatesCutAtOpeningShowTheLimitInWarningColoursOnce)
{
    constexpr int warning_ink = 106;
    // Counts pixels on the screen and not in the window's data, so the test sees what was really
    // painted.
    const auto warning_pixels = [] {
        const Rect window = host::window_screen_rect(tax_window->hwnd());
        int count = 0;
        for (int y = window.top; y < window.bottom; ++y) {
            for (int x = window.left; x < window.right; ++x)
                count += host::headless::pixel_at({x, y}) == warning_ink ? 1 : 0;
        }
        return count;
    };
    set_rates(8, 2);
    driver.invoke([] { enforce_rate_limits(viewing_nation); });
    ASSERT_TRUE(tax_window);
    EXPECT_GT(warning_pixels(), 0);
    // The cut has left {6, 4, 0}. Luxury has nothing to give, so tax pays for the raise and {5, 5,
    // 0} results. This first change also removes the warning.
    click_raise(Rate::Science);
    EXPECT_EQ(warning_pixels(), 0);
    driver.press(host::Key::Escape);
    EXPECT_EQ(rates(), (Rates{5, 5, 0}));
}

TEST_F(Kingdom, OnlyAChangeOfRatesRecomputesTheCities)
{
    set_rates(4, 4);
    // The flag serves as a telltale: recomputing the cities clears it, so it survives a visit that
    // changes nothing and is gone after one that does.
    game.turn_flags.set(TurnFlag::UnitMoved);
    driver.command(Command::TaxRates);
    driver.press(host::Key::Escape);
    EXPECT_TRUE(game.turn_flags.has(TurnFlag::UnitMoved));
    EXPECT_EQ(rates(), (Rates{4, 4, 2}));

    driver.command(Command::TaxRates);
    click_raise(Rate::Science);
    driver.press(host::Key::Escape);
    EXPECT_FALSE(game.turn_flags.has(TurnFlag::UnitMoved));
    EXPECT_EQ(rates(), (Rates{4, 5, 1}));
}

TEST_F(Kingdom, TotalsUseTheTrialRatesAndLeaveOutARiotingCitysIncome)
{
    const int city = found_capital();
    cities[city].net_trade = 20;
    set_city_improvement(city, ImprovementId::Market, true);
    const Rates before = rates();

    // Of 20 trade, 6 tenths are 12 in tax, and the market adds half to make 18; 3 tenths are 6 in
    // science. The upkeep of 1 is the market's. The rates are passed in, so the nation's own must
    // stay as they were.
    TaxTotals totals = compute_tax_totals(viewing_nation, 6, 3);
    EXPECT_EQ(totals.income, 18);
    EXPECT_EQ(totals.science_total, 6);
    EXPECT_EQ(totals.upkeep, 1);
    EXPECT_EQ(rates(), before);

    // Disorder stops the city's income and science, but its buildings still cost their upkeep.
    cities[city].flags.set(CityFlag::Disorder);
    totals = compute_tax_totals(viewing_nation, 6, 3);
    EXPECT_EQ(totals.income + totals.science_total, 0);
    EXPECT_EQ(totals.upkeep, 1);

    // Each city's share fits its record, but the nation's sum does not fit 16 bits.
    cities[city].flags.clear(CityFlag::Disorder);
    // The city's tax is 18000, or 27000 with the market, which fits 16 signed bits; two such
    // cities make 54000, which does not. The copied record has the same owner and market, so it
    // counts in full.
    cities[city].net_trade = 30000;
    cities[game.city_count++] = cities[city];
    totals = compute_tax_totals(viewing_nation, 6, 3);
    EXPECT_EQ(totals.income, 2 * 18000 * 3 / 2);
    EXPECT_EQ(totals.science_total, 2 * 9000);
}

TEST_F(Kingdom, FindsOnlyKnownCities)
{
    driver.command(Command::FindCity);
    EXPECT_FALSE(driver.popup());

    const int capital = found_capital();
    const int foreign = game.city_count++;
    // The copy is complete, so the foreign city differs from the capital only in its owner and in
    // who knows it.
    cities[foreign] = cities[capital];
    cities[foreign].owner = viewing_nation == 1 ? 2 : 1;
    cities[foreign].known_by = {};
    driver.command(Command::FindCity);
    EXPECT_FALSE(driver.wait_for_popup("FINDCITY").option(foreign));
    driver.cancel("FINDCITY");

    cities[foreign].known_by.set(viewing_nation);
    // The foreign city comes first, while no city window is open: the extra button centres the map
    // on either city, but opens the window only for the viewer's own.
    for (const int city : {foreign, capital}) {
        driver.command(Command::FindCity);
        driver.select("FINDCITY", city);
        driver.press_extra_button("FINDCITY");
        EXPECT_EQ(shown_city(), city == capital ? capital : none);
        EXPECT_EQ(main_map_view().state().centre_x, cities[city].x);
    }
}

TEST_F(Kingdom, ARevolutionNeedsConsentUnlessOneHasJustEnded)
{
    // With this flag set the command skips the question of consent and goes straight to the choice
    // of a government, after which the tax window opens.
    nation().flags.set(NationFlag::Revolution);
    driver.command(Command::Revolution);
    driver.answer("PICKGOVT", Government::Starting);
    ASSERT_TRUE(tax_window);
    driver.press(host::Key::Escape);
    driver.accept_popups();

    nation().flags.clear(NationFlag::Revolution);
    driver.command(Command::Revolution);
    // Escape at the question of consent leaves the government as it is. Only the answer 0 brings
    // on Anarchy.
    driver.press(host::Key::Escape);
    EXPECT_EQ(nation().government, Government::Starting);
    driver.command(Command::Revolution);
    driver.answer("REVOLUTION", 0);
    driver.answer("STARTREV");
    EXPECT_EQ(nation().government, Government::Anarchy);
}

} // namespace
} // namespace qor
