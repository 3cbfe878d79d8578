/*
 * Runs the tax window and carries its result into the game. The chosen rates stay in the window's
 * rows until its loop returns; they are then written to the nation, posted to the network, perhaps
 * kept as preferences, and followed by a recount of the nation's cities and a refresh of the
 * displays that show them.
 */
#include "screens/tax/tax_window.h"

#include "engine/city/city_calc.h"
#include "engine/network/net_hooks.h"
#include "model/cities/city_queries.h"
#include "model/preferences.h"
#include "model/rules/rule_ids.h"
#include "screens/city/city_window.h"
#include "screens/reports/report_window.h"
#include "screens/tax/tax_win.h"
#include "shell/status/status_window.h"

#include <algorithm>

namespace qor {
namespace {

/// Rates chosen so early in a game become those that the next one starts with.
constexpr int last_opening_turn = 10;

void remember_opening_rates(const Nation& record)
{
    // Turn 10 still counts and turn 11 does not; a government numbered above Starting also ends
    // the remembering.
    if (game.turn > last_opening_turn || record.government > Government::Starting)
        return;
    prefs.science_rate = record.science_rate;
    prefs.tax_rate = record.tax_rate;
    write_preferences();
}

void recompute_cities(int nation)
{
    game.turn_flags.clear(TurnFlag::UnitMoved);
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner == nation) {
            // `recalc_city` takes no city number, so the city has to be selected first.
            select_city(city);
            recalc_city(true);
        }
    }
}

void adopt_rates(int nation, int tax, int science)
{
    Nation& record = nations[nation];
    // Compared before the record is overwritten, or the two sides would always match.
    const bool changed = tax != record.tax_rate || science != record.science_rate;
    record.tax_rate = static_cast<decltype(record.tax_rate)>(tax);
    record.science_rate = static_cast<decltype(record.science_rate)>(science);
    net_post_rates(nation);
    remember_opening_rates(record);
    if (changed)
        recompute_cities(nation);
}

} // namespace

void open_tax_window(int nation)
{
    TaxWin window(nation);
    window.run_tax_win();
    adopt_rates(nation, window.rows[Rate::Tax].rate, window.rows[Rate::Science].rate);

    refresh_city_core();
    refresh_status_window(true);
    for (const Report report : {Report::Attitude, Report::Trade, Report::Science})
        refresh_report_if_showing(report);
}

void enforce_rate_limits(int nation)
{
    const Nation& record = nations[nation];
    // The luxury share counts against the limit too.
    const int highest = std::max<int>({record.tax_rate, record.luxury_rate(), record.science_rate});
    if (is_human(nation) && highest > max_rate_for_government(nation))
        open_tax_window(nation);
}

} // namespace qor
