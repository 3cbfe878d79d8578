/*
 * Copies a window's port to the screen in squares, in random order or as a sweep. The cells are
 * listed in reverse order of showing; the loop then draws a random one from the tail of the list
 * and shortens the list by one each time, pausing at regular intervals.
 */
#include "shell/art/dissolve.h"

#include "base/random.h"
#include "klomb/windows/game_win.h"
#include "qx/pc/pctimer.h"

#include <algorithm>
#include <vector>

namespace qor {
namespace {

/// Copying takes no time to speak of, so the cells are shared out over this many frames.
constexpr int frame_count = 32;
constexpr int ragged_front_pixels = 20;

/// Columns and rows, those to be shown first at the end.
std::vector<Point> list_cells(int columns, int rows, Dissolve order)
{
    const bool by_rows = order == Dissolve::FromBottom || order == Dissolve::FromTop;
    std::vector<Point> cells;
    for (int index = 0; index < columns * rows; ++index) {
        Point cell = by_rows ? Point{index % columns, index / columns} : Point{index / rows, index % rows};
        if (order == Dissolve::FromLeft)
            cell.x = columns - 1 - cell.x;
        else if (order == Dissolve::FromTop)
            cell.y = rows - 1 - cell.y;
        cells.push_back(cell);
    }
    return cells;
}

} // namespace

bool dissolve_rect(GameWin& window, std::optional<Rect> rect, int cell, Dissolve order)
{
    if (cell <= 0)
        return false;
    const Rect area = rect.value_or(window.bounds());
    const int rows = std::max(area.height() / cell, 0);
    std::vector<Point> cells = list_cells(std::max(area.width() / cell, 0), rows, order);
    const int count = static_cast<int>(cells.size());
    // For a sideways sweep this is a depth of 20 pixels: 60 rows of 4-pixel cells give 300 cells,
    // or five columns.
    const int front = order == Dissolve::Random ? count : rows * ragged_front_pixels / cell;
    // The 1 keeps the divisor above zero; 4800 cells give 151 a frame and 32 waits.
    const int cells_per_frame = count / frame_count + 1;

    for (int last = count - 1; last >= 0; --last) {
        Point& picked = cells[random_range(std::max(0, last - front), last)];
        const Rect square = Rect::from_size(picked.x * cell, picked.y * cell, cell, cell).moved(area.top_left());
        window.CopyToScreen(window, square, square.top_left());
        QXValidateRect(window, square);
        // The end cell fills the gap, so no cell is shown twice or lost.
        picked = cells[last];
        if (last % cells_per_frame == 0)
            QXWait(1);
    }
    return true;
}

} // namespace qor
