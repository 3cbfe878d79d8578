// Shadowed, bold and embossed text in the game's windows, in one shared style. Colours are palette indices (see
// colours.h), and everything is cut to the port's clip.
#pragma once

#include "klomb/drawing/port.h"
#include "klomb/font.h"
#include "shell/window/colours.h"

#include <string_view>

namespace qor {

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

} // namespace qor
