// The drawing routines of popups, frames and screens: shadowed text, lines, bevels, tiled patterns and rows of icons.
// Colours are palette indices (see colours.h), and everything is cut to the port's clip.
#pragma once

#include "klomb/drawing/port.h"
#include "klomb/font.h"
#include "shell/window/colours.h"

#include <string>
#include <string_view>

namespace qor {

class Sprite;

// Text

/// One set, shared by all callers: set the font and colours just before drawing.
struct TextStyle {
    const Font* font = nullptr; ///< Null stands for `qx_text_font`.
    int colour = Colour::grey(3);
    int shadow_colour = Colour::None;
    int shadow_dx = 2;
    int shadow_dy = 1;
    bool bold = false;
};
inline TextStyle text_style;

/// Two notes that a screen may keep of the ports it is drawing in; no routine here reads them.
inline GRPort* text_port = nullptr;
inline GRPort* draw_port = nullptr;
void set_text_port(GRPort* port);
void set_draw_port(GRPort* port);

inline constexpr int keep_offset = -1;

/// The font is borrowed.
void set_text_font(const Font& font);
/// `Colour::None` switches a layer off; a negative offset keeps the present one.
void set_text_colours(int text, int shadow = Colour::None, int dx = keep_offset, int dy = keep_offset);
void set_text_bold(bool on);

/// In the text font, without the shadow.
int text_width(std::string_view text);
/// With its top-left corner at (x, y). Answers the x just after the text.
int draw_text(GRPort& port, std::string_view text, int x, int y);
/// Centred in the `width` that starts at x. Answers the text's width with its shadow.
int draw_text_centred(GRPort& port, std::string_view text, int x, int y, int width);
/// Ending at x + `width`. Answers the x at which it starts.
int draw_text_right(GRPort& port, std::string_view text, int x, int y, int width);

/// The longest start of `text` that is at most `room` wide.
std::string_view cut_to_width(const Font& font, std::string_view text, int room);
/// These two leave `text_style` alone. Embossed is the heavy lettering of titles: twice, a pixel apart, over a shadow.
void draw_plain_text(GRPort& port, const Font& font, std::string_view text, Point at, int colour);
void draw_embossed_text(GRPort& port, const Font& font, std::string_view text, Point at, int colour, int shadow);

// Lines and rectangles

/// Leaves out the end point.
void draw_line(GRPort& port, int x1, int y1, int x2, int y2, int colour);
/// These include both ends.
void draw_hline(GRPort& port, int x1, int x2, int y, int colour);
void draw_vline(GRPort& port, int x, int y1, int y2, int colour);
void draw_hline_length(GRPort& port, int x, int y, int length, int colour);
void draw_vline_length(GRPort& port, int x, int y, int length, int colour);

/// Through both corners.
void draw_outline_corners(GRPort& port, Point top_left, int x2, int y2, int colour);
void draw_outline(GRPort& port, int x, int y, int width, int height, int colour);
void draw_outline(GRPort& port, const Rect& rect, int colour);

/// One pixel thick, on the rectangle's outermost pixels.
void draw_bevel(GRPort& port, const Rect& rect, int top_left, int bottom_right);
/// Much the same, and then shrinks `rect` to the inside.
void draw_bevel_inset(GRPort& port, Rect& rect, int top_left, int bottom_right);
/// Several bevels, one within the other. Answers the inside.
Rect draw_bevels(GRPort& port, Rect rect, int count, int top_left, int bottom_right);

void fill_port_clip(GRPort& port, int colour);
void fill_rect(GRPort& port, int x, int y, int width, int height, int colour);
void fill_rect(GRPort& port, const Rect& rect, int colour);

void blit_rect(const GRPort& source, GRPort& destination, int source_x, int source_y, Point to, int width, int height);

/// Areas tiled with the same phase join without a seam.
void tile_pattern(GRPort& port, const GRPort& tile, int x, int y, int width, int height, int phase_x, int phase_y);
void tile_pattern(GRPort& port, const GRPort& tile, const Rect& area, Point phase = {});

// Rows of icons

struct RowSpacing {
    int step = 0;      ///< From one item to the next; at most an item's width.
    int shown = 0;     ///< Fewer than asked for when even a step of 1 is too wide.
    int remainder = 0; ///< The pixels that whole steps leave over.
};

RowSpacing compute_row_spacing(int count, int item_width, int total_width);

/// Draws the first `n` of a row laid out for `count` items. `spread` shares out the left-over pixels.
void draw_sprite_row(GRPort& port, const Sprite& sprite, int x, int y, int n, int count, int item_width,
                     int total_width, bool spread = false);

} // namespace qor
