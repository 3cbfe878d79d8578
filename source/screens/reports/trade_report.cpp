// The trade advisor's report: what each city earns, beside what the buildings cost.
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "screens/reports/figures.h"
#include "screens/reports/report_drawing.h"
#include "screens/reports/reports.h"

#include <algorithm>

namespace qor {
namespace {

using namespace report;

constexpr int header_gap = 4;
constexpr int trade_row_height = 24;
constexpr int text_offset = 9;
constexpr int upkeep_column = 335;

/// The rows that follow the cities and an empty one.
enum class Total { Cost = 1, Income, Science, Pace };
/// Beside its items, each column has a heading, an empty row and its totals.
constexpr int rows_around_cities = 6;
// With 5 cities, row 0 is the heading, rows 1 to 5 the cities, row 6 is empty and rows 7 to 10
// hold the totals: 11 rows, or 5 + 6. With 5 buildings the total falls on row 7, making 5 + 3.
constexpr int rows_around_buildings = 3;

void draw_headings(ReportWin& window, int top)
{
    use_heading_style();
    use_ink(Ink::Bright, Ink::DeepShadow);
    const int y = top + text_offset + 1;
    draw_text(window, label_text(Label::CityTradeHeading), window.client_x + name_column, y);
    draw_text(window, label_text(Label::UpkeepHeading), window.client_x + upkeep_column, y);
}

void draw_city_income(ReportWin& window, int index, int place, int top)
{
    const City& city = cities[index];
    draw_city(window, index, {}, staggered_x(window, place), top, normal_zoom);
    Point at{window.client_x + figures_column, top + text_offset};
    use_row_style();
    draw_text(window, city.name, window.client_x + name_column, at.y);
    // A city in disorder shows the warning in place of both figures, at the same x.
    if (city.flags.has(CityFlag::Disorder)) {
        use_ink(Ink::Warning);
        draw_text(window, label_text(Label::Disorder), at.x, at.y);
        return;
    }
    // draw_figure answers the x at which the next figure can start, so the science figure moves
    // along with the width of the tax figure.
    at.x = draw_figure(window, city.tax, Icon::Gold, at);
    draw_figure(window, city.science, Icon::Science, at);
}

void draw_total(ReportWin& window, const TradeAccounts& accounts, Total total, int top)
{
    const Point at{window.client_x + name_column, top + text_offset};
    use_row_style(Ink::Bright, Ink::DeepShadow);
    // The value is cast from a row number and need not name an enumerator. The empty row arrives
    // as 0, and rows past the last total as 5 or more when the list of buildings is the longer;
    // these match no case and draw nothing.
    switch (total) {
    case Total::Cost: draw_with_icon(window, labelled(Label::TotalCost, accounts.upkeep), Icon::Gold, at); break;
    case Total::Income: draw_with_icon(window, labelled(Label::TotalIncome, accounts.tax), Icon::Gold, at); break;
    case Total::Science:
        draw_with_icon(window, labelled(Label::TotalScience, accounts.science), Icon::Science, at);
        break;
    case Total::Pace:
        draw_text(window, labelled(Label::Discoveries, counted(accounts.turns_per_advance, Label::Turns)), at.x, at.y);
        break;
    }
}

// Uses the same place number as the city column but counts against its own list, so the two
// columns end independently. The place equal to `listed` stays empty, the next holds the total,
// and later ones draw nothing.
void draw_upkeep(ReportWin& window, const TradeAccounts& accounts, int place, int top)
{
    const Point at{window.client_x + upkeep_column, top + text_offset};
    const int listed = static_cast<int>(accounts.buildings.size());
    use_row_style(Ink::Gold, Ink::DeepShadow);
    if (place < listed) {
        const TradeAccounts::Upkeep& item = accounts.buildings[place];
        const std::string text = fmt::format("{} {} ({}", item.count, heap_string(improvements[item.improvement].name),
                                             labelled(Label::Cost, item.gold));
        // The text stops after the open bracket's figure so that the gold icon falls inside the
        // brackets. The closing one goes an icon's width beyond the x that draw_with_icon answers.
        draw_text(window, ")", draw_with_icon(window, text, Icon::Gold, at) + icon_width, at.y);
    } else if (place == listed + 1) {
        draw_with_icon(window, labelled(Label::TotalCost, accounts.upkeep), Icon::Gold, at);
    }
}

void draw_trade_report()
{
    ReportWin& window = report_window();
    begin_report_drawing(window);
    const int top = draw_advisor_header(window, label_text(Label::TradeReportTitle)) + header_gap;

    // Fetched again at each paint, so nothing computed here is carried over from one paint to the
    // next.
    const TradeAccounts accounts = trade_accounts(window.nation_shown);
    const std::vector<int> owned = cities_of(window.nation_shown);
    const int city_count = static_cast<int>(owned.size());
    // The longer column sets the length of the list: 5 cities and 12 buildings give max(11, 15) =
    // 15 rows.
    const int rows =
        std::max(city_count + rows_around_cities, static_cast<int>(accounts.buildings.size()) + rows_around_buildings);

    const VisibleItems visible = lay_out_list(window, rows, top, trade_row_height);
    // `row` counts through the whole list while y starts at the top of the window, so after
    // scrolling to row 3 that row is drawn first. The headings are row 0 and scroll away with the
    // rest.
    for (int row = visible.first, y = top; row < visible.end; ++row, y += trade_row_height) {
        if (row == 0) {
            draw_headings(window, y);
            continue;
        }
        // Taking off the heading row gives the index into both lists. With 5 cities, place 5
        // becomes the empty row and place 6 becomes Total::Cost.
        const int place = row - 1;
        if (place < city_count)
            draw_city_income(window, owned[place], place, y);
        else
            draw_total(window, accounts, static_cast<Total>(place - city_count), y);
        draw_upkeep(window, accounts, place, y);
    }
    // Takes the same row count and top as lay_out_list, so that the bar agrees with the rows
    // drawn.
    provide_scroll_bar(window, rows, top);
    end_report_drawing(window);
}

void on_trade_supply()
{
    pick_commodity(report_window().nation_shown);
    report_window().FocusFirstControl(); // A popup leaves the focus with the main window.
}

} // namespace

void show_trade_report(int nation)
{
    ReportWin& window = report_window();
    open_report_window(window, Report::Trade, Modality::Modeless);
    // Both the paint handler and the button's handler read the nation from the window, so it is
    // set before the report is presented.
    window.nation_shown = nation;
    add_report_close_button(window, ButtonPlace::Right);
    add_report_button(window, 1, ButtonPlace::Left, Label::SupplyAndDemand, on_trade_supply);
    present_report(window, draw_trade_report);
}

} // namespace qor
