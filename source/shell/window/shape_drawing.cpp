/*
 * Reduces lines, outlines and bevels to filled rectangles one pixel thick, and covers areas with
 * copies of a tile; only draw_line() uses the port's own line drawing. Rectangles leave out their
 * right and bottom edges, so routines that take inclusive ends add 1 to them. Outlines are bevels
 * with the same colour on all sides, so a change to draw_bevel() shows in them too.
 */
#include "shell/window/shape_drawing.h"

#include <algorithm>
#include <cstdlib>

namespace qor {

void draw_line(GRPort& port, int x1, int y1, int x2, int y2, int colour)
{
    QXSetColor(colour);
    port.DrawLine(x1, y1, x2, y2);
}

void draw_hline(GRPort& port, int x1, int x2, int y, int colour)
{
    port.FillColor({x1, y, x2 + 1, y + 1}, colour);
}

void draw_vline(GRPort& port, int x, int y1, int y2, int colour)
{
    port.FillColor({x, y1, x + 1, y2 + 1}, colour);
}

void draw_hline_length(GRPort& port, int x, int y, int length, int colour)
{
    fill_rect(port, x, y, length, 1, colour);
}

void draw_vline_length(GRPort& port, int x, int y, int length, int colour)
{
    fill_rect(port, x, y, 1, length, colour);
}

void draw_outline_corners(GRPort& port, Point top_left, int x2, int y2, int colour)
{
    draw_outline(port, {top_left.x, top_left.y, x2 + 1, y2 + 1}, colour);
}

void draw_outline(GRPort& port, int x, int y, int width, int height, int colour)
{
    draw_outline(port, Rect::from_size(x, y, width, height), colour);
}

void draw_outline(GRPort& port, const Rect& rect, int colour)
{
    draw_bevel(port, rect, colour, colour);
}

// The bottom and right lines come last, and so own the bottom-left and top-right corners.
void draw_bevel(GRPort& port, const Rect& rect, int top_left, int bottom_right)
{
    draw_hline(port, rect.left, rect.right - 1, rect.top, top_left);
    draw_vline(port, rect.left, rect.top, rect.bottom - 1, top_left);
    draw_hline(port, rect.left, rect.right - 1, rect.bottom - 1, bottom_right);
    draw_vline(port, rect.right - 1, rect.top, rect.bottom - 1, bottom_right);
}

// Here the left line follows the bottom one, so the bottom-left corner takes the top-left colour,
// unlike in draw_bevel().
void draw_bevel_inset(GRPort& port, Rect& rect, int top_left, int bottom_right)
{
    draw_hline(port, rect.left, rect.right - 1, rect.top, top_left);
    draw_hline(port, rect.left, rect.right - 1, rect.bottom - 1, bottom_right);
    draw_vline(port, rect.left, rect.top, rect.bottom - 1, top_left);
    draw_vline(port, rect.right - 1, rect.top, rect.bottom - 1, bottom_right);
    rect = rect.inflated(-1, -1);
}

// Shrinks its own copy of the rectangle: 2 bevels on one of 100 by 50 leave 96 by 46, and a count
// of 0 hands it back unchanged.
Rect draw_bevels(GRPort& port, Rect rect, int count, int top_left, int bottom_right)
{
    for (int line = 0; line < count; ++line) {
        draw_bevel(port, rect, top_left, bottom_right);
        rect = rect.inflated(-1, -1);
    }
    return rect;
}

void fill_port_clip(GRPort& port, int colour)
{
    port.FillClip(colour);
}

void fill_rect(GRPort& port, int x, int y, int width, int height, int colour)
{
    port.FillColor(Rect::from_size(x, y, width, height), colour);
}

void fill_rect(GRPort& port, const Rect& rect, int colour)
{
    port.FillColor(rect, colour);
}

void blit_rect(const GRPort& source, GRPort& destination, int source_x, int source_y, Point to, int width, int height)
{
    source.CopyToPort(destination, Rect::from_size(source_x, source_y, width, height),
                      Rect::from_size(to, {width, height}));
}

void tile_pattern(GRPort& port, const GRPort& tile, int x, int y, int width, int height, int phase_x, int phase_y)
{
    // A tile without pixels would make the remainders below divide by zero.
    if (tile.size().empty())
        return;
    // Finds where in the tile the area begins. With a tile 16 wide, a phase of 0 and x at 20, that
    // is column 4, and an area 30 wide is covered by pieces of 12, 16 and 2.
    const int first_column = std::abs(x - phase_x) % tile.width();
    int row = std::abs(y - phase_y) % tile.height();
    // Only the first pieces can start inside the tile; after them the row, like the column below,
    // is back at 0.
    for (int top = y; top < y + height; row = 0) {
        const int piece_height = std::min(tile.height() - row, y + height - top);
        for (int left = x, column = first_column; left < x + width; column = 0) {
            const int piece_width = std::min(tile.width() - column, x + width - left);
            // Cut here, because a copy that the clip cuts would shift the pattern.
            const Rect piece = Rect::from_size(left, top, piece_width, piece_height).intersected(port.GetClip());
            if (!piece.empty()) {
                // The source start moves by as much as the clip took off: if the clip begins at 25
                // and the piece at 20 with column 4, the copy starts at column 9.
                blit_rect(tile, port, column + piece.left - left, row + piece.top - top, piece.top_left(),
                          piece.width(), piece.height());
            }
            // Moves on by the uncut width, even when the clip hid the piece.
            left += piece_width;
        }
        top += piece_height;
    }
}

void tile_pattern(GRPort& port, const GRPort& tile, const Rect& area, Point phase)
{
    tile_pattern(port, tile, area.left, area.top, area.width(), area.height(), phase.x, phase.y);
}

} // namespace qor
