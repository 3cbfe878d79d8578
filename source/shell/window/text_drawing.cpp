/*
 * Draws text in layers, each a plain drawing of the same string at a small offset. draw_text()
 * takes its font, colours and offsets from the shared text_style, and the centred and
 * right-aligned forms only work out a start for it. Measuring reads the same style, so the style
 * must be set before a width is asked for.
 */
#include "shell/window/text_drawing.h"

#include "base/resettable.h"

#include <cstdlib>

namespace qor {
namespace {

const OnReset reset_drawing{[] {
    text_style = {};
    text_port = draw_port = nullptr;
}};

const Font& current_font()
{
    return text_style.font ? *text_style.font : *qx_text_font;
}

int bold_width()
{
    return text_style.bold ? 1 : 0;
}

// Counts a shadow to the left as well as one to the right, and no shadow when that layer is off.
int shadowed_width(std::string_view text)
{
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
    text_style.font = &font;
}

void set_text_colours(int text, int shadow, int dx, int dy)
{
    text_style.colour = text;
    text_style.shadow_colour = shadow;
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
    // The shadow goes first, so that the letters cover it. Bold letters are drawn twice, a pixel
    // apart, and push the shadow out by that pixel.
    if (style.shadow_colour >= 0)
        draw_plain_text(port, font, text, {x + style.shadow_dx + bold_width(), y + style.shadow_dy},
                        style.shadow_colour);
    if (style.colour >= 0) {
        if (style.bold)
            draw_plain_text(port, font, text, {x + 1, y}, style.colour);
        draw_plain_text(port, font, text, {x, y}, style.colour);
    }
    return x + text_width(text);
}

int draw_text_centred(GRPort& port, std::string_view text, int x, int y, int width)
{
    // With a text of 40, a shadow offset of 2 and bold on, this is 43; centred in 100 from x = 10,
    // the text starts at 10 + 50 - 21 = 39.
    const int needed = shadowed_width(text) + bold_width();
    draw_text(port, text, x + width / 2 - needed / 2, y);
    return needed;
}

int draw_text_right(GRPort& port, std::string_view text, int x, int y, int width)
{
    const int start = x + width - shadowed_width(text) - bold_width();
    draw_text(port, text, start, y);
    return start;
}

// Measures again after each character dropped from the end, and gives an empty view when nothing
// fits. The result points into the caller's text.
std::string_view cut_to_width(const Font& font, std::string_view text, int room)
{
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

} // namespace qor
