// The citizens' mood explained: a row of faces after each thing that changes it, with the cause at the row's end.
#include "engine/city/current_city.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/units/stacks.h"
#include "screens/city/city_drawing.h"
#include "shell/art/art_sprites.h"
#include "shell/map/draw_pieces.h"
#include "shell/window/drawing.h"

#include <algorithm>

namespace qor {
namespace {

using this_city::government;
using this_city::has;

/// Indices of `CityCalc::step_happy` and its fellows.
namespace MoodStep {
// The order is that of the rows, and `Count` is both the loop's end and the number of rows that
// the panel's height is divided into.
enum : int { Start, Luxuries, Buildings, Units, Wonders, Count };
} // namespace MoodStep

constexpr int max_pictures = 3;

// In design units.
constexpr int title_height = 14;
constexpr int picture_gap = 2;

// Each of the routines that draw a cause answers where its pictures begin.

int centred_top(const Rect& row, int height)
{
    // Each half is rounded down by itself: in a row 39 high that starts at 200, a picture 14 high
    // begins at 200 + 19 - 7 = 212.
    return row.top + row.height() / 2 - height / 2;
}

int draw_cause_text(CityWin& win, const Rect& row, std::string_view text)
{
    set_list_ink();
    return draw_text_right(win, text, row.left, centred_top(row, win.font.height), row.width());
}

int draw_luxuries(CityWin& win, const Rect& row)
{
    const int size = win.scale(city_icon_size);
    draw_zoomed(win, city_icon(CityIcon::Luxury), {row.right - size, centred_top(row, size)});
    return row.right - size;
}

bool has_civic_pride()
{
    return government() == Government::Democracy && (has(ImprovementId::Palace) || has(ImprovementId::Court));
}

bool has_happy_buildings()
{
    return has(ImprovementId::Shrine) || has(ImprovementId::Arena) || this_city::has_minster() || has_civic_pride();
}

// Collects the buildings first and then draws them from the right edge leftwards, so the first in
// the list stands rightmost. The answer is the left edge of the last one drawn, or the row's right
// edge if the list is empty.
int draw_happy_buildings(CityWin& win, const Rect& row)
{
    std::vector<int> buildings;
    if (has(ImprovementId::Arena))
        buildings.push_back(ImprovementId::Arena);
    // The owner's wonder takes the place of the city's own minster in the picture, so the two do
    // not appear side by side.
    if (this_city::has_minster() && this_city::owner_knows(AdvanceId::OneFaith))
        buildings.push_back(this_city::owner_has_wonder(WonderId::Minsters) ? wonder_improvement(WonderId::Minsters)
                                                                            : ImprovementId::Minster);
    if (has(ImprovementId::Shrine))
        buildings.push_back(ImprovementId::Shrine);
    // Added last and only if there is room, so the palace or court gives way when the three others
    // are already there.
    if (has_civic_pride() && std::ssize(buildings) < max_pictures)
        buildings.push_back(has(ImprovementId::Palace) ? ImprovementId::Palace : ImprovementId::Court);

    const Size icon = win.scale(icon_cell_size);
    int left = row.right;
    for (const int building : buildings) {
        // The gap goes between pictures, not before the first: the first begins one width from the
        // right edge, the second two widths and one gap.
        left -= icon.width + (left < row.right ? win.scale(picture_gap) : 0);
        draw_zoomed(win, *improvement_icon(building), {left, centred_top(row, icon.height)});
    }
    return left;
}

int draw_martial_law(CityWin& win, const Rect& row)
{
    const TileMetrics tile = win.tile();
    int left = row.right;
    int drawn = 0;
    for (const int unit : units_at(this_city::record().x, this_city::record().y)) {
        // Units without an attack value are passed over and do not use up one of the
        // `max_pictures` places.
        if (unit_types[units[unit].type].attack == 0)
            continue;
        left -= tile.unit_w + (drawn > 0 ? win.scale(picture_gap) : 0);
        draw_unit(win, unit, {}, left, centred_top(row, tile.unit_h), win.tile_zoom());
        if (++drawn == max_pictures)
            break;
    }
    return left;
}

int draw_unrest(CityWin& win, const Rect& row)
{
    // A republic has one aggressive unit free. With three of them and one unhappy citizen for
    // each, two marks are drawn; with none the count falls to zero or below and the row stays
    // empty.
    const int excused = government() == Government::Republic ? 1 : 0;
    const int count = unrest_per_unit_abroad() * (city_calc.aggressive_units - excused);
    if (count <= 0)
        return row.right;
    const int size = win.scale(city_mark_size);
    // Marks may fill at most half the row. At normal zoom each takes 11 and the row is 229 wide,
    // so the limit is 114: ten marks take 110, while eleven would need 121 and are squeezed into
    // 114.
    const int width = std::min(count * (size + 1), row.width() / 2);
    draw_zoomed_row(win, city_icon(CityIcon::NothingMark), {row.right - width, centred_top(row, size)}, count, count,
                    size + 1, width);
    return row.right - width;
}

int draw_unit_happiness(CityWin& win, const Rect& row)
{
    // Theocracy is dealt with before the comparison below, which relies on the order of the
    // governments: from `Republic` upwards units abroad cause unrest, and below it units in the
    // city keep order.
    if (government() == Government::Theocracy)
        return draw_cause_text(win, row, heap_string(government_names[government()]));
    return government() >= Government::Republic ? draw_unrest(win, row) : draw_martial_law(win, row);
}

int draw_cause(CityWin& win, const Rect& row, int step)
{
    switch (step) {
    case MoodStep::Luxuries: return draw_luxuries(win, row);
    case MoodStep::Buildings: return draw_happy_buildings(win, row);
    case MoodStep::Units: return draw_unit_happiness(win, row);
    case MoodStep::Wonders: return draw_cause_text(win, row, label_text(Label::Wonders));
    default: return row.right;
    }
}

/// Under a theocracy the buildings that would calm the people bring in gold instead.
void draw_offerings(CityWin& win, const Rect& row)
{
    const int size = win.scale(city_icon_size);
    draw_zoomed(win, city_icon(CityIcon::Gold), {row.left, centred_top(row, size)});
    set_list_ink();
    draw_text(win, labelled_amount(Label::Offerings, city_calc.building_content), row.left + size + win.scale(3),
              centred_top(row, win.font.height));
}

void draw_step(CityWin& win, const Rect& row, int step)
{
    // The cause is drawn first because its left edge decides how much room the faces have. They
    // get at most half the panel: at normal zoom a row without pictures has 229 - 2 = 227 free,
    // but the faces keep to 122.
    const int room = draw_cause(win, row, step) - win.scale(picture_gap) - row.left;
    if (step == MoodStep::Buildings && government() == Government::Theocracy)
        draw_offerings(win, row);
    else
        draw_small_citizen_faces(
            win, {row.left, centred_top(row, win.scale(city_face_height))},
            std::min(room, win.regions.panel.width() / 2),
            {city_calc.step_happy[step], city_calc.step_unhappy[step], city_calc.step_angry[step]});
}

bool is_worth_showing(int step, int last_shown)
{
    // Compares happy less unhappy, so going from 4 and 1 to 3 and 0 counts as no change. The angry
    // are not counted separately. Buildings are shown whenever the city has a suitable one, even
    // if the balance stays the same.
    const auto mood = [](int after) { return city_calc.step_happy[after] - city_calc.step_unhappy[after]; };
    switch (step) {
    case MoodStep::Start: return true;
    case MoodStep::Buildings: return has_happy_buildings();
    case MoodStep::Wonders: return mood(step) != mood(MoodStep::Units);
    default: return mood(step) != mood(last_shown);
    }
}

} // namespace

void draw_city_happiness_panel(CityWin& win)
{
    draw_panel_title(win, Label::HappinessAnalysis);
    const Rect& area = win.regions.panel_title;
    const Rect inner = area.inflated(-2, -2).moved(0, win.scale(title_height));
    // The height is divided by all the steps, shown or not, so rows keep one height: at normal
    // zoom 194 / 5 = 38. Skipped steps leave their space free at the bottom.
    Rect row = Rect::from_size(inner.top_left(), {inner.width(), inner.height() / MoodStep::Count});
    int last_shown = MoodStep::Start;
    for (int step = MoodStep::Start; step < MoodStep::Count; ++step) {
        // The line is drawn before the step is judged. After a skipped step `row` has not moved,
        // so the next line falls on the same place, and the last row shown still gets a line
        // beneath it if any step follows.
        if (step != MoodStep::Start)
            draw_hline_length(win, area.left, row.top, area.width(), CityColour::Heading);
        if (!is_worth_showing(step, last_shown))
            continue;
        draw_step(win, row, step);
        // Later steps are measured against the last row the player sees, so a skipped step does
        // not become the base for comparison.
        last_shown = step;
        row = row.moved(0, row.height());
    }
}

} // namespace qor
