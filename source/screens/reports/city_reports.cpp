// The two reports with a row for each of a nation's cities: what they make, and how their citizens feel.
#include "engine/city/city_calc.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/nations/character.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "screens/reports/citizen_faces.h"
#include "screens/reports/figures.h"
#include "screens/reports/report_drawing.h"
#include "screens/reports/reports.h"

#include <optional>

namespace qor {
namespace {

using namespace report;

constexpr int text_offset = 9;

// What sets one city report apart from the other; draw_city_list does everything they share.
struct CityList {
    Label title;
    int row_height = 0;
    int click_offset = 0;
    std::optional<Label> without_cities; ///< The city status report shows its header alone.
};
constexpr CityList status_list{Label::CityReportTitle, 24, 8, std::nullopt};
constexpr CityList attitude_list{Label::AttitudeReportTitle, 32, 0, Label::NoCitiesYet};

/// `draw_row` gets the city, the x of its picture and the row's top.
void draw_city_list(ReportWin& window, const CityList& list, const std::function<void(int, Point)>& draw_row)
{
    begin_report_drawing(window);
    // The header's height decides where the rows begin, so it is drawn before the list is laid
    // out.
    const int top = draw_advisor_header(window, label_text(list.title)) + margin;
    const std::vector<int> owned = cities_of(window.nation_shown);
    const int count = static_cast<int>(owned.size());
    const VisibleItems visible = lay_out_list(window, count, top, list.row_height, list.click_offset);
    // `place` counts through the whole list while y starts again at the top: if the first visible
    // place is 10 and rows are 24 high, place 11 is drawn at top + 24.
    for (int place = visible.first, y = top; place < visible.end; ++place, y += list.row_height)
        draw_row(owned[place], {staggered_x(window, place), y});
    // With the optional left empty, a nation without cities gets no message.
    if (count == 0 && list.without_cities)
        draw_nothing_yet(window, *list.without_cities, top);
    provide_scroll_bar(window, count, top);
    // Both lists share one click handler, set anew with each drawing.
    window.on_left_click = on_city_row_click;
    end_report_drawing(window);
}

void draw_picture_and_name(ReportWin& window, int city, Point at, int ink)
{
    draw_city(window, city, {}, at.x, at.y, normal_zoom);
    use_row_style(ink);
    draw_text(window, cities[city].name, window.client_x + name_column, at.y + text_offset);
}

// Writes the item's name and then its progress on the same line. The name keeps the ink of the row
// unless the item is a unit or a wonder.
void draw_production(ReportWin& window, const City& city, int y)
{
    constexpr int production_column = 365;
    constexpr int progress_gap = 4;
    const int item = city.production;
    const bool unit = is_unit_item(item);
    // Units and improvements share one range of item numbers. A unit's item number is its index in
    // unit_types, while an improvement's must be converted first.
    const int name = unit ? unit_types[item].name : improvements[improvement_of_item(item)].name;

    if (unit || is_wonder_item(item))
        use_ink(unit ? Ink::Gold : Ink::Turquoise, Ink::DeepShadow);
    // draw_text answers where the text ended, so the progress follows a name of any length after a
    // gap of 4 pixels.
    const int x = draw_text(window, heap_string(name), window.client_x + production_column, y) + progress_gap;
    use_ink(Ink::Quiet);
    draw_text(window, production_progress(city), x, y);
}

void draw_city_status_report()
{
    ReportWin& window = report_window();
    draw_city_list(window, status_list, [&](int index, Point corner) {
        const City& city = cities[index];
        draw_picture_and_name(window, index, corner, Ink::Plain);
        Point at{window.client_x + figures_column, corner.y + text_offset};
        // Each figure answers the x at which the next one starts, so the three must be drawn in
        // this order.
        at.x = draw_figure(window, city.food_total, Icon::Food, at);
        at.x = draw_figure(window, city.shield_total, Icon::Shields, at);
        draw_figure(window, city.net_trade, Icon::Trade, at);
        draw_production(window, city, at.y);
    });
}

// Disorder and a readiness to celebrate each have an ink of their own; any other mood falls
// through to the plain one.
int mood_ink(const City& city)
{
    switch (city_mood(city)) {
    case CityMood::Disorder: return Ink::Warning;
    case CityMood::WouldCelebrate: return Ink::Bright;
    case CityMood::Plain: break;
    }
    return Ink::Plain;
}

void draw_attitude_report()
{
    constexpr int faces_offset = 3;
    constexpr int room_for_last_face = 30;
    ReportWin& window = report_window();

    // Only under these governments does it matter to the citizens where the units are.
    const bool stale = game.turn_flags.has(TurnFlag::UnitMoved) && has_senate(window.nation_shown);
    // The flag has to be read into `stale` before it is cleared. Later drawings then skip the
    // recalculation until the flag is set again.
    game.turn_flags.clear(TurnFlag::UnitMoved);

    draw_city_list(window, attitude_list, [&](int index, Point corner) {
        // The recalculation and the faces both work on the current city, so each row selects its
        // own city first.
        select_city(index);
        if (stale)
            recalc_city(true);
        const City& city = cities[index];
        draw_picture_and_name(window, index, corner, mood_ink(city));
        const int left = window.client_x + figures_column;
        // Measured back from the client's right edge: the scroll bar, the margin and 30 pixels,
        // enough for one more face of 28.
        const int right = window.client_rect.right - window.scroll_bar_width - margin - room_for_last_face;
        // Passing 0 for the angry gives all the unhappy the ordinary unhappy faces.
        draw_citizen_faces(window, left, corner.y + faces_offset, right - left, city.happy, city.unhappy, 0);
    });
}

} // namespace

void show_city_status_report(int nation)
{
    show_plain_report(Report::CityStatus, Modality::Modeless, nation, draw_city_status_report);
}

void show_attitude_report(int nation)
{
    show_plain_report(Report::Attitude, Modality::Modeless, nation, draw_attitude_report);
}

} // namespace qor
