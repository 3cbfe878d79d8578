/*
 * Lays a nation's known advances out in columns, filled downwards and then from left to right, and
 * turns a point on them back into an advance. Drawing works out the geometry and stores it in the
 * report window. The click lookup reads those stored fields, so the list must have been drawn
 * before a point can be looked up. Scrolling goes by whole columns and redraws through the
 * window's own paint handler.
 */
#include "screens/reports/advance_list.h"

#include "base/numbers.h"
#include "engine/outside/screens.h"
#include "host/windows/frame.h"
#include "model/nations/advances.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "screens/reports/report_drawing.h"

#include <algorithm>

namespace qor::report {
namespace {

constexpr int column_count = 3;
constexpr int advance_row_height = 22;
constexpr int scroll_bar_height = host::Metrics::scroll_bar_size;
constexpr Point name_offset{38, 2};

int list_bottom(const ReportWin& window)
{
    // The scroll bar is placed exactly here, so its height and the margin are already taken off
    // the page.
    return window.client_y + page_bottom - scroll_bar_height - margin;
}

void lay_out_columns(ReportWin& window, int count, int top)
{
    window.row_height = advance_row_height;
    window.list_top = top;
    window.list_height = list_bottom(window) - top;
    // Too little room gives 0 or less, but the drawing and the scroll range both divide by this
    // count.
    window.list_rows = std::max(advance_rows_below(window, top), 1);
    window.list_x = window.client_x + margin;
    window.list_width = window.client_width - 2 * margin;
    window.column_width = window.list_width / column_count;
    window.items_per_page = column_count * window.list_rows;
    window.scroll_pos = clamp(window.scroll_pos, 0, last_scroll_pos(count));
}

void on_column_scroll(int column)
{
    ReportWin& window = report_window();
    // The bar counts columns while scroll_pos counts advances: column 2 with 10 rows starts at
    // advance 20.
    window.scroll_pos = column * window.list_rows;
    window.on_pre_paint();
}

void create_scroll_bar(ReportWin& window, int count)
{
    SScrollBar& bar = window.scroll_bar;
    bar.Create(window, ReportWin::scroll_bar_id,
               Rect::from_size(window.list_x, list_bottom(window), window.list_width, scroll_bar_height),
               SScrollBar::Orientation::Horizontal, on_column_scroll);
    // The division rounds up so that a part-filled last column counts: 25 advances in 10 rows make
    // 3 columns.
    QXSetScrollRange(bar, 0, last_scroll_pos((count + window.list_rows - 1) / window.list_rows));
    QXSetScrollPos(bar, window.scroll_pos);
}

} // namespace

// The result ascends by advance number. Drawing and lookup each build it afresh and index it by
// position, so they depend on the same order.
std::vector<int> known_advances(int nation)
{
    std::vector<int> known;
    for (int advance = 0; advance < advance_slots; ++advance) {
        if (knows_advance(nation, advance))
            known.push_back(advance);
    }
    return known;
}

int advance_rows_below(const ReportWin& window, int top)
{
    return (list_bottom(window) - top) / advance_row_height;
}

void draw_advance_list(ReportWin& window, int nation, int top, const std::function<bool(int)>& stands_out)
{
    const std::vector<int> known = known_advances(nation);
    const int count = static_cast<int>(known.size());
    lay_out_columns(window, count, top);

    // Stops at the end of the page or of the list: with 25 known and scroll_pos 20, five cells are
    // drawn.
    for (int cell = 0; cell < std::min(window.items_per_page, count - window.scroll_pos); ++cell) {
        const int advance = known[window.scroll_pos + cell];
        // With 10 rows, cell 12 lands in column 1, row 2, which is 44 pixels below the top.
        const Point at{window.list_x + cell / window.list_rows * window.column_width,
                       top + cell % window.list_rows * advance_row_height};
        if (const Sprite* icon = advance_icon(advance))
            icon->Draw(window, at.x, at.y);
        use_row_style(stands_out(advance) ? Ink::Bright : Ink::Turquoise);
        draw_text(window, heap_string(advances[advance].name), at.x + name_offset.x, at.y + name_offset.y);
    }
    // The bar takes its place and range from the layout above, so it can't be made before the
    // first drawing.
    if (!window.controls_built)
        create_scroll_bar(window, count);
}

bool look_up_advance_at(const ReportWin& window, int nation, Point at)
{
    // The width is built from whole columns, so the pixels left over from dividing by three belong
    // to no advance.
    const Rect cells = Rect::from_size(window.list_x, window.list_top, column_count * window.column_width,
                                       window.list_rows * window.row_height);
    if (!cells.contains(at))
        return false;
    const int column = (at.x - cells.left) / window.column_width;
    // This reverses the placing of cells: scroll_pos 20, column 1 and row 2 with 10 rows give
    // index 32.
    const int index = window.scroll_pos + column * window.list_rows + (at.y - cells.top) / window.row_height;
    const std::vector<int> known = known_advances(nation);
    // The last columns can be partly or wholly empty, and a point there finds nothing.
    if (index >= std::ssize(known))
        return false;
    screens().open_pedia(PediaKind::Advance, known[index]);
    return true;
}

} // namespace qor::report
