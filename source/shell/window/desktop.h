// What all the game's windows share: the main window they open over, the palette, and the measures of the screen.
#pragma once

#include "klomb/font.h"
#include "shell/window/zoom.h"

namespace qor {

class CTable;
class EventWin;

/// The parent of framed windows and popups. Whoever makes the main window sets this, and clears it afterwards.
inline EventWin* main_window = nullptr;

/// The game's colours, and the palette of every window that has none of its own. Made at first use; it lasts until
/// the host stops.
CTable& game_palette();

inline constexpr int large_screen_width = 1000;
inline constexpr int small_base_font_size = 16;
inline constexpr int large_base_font_size = 24;

// All set by `init_screen_metrics`.
inline int screen_width = 0;
inline int screen_height = 0;
inline bool large_screen = false;
inline int base_font_size = small_base_font_size;
inline int border_cx2 = 0; ///< Twice the thickness of the host's thin window border.
inline int border_cy2 = 0;

inline constexpr int frame_bevel_lines = 2;
inline constexpr int frame_gap = 2;
inline constexpr int default_border_width = 2 * frame_bevel_lines + 2 * frame_gap;
inline constexpr int standard_title_bar_height = 24; ///< The one that title buttons are drawn for.
inline int default_title_bar_height = standard_title_bar_height;

struct FrameFonts {
    Font title;
    Font small_title;
    Font text;
};

/// In `base_font_size`. The three keep their addresses when they are remade.
const FrameFonts& frame_fonts();

/// Measures the screen and remakes the frame fonts to suit it.
void init_screen_metrics();

/// The zoom of pictures that are doubled on a large screen.
inline int zoom_for_screen()
{
    return large_screen ? double_zoom : normal_zoom;
}

} // namespace qor
