/*
 * Records a finished game in the table of best games and shows the table in the report window. A
 * game is first condensed into a FameEntry, which is inserted and written to the file before the
 * table is shown. The text is built from the entry and not from the game in hand, so old games
 * read the same whatever is being played now. Values from the file are unchecked, so those used to
 * pick a title or a level are limited first.
 */
#include "screens/hall_of_fame/hall_of_fame.h"

#include "base/numbers.h"
#include "engine/nation/score.h"
#include "model/calendar.h"
#include "model/cities/city_queries.h"
#include "model/nations/character.h"
#include "model/nations/nation_texts.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/substitution.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"
#include "screens/hall_of_fame/fame_table.h"
#include "screens/reports/report_drawing.h"
#include "screens/reports/reports.h"

#include <algorithm>
#include <cstdlib>

namespace qor {
namespace {

namespace Ink = report::Ink;
using report::labelled;

constexpr int entry_ink = 175;
constexpr int entry_gap = 6;
constexpr int title_tightening = 2;
constexpr int line_tightening = 3;

// Takes the results as they stand in score_parts, final_rating and ruler_title_index, so the score
// must have been worked out for this nation beforehand.
FameEntry entry_for(int nation)
{
    FameEntry entry;
    // Too high a score stops at 32767 instead of turning negative, which would mark the place as
    // empty.
    entry.score = saturate_i16(std::max(score_parts.total, score_parts.sole_survivor));
    entry.difficulty = game.difficulty | (game.game_flags.has(GameFlag::Cheated) ? FameEntry::cheated_bit : 0);
    entry.turn = game.turn;
    entry.year = game.year;
    // Wraps instead of stopping at the limit: 70000 is kept as 4464.
    entry.population = wrap_u16(nation_population(nation));
    entry.objective_points =
        saturate_i16(scenario_has(ScenarioFlag::Objectives) ? score_parts.own_objective_points : none);
    entry.year_increment = scenario.year_increment;
    entry.start_year = scenario.start_year;
    entry.scenario = in_scenario() ? FameEntry::scenario_mark : 0;
    entry.rating = saturate_i16(final_rating);
    entry.female = tribe_of(nation).female;
    entry.title_rank = wrap_i16(ruler_title_index);
    entry.leader = leader_name(nation);
    entry.plural = nation_plural(nation);
    return entry;
}

std::string ruler_title(const FameEntry& entry)
{
    set_string_slot(0, entry.leader.view());
    // A rank outside the titles, as a damaged file may hold, is moved to the nearest one. If the
    // title's line cannot be read, the leader's bare name is used.
    const int rank = clamp(entry.title_rank, 0, ruler_title_count - 1);
    if (!read_section_line(game_text_base, entry.female != 0 ? "FEMALEFAME" : "MALEFAME", rank))
        return entry.leader.str();
    return substitute_text(text_line);
}

/// By the entry's own calendar; `append_year` would use that of the game in hand.
std::string end_of_reign(const FameEntry& entry)
{
    if (entry.scenario != 0 && entry.year_increment < 0) {
        // A negative increment counts months, and the start is a month number that begins at 1.
        // With an increment of -2, turn 30 and start 1201 this gives 60 + 1201 - 1 = 1260, which
        // is the first month of year 105.
        const int months = std::abs(-entry.year_increment * entry.turn + entry.start_year - 1);
        return fmt::format("{} {}", label_text(Label::FirstMonth + months % months_per_year), months / months_per_year);
    }
    // English puts the era before the year, but not for years below zero: -44 is written as 44
    // followed by the earlier era.
    if (entry.year >= 0 && language == Language::English)
        return fmt::format("{} {}", label_text(Label::OfEra), entry.year);
    return fmt::format("{} {}", std::abs(entry.year), label_text(entry.year < 0 ? Label::BeforeEra : Label::OfEra));
}

std::string extent_of_realm(const FameEntry& entry)
{
    // Zero points are still a result and are shown; -1 means that the game had no objectives, and
    // the population is shown instead.
    if (entry.scenario != 0 && entry.objective_points >= 0)
        return labelled(Label::Objectives, entry.objective_points);
    std::string people;
    append_nation_population(people, none, entry.population);
    return labelled(Label::Population, people);
}

std::string conditions_of_play(const FameEntry& entry)
{
    // The low four bits hold the level and bit 0x80 the cheating, so 0x83 is level 3 with
    // cheating. A level past the last is shown as the last.
    const int level = std::min(entry.difficulty & FameEntry::level_bits, difficulty_count - 1);
    std::string text = heap_string(difficulty_names[level]);
    if (entry.scenario != 0)
        text += ": " + label_text(Label::Scenario);
    if ((entry.difficulty & FameEntry::cheated_bit) != 0)
        text += ": " + label_text(Label::Cheated);
    return text;
}

void draw_hall_of_fame(ReportWin& window, const FameTable& table, int highlight)
{
    begin_report_drawing(window);
    report::use_heading_style();
    int y = report::draw_centred_line(window, label_text(Label::HallOfFameTitle), window.client_y + 1);
    y += entry_gap - title_tightening;

    const Font& font = report_fonts().report_font_16b;
    const auto write = [&](std::string_view line, int ink) {
        const bool fits = QXTextWidth(font.handle, line) <= window.client_width; // Players choose their own names.
        set_text_font(fits ? font : report_fonts().report_font_12b);
        set_text_colours(ink, Ink::Shadow);
        report::draw_centred_line(window, line, y);
        // Advances by the larger font's height even after a line in the smaller one, so the
        // entries stay evenly spaced.
        y += QXLineHeight(font.handle) - line_tightening;
    };
    const int top = y;
    for (int place = 0; place < fame_places; ++place) {
        // The last place appears only while it belongs to the game just finished;
        // enter_hall_of_fame gives it up to the next game anyway.
        if (table[place].empty() || (place == fame_places - 1 && place != highlight))
            continue;
        const auto [ruler, deeds, rating] = fame_entry_lines(table[place], place);
        const int ink = place == highlight ? Ink::Gold : entry_ink;
        write(ruler, ink);
        write(deeds, ink);
        write(rating, Ink::Plain);
        y += entry_gap;
    }
    // No entry has moved y, so there was none to show.
    if (y == top)
        report::draw_nothing_yet(window, Label::NoReignsYet, top);
    end_report_drawing(window);
}

} // namespace

std::array<std::string, 3> fame_entry_lines(const FameEntry& entry, int place)
{
    return {fmt::format("{}. {} {} {} ({} {})", place + 1, ruler_title(entry), label_text(Label::OfThe),
                        entry.plural.view(), label_text(Label::ReignedUntil), end_of_reign(entry)),
            fmt::format("{}  {} ({})", extent_of_realm(entry), labelled(Label::Score, entry.score),
                        conditions_of_play(entry)),
            fmt::format("-- {}% --", labelled(Label::Rating, entry.rating))};
}

// Answers whether the player asked to clear the table, and leaves the clearing to the caller. The
// button for it is offered only when there is an entry to highlight.
bool show_hall_of_fame(int highlight)
{
    const FameTable table = read_hall_of_fame();
    ReportWin& window = report_window();
    open_report_window(window, Report::TopCities, Modality::Modal);

    bool clear = false;
    add_report_close_button(window, highlight == none ? ButtonPlace::Whole : ButtonPlace::Right);
    if (highlight != none) {
        add_report_button(window, 1, ButtonPlace::Left, Label::ClearButton, [&] {
            clear = true;
            window.EndModal();
        });
    }
    present_report(window, [&] { draw_hall_of_fame(window, table, highlight); });
    run_modal_report(window);
    return clear;
}

void enter_hall_of_fame(int nation)
{
    const FameEntry entry = entry_for(nation);
    FameTable table = read_hall_of_fame();
    // Frees the last place so that a game with a rating of 0 or more gets in, however weak. With
    // 90, 80, 70, 60, 50 and 40 held, a new 45 replaces the 40 and is shown sixth this once.
    table.back().vacate();
    while (true) {
        const int place = insert_fame_entry(table, entry);
        write_hall_of_fame(table);
        if (!show_hall_of_fame(place))
            return;
        // After clearing, the loop enters the same game again, now in first place, and writes and
        // shows the table anew.
        reset_hall_of_fame(table);
    }
}

} // namespace qor
