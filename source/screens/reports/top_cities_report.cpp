// The five greatest cities of the world, with their citizens and wonders.
#include "model/cities/city_queries.h"
#include "model/nations/nation_texts.h"
#include "model/rules/rule_ids.h"
#include "screens/reports/citizen_faces.h"
#include "screens/reports/figures.h"
#include "screens/reports/report_drawing.h"
#include "screens/reports/reports.h"

namespace qor {
namespace {

using namespace report;

constexpr int title_gap = 10;
constexpr int box_inset = 3;
constexpr int content_inset = 5;
constexpr int faces_column = 71;
// The city is drawn this far above the line that follows the heading, so its picture reaches up
// beside the heading.
constexpr int picture_rise = 15;
constexpr int faces_height = 32;
constexpr int box_gap = 6;

/// As many as fit.
void draw_wonder_icons(ReportWin& window, int city, Point at, int right)
{
    constexpr int icon_offset = 6;
    constexpr int icon_step = 38;
    // Icons go in order of wonder number, and the loop ends once the space left is narrower than
    // one icon cell. Wonders beyond that point are dropped without a sign.
    for (int wonder = 0; wonder < wonder_count && right - at.x >= icon_cell_size.width; ++wonder) {
        if (game.wonder_city[wonder] == city) {
            art_sprites.wonder_icons[wonder].Draw(window, at.x, at.y + icon_offset);
            at.x += icon_step;
        }
    }
}

/// Answers the y below its box.
int draw_city_box(ReportWin& window, int place, int index, int top)
{
    const City& city = cities[index];
    const NationColour& colours = colours_of(city.owner);
    const Rect& inner = window.client_rect;

    use_heading_style();
    use_ink(colours.border);
    // The y below the heading anchors the picture, the faces, the icons and the foot of the box.
    const int y = draw_centred_line(
        window, fmt::format("{}.  {} ({})", place, city.name.view(), nation_adjective(city.owner)), top);
    draw_city(window, index, CityDrawFlag::TrueSize, inner.left + content_inset, y - picture_rise, normal_zoom);

    const int left = inner.left + faces_column;
    const int right = inner.right - content_inset;
    // Faces take the left half of the strip and wonders the right. With inner edges at 0 and 405,
    // left is 71, right is 400 and middle is 71 + 329 / 2 = 235.
    const int middle = left + (right - left) / 2;
    // draw_citizen_faces is handed counts but no city, so the city is selected before the call.
    select_city(index);
    draw_citizen_faces(window, left, y, middle - left - margin, city.happy, city.unhappy, 0);
    draw_wonder_icons(window, index, {middle, y}, right);
    draw_outline(window, Rect{inner.left + box_inset, top, inner.right - box_inset, y + faces_height}, colours.main);
    return y + faces_height;
}

void draw_top_cities()
{
    ReportWin& window = report_window();
    begin_report_drawing(window);
    use_heading_style();
    int y = draw_centred_line(window, label_text(Label::TopCitiesTitle), window.client_y + margin) + title_gap;
    int place = 1;
    const std::vector<int> listed = top_cities();
    // Each box answers its own bottom edge, which plus the gap becomes the top of the next, so the
    // places run down the page from 1.
    for (const int city : listed)
        y = draw_city_box(window, place++, city, y) + box_gap;
    // With no cities the loop has left y just below the title, where the notice then goes.
    if (listed.empty())
        draw_nothing_yet(window, Label::NoCitiesYet, y);
    end_report_drawing(window);
}

} // namespace

void show_top_cities(int nation)
{
    show_plain_report(Report::TopCities, Modality::Modal, nation, draw_top_cities);
}

} // namespace qor
