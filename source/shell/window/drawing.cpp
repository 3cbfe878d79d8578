/*
 * Draws text, lines, bevels, tiled patterns and rows of sprites into a port that the caller
 * passes. Text functions take font, colours, shadow and boldness from the shared text_style, so
 * these must be set before measuring or drawing, and they stay in force until changed. Line
 * functions that take end points include both ends, while rectangles leave out their right and
 * bottom edges. Most shapes come down to a few calls that fill a rectangle.
 */
#include "shell/window/drawing.h"

#include "base/resettable.h"
#include "klomb/drawing/sprite.h"

#include <algorithm>
#include <cstdlib>

namespace qor {
namespace {

// The style holds a pointer to a font and the two ports are pointers as well, so none of them may
// outlive a reset.
const OnReset reset_drawing{[] {
    text_style = {};
    text_port = draw_port = nullptr;
}};

const Font& current_font()
{
    // Until a font is chosen, the library's own text font serves.
    return text_style.font ? *text_style.font : *qx_text_font;
}

int bold_width()
{
    return text_style.bold ? 1 : 0;
}

int shadowed_width(std::string_view text)
{
    // A shadow adds to the width only if it is drawn. The pixel for bold is not included, so
    // callers add it.
    return text_width(text) + (text_style.shadow_colour >= 0 ? std::abs(text_style.shadow_dx) : 0);
}

} // namespace

void set_text_port(GRPort* port)
{
    text_port = port;
}

void set_draw_port(GRPort* port)
{
    draw_port = port;
}

void set_text_font(const Font& font)
{
    // Only the address is kept, so the font must live as long as the style uses it.
    text_style.font = &font;
}

void set_text_colours(int text, int shadow, int dx, int dy)
{
    text_style.colour = text;
    text_style.shadow_colour = shadow;
    // A negative offset leaves the former one in place.
    if (dx >= 0)
        text_style.shadow_dx = dx;
    if (dy >= 0)
        text_style.shadow_dy = dy;
}

void set_text_bold(bool on)
{
    text_style.bold = on;
}

int text_width(std::string_view text)
{
    return QXTextWidth(current_font().handle, text);
}

void draw_plain_text(GRPort& port, const Font& font, std::string_view text, Point at, int colour)
{
    QXSetColor(colour);
    port.DrawStringWithFont(font, text, at.x, at.y, TextAlign::TopLeft);
}

int draw_text(GRPort& port, std::string_view text, int x, int y)
{
    const TextStyle& style = text_style;
    const Font& font = current_font();
    // The shadow is drawn first so that the text covers it. It moves one pixel further for bold
    // text, which is itself one pixel wider.
    if (style.shadow_colour >= 0)
        draw_plain_text(port, font, text, {x + style.shadow_dx + bold_width(), y + style.shadow_dy},
                        style.shadow_colour);
    if (style.colour >= 0) {
        // Bold is the same text drawn twice, one pixel apart.
        if (style.bold)
            draw_plain_text(port, font, text, {x + 1, y}, style.colour);
        draw_plain_text(port, font, text, {x, y}, style.colour);
    }
    // The answer is where further text would go on, without counting the shadow or the bold pixel.
    return x + text_width(text);
}

int draw_text_centred(GRPort& port, std::string_view text, int x, int y, int width)
{
    const int needed = shadowed_width(text) + bold_width();
    // In a width of 100, text that needs 40 starts 30 in. Text wider than the space sticks out on
    // both sides.
    draw_text(port, text, x + width / 2 - needed / 2, y);
    return needed;
}

int draw_text_right(GRPort& port, std::string_view text, int x, int y, int width)
{
    // The shadow and the bold pixel are counted, so they too end within the width.
    const int start = x + width - shadowed_width(text) - bold_width();
    draw_text(port, text, start, y);
    return start;
}

std::string_view cut_to_width(const Font& font, std::string_view text, int room)
{
    // Characters go from the end until the rest fits, and nothing remains if not even one does.
    // The answer is a view into the caller's text, not a copy.
    while (!text.empty() && QXTextWidth(font.handle, text) > room)
        text.remove_suffix(1);
    return text;
}

void draw_embossed_text(GRPort& port, const Font& font, std::string_view text, Point at, int colour, int shadow)
{
    draw_plain_text(port, font, text, at + Point{2, 1}, shadow);
    draw_plain_text(port, font, text, at + Point{1, 0}, colour);
    draw_plain_text(port, font, text, at, colour);
}

void draw_line(GRPort& port, int x1, int y1, int x2, int y2, int colour)
{
    QXSetColor(colour);
    port.DrawLine(x1, y1, x2, y2);
}

void draw_hline(GRPort& port, int x1, int x2, int y, int colour)
{
    // The added 1 takes in the end point: from 2 to 5 fills four pixels.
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

void draw_bevel(GRPort& port, const Rect& rect, int top_left, int bottom_right)
{
    draw_hline(port, rect.left, rect.right - 1, rect.top, top_left);
    draw_vline(port, rect.left, rect.top, rect.bottom - 1, top_left);
    // These two lines come last, so the lower left and upper right corners take the bottom_right
    // colour.
    draw_hline(port, rect.left, rect.right - 1, rect.bottom - 1, bottom_right);
    draw_vline(port, rect.right - 1, rect.top, rect.bottom - 1, bottom_right);
}

void draw_bevel_inset(GRPort& port, Rect& rect, int top_left, int bottom_right)
{
    draw_hline(port, rect.left, rect.right - 1, rect.top, top_left);
    draw_hline(port, rect.left, rect.right - 1, rect.bottom - 1, bottom_right);
    // Here the left side is drawn after the bottom, so the lower left corner takes the top_left
    // colour, unlike in draw_bevel.
    draw_vline(port, rect.left, rect.top, rect.bottom - 1, top_left);
    draw_vline(port, rect.right - 1, rect.top, rect.bottom - 1, bottom_right);
    rect = rect.inflated(-1, -1);
}

Rect draw_bevels(GRPort& port, Rect rect, int count, int top_left, int bottom_right)
{
    for (int line = 0; line < count; ++line) {
        draw_bevel(port, rect, top_left, bottom_right);
        // Each ring lies one pixel inside the last, and the caller gets back the area that is
        // left.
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
    // A tile without a size would divide by zero below.
    if (tile.size().empty())
        return;
    // The pattern is counted from the phase and not from the area's corner, so neighbouring areas
    // with the same phase join up. With a tile 32 wide and phase 0, an area at x 40 starts in
    // column 8.
    const int first_column = std::abs(x - phase_x) % tile.width();
    int row = std::abs(y - phase_y) % tile.height();
    // Only the first strip starts partway down the tile; the later ones start at row 0. The inner
    // loop does the same with its columns.
    for (int top = y; top < y + height; row = 0) {
        const int piece_height = std::min(tile.height() - row, y + height - top);
        for (int left = x, column = first_column; left < x + width; column = 0) {
            const int piece_width = std::min(tile.width() - column, x + width - left);
            // Cut here, because a copy that the clip cuts would shift the pattern.
            const Rect piece = Rect::from_size(left, top, piece_width, piece_height).intersected(port.GetClip());
            if (!piece.empty()) {
                // The source moves by as much as the clip cut off the piece, so each pixel keeps
                // its place in the pattern.
                blit_rect(tile, port, column + piece.left - left, row + piece.top - top, piece.top_left(),
                          piece.width(), piece.height());
            }
            left += piece_width;
        }
        top += piece_height;
    }
}

void tile_pattern(GRPort& port, const GRPort& tile, const Rect& area, Point phase)
{
    tile_pattern(port, tile, area.left, area.top, area.width(), area.height(), phase.x, phase.y);
}

RowSpacing compute_row_spacing(int count, int item_width, int total_width)
{
    item_width = std::max(item_width, 1);
    // A single item needs no step, and leaving here avoids dividing by count - 1 = 0.
    if (count <= 1)
        return {.step = item_width, .shown = 1, .remainder = 0};
    const int room = total_width - item_width;
    const int step = room / (count - 1);
    // When the items cannot even be one pixel apart, fewer than count are shown.
    if (step < 1)
        return {.step = 1, .shown = room - item_width + 1, .remainder = 0};
    // The step is at most the item's width, so items overlap or touch but have no gap from the
    // step itself. Five items 10 wide in 40 have room 30, which gives step 7 and remainder 2.
    return {.step = std::min(step, item_width), .shown = count, .remainder = room % (count - 1)};
}

void draw_sprite_row(GRPort& port, const Sprite& sprite, int x, int y, int n, int count, int item_width,
                     int total_width, bool spread)
{
    count = std::max(count, 1);
    const RowSpacing spacing = compute_row_spacing(count, item_width, total_width);
    // If not all can be shown, n shrinks in proportion: 50 of 100 with 41 shown becomes 20. A full
    // row is left alone, and the loop limits it to what is shown.
    if (spacing.shown != count && n != count)
        n = n * spacing.shown / count;
    const int gaps = spacing.shown - 1;
    int left_over = 0;
    for (int item = 0; item < std::min(n, spacing.shown); ++item) {
        sprite.Draw(port, x, y);
        x += spacing.step;
        if (spread && gaps > 0) {
            // The remainder is shared out along the row. With remainder 2 over 4 gaps, one extra
            // pixel goes into the second gap and one into the fourth, so 4 * 7 + 2 fills the room
            // of 30.
            left_over += spacing.remainder;
            x += left_over / gaps;
            left_over %= gaps;
        }
    }
}

} // namespace qor
