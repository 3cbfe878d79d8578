/*
 * Converts a turn number to a year and writes a year as text. The year comes from the scenario's
 * own start and increment when both are set, and otherwise from one of four tables chosen by
 * difficulty and map size. Turns since the first launch are taken out beforehand and added back as
 * single years.
 */
#include "model/calendar.h"

#include "base/numbers.h"
#include "model/records/tables.h"
#include "model/text/text_builders.h"
#include "model/text/text_settings.h"

#include <algorithm>
#include <cstdlib>

namespace qor {
namespace {

struct Period {
    int first_year;
    int turns;
    int years_per_turn;
};
using Calendar = std::array<Period, 6>;

/// From the easiest level to the hardest.
constexpr std::array<Calendar, 4> calendars{{
    {{{-4000, 250, 20}, {1000, 50, 10}, {1500, 50, 5}, {1750, 50, 2}, {1850, 50, 1}, {1900, 100, 1}}},
    {{{-4000, 60, 50}, {-1000, 40, 25}, {0, 150, 10}, {1500, 50, 5}, {1750, 50, 2}, {1850, 50, 1}}},
    {{{-4000, 60, 50}, {-1000, 40, 25}, {0, 50, 20}, {1000, 50, 10}, {1500, 50, 5}, {1750, 50, 2}}},
    {{{-4000, 60, 50}, {-1000, 40, 25}, {0, 75, 20}, {1500, 25, 10}, {1750, 50, 2}, {1850, 50, 1}}},
}};

const Calendar& calendar_in_force()
{
    int level = game.difficulty;
    if (game.game_flags.has(GameFlag::LargeMap))
        --level;
    if (game.game_flags.has(GameFlag::SmallMap))
        ++level;
    // Levels beyond the tables use the nearest one: difficulty 0 on a large map gives index -2,
    // which becomes 0.
    return calendars[clamp(level - 1, 0, calendars.size() - 1)];
}

// Uses up whole periods until the remaining turns fit in one. In the second table, 110 turns lose
// 60 and then 40, and the last 10 at 10 years each give year 100. Turns past the last period count
// one year each.
int year_after(int turns, const Calendar& calendar)
{
    for (const Period& period : calendar) {
        if (turns <= period.turns)
            return period.first_year + period.years_per_turn * turns;
        turns -= period.turns;
    }
    const Period& last = calendar.back();
    return last.first_year + last.years_per_turn * last.turns + turns;
}

} // namespace

int turn_to_year(int turn)
{
    const int years_in_space = game.first_launch_turn >= 0 ? std::max(0, turn - game.first_launch_turn) : 0;
    turn -= years_in_space;
    if (in_scenario() && scenario.year_increment != 0 && scenario.start_year != 0)
        return wrap_i16(std::abs(scenario.year_increment) * turn + scenario.start_year - 1 + years_in_space);

    const int year = year_after(turn > 0 ? turn - 1 : turn, calendar_in_force());
    // There is no year 0: in the second table turn 101 would land on it, and gives 1.
    return (year == 0 ? 1 : year) + years_in_space;
}

void append_year(std::string& text, int year)
{
    // A negative increment means that `year` counts months: 25 gives month index 1 and the number
    // 2.
    if (in_scenario() && scenario.year_increment < 0) {
        const int month = std::abs(year % months_per_year);
        append_label(text, Label::FirstMonth + (year > 0 ? month : months_per_year - 1 - month));
        append_space(text);
        append_long(text, std::abs(year / months_per_year));
    } else if (year >= 0 && language == Language::English) {
        append_label(text, Label::OfEra);
        append_space(text);
        append_long(text, year);
    } else {
        append_long(text, std::abs(year));
        append_space(text);
        append_label(text, year >= 0 ? Label::OfEra : Label::BeforeEra);
    }
}

std::string year_text(int year)
{
    std::string text;
    append_year(text, year);
    return text;
}

} // namespace qor
