/*
 * Spaces a row for its full count and draws the first n sprites at that spacing, so a partly
 * filled row keeps the places of a full one.
 */
#include "shell/window/icon_rows.h"

#include "klomb/drawing/sprite.h"

#include <algorithm>

namespace qor {

RowSpacing compute_row_spacing(int count, int item_width, int total_width)
{
    item_width = std::max(item_width, 1);
    if (count <= 1)
        return {.step = item_width, .shown = 1, .remainder = 0};
    const int room = total_width - item_width;
    const int step = room / (count - 1);
    if (step < 1)
        return {.step = 1, .shown = room - item_width + 1, .remainder = 0};
    // Four items 10 wide in a total of 35 have a room of 25: a step of 8, with 1 over.
    return {.step = std::min(step, item_width), .shown = count, .remainder = room % (count - 1)};
}

void draw_sprite_row(GRPort& port, const Sprite& sprite, int x, int y, int n, int count, int item_width,
                     int total_width, bool spread)
{
    count = std::max(count, 1);
    const RowSpacing spacing = compute_row_spacing(count, item_width, total_width);
    if (spacing.shown != count && n != count)
        n = n * spacing.shown / count;
    const int gaps = spacing.shown - 1;
    int left_over = 0;
    for (int item = 0; item < std::min(n, spacing.shown); ++item) {
        sprite.Draw(port, x, y);
        x += spacing.step;
        if (spread && gaps > 0) {
            // Carries the remainder from gap to gap: 1 over 3 gaps moves only the fourth item, to
            // 25, and the row ends at 35.
            left_over += spacing.remainder;
            x += left_over / gaps;
            left_over %= gaps;
        }
    }
}

} // namespace qor
