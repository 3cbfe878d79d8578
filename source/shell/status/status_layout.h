// The measures of the status window, shared by the files that draw its parts.
#pragma once

#include "base/geometry.h"
#include "shell/window/sized_font.h"

namespace qor {

struct StatusLayout {
    static constexpr int smallest_level = 2;

    /// 2, 3 or 4: the size of a part's text and pictures.
    int nation_font_level = smallest_level;
    int unit_font_level = smallest_level;

    Rect nation_rect;
    Rect unit_rect; ///< Empty in a window too low for it.

    // Found while drawing the unit part.
    Rect prompt_rect;    ///< Empty while units are left to move.
    int content_end = 0; ///< The y below its last line.
};

/// A larger client area gets larger type.
StatusLayout layout_status_window(const Rect& client);

inline StatusLayout status_layout;
inline SizedFont status_nation_font{FontFamily::Serif, FontStyle::Bold};
inline SizedFont status_unit_font{FontFamily::Serif, FontStyle::Bold};

/// Chooses the font and the ordinary colours, and answers the x at which lines start in `part`.
int begin_status_text(const Font& font, const Rect& part);

inline int status_line_height(const Font& font)
{
    return font.height - 1;
}

void clear_status_area(const Rect& area);

/// Both parts, into the port.
void draw_unit_status();

} // namespace qor
