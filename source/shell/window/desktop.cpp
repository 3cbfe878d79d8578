/*
 * Holds the palette and frame fonts that the windows share, and measures the screen for them. Both
 * are made on first request if need be, and each making registers forget_desktop with the host,
 * which returns everything here to its starting values. Measuring the screen remakes the fonts in
 * place.
 */
#include "shell/window/desktop.h"

#include "base/resettable.h"
#include "host/host.h"
#include "host/windows/frame.h"
#include "klomb/drawing/ctable.h"
#include "qx/pc/windows/window.h"

#include <optional>

namespace qor {
namespace {

std::optional<CTable> palette;
FrameFonts fonts;

void forget_desktop()
{
    palette.reset();
    fonts = {};
    main_window = nullptr;
    screen_width = screen_height = border_cx2 = border_cy2 = 0;
    large_screen = false;
    base_font_size = small_base_font_size;
    default_title_bar_height = standard_title_bar_height;
}

const OnReset reset_desktop{forget_desktop};

void make_frame_fonts()
{
    fonts.title.Create(FontFamily::Serif, base_font_size);
    fonts.small_title.Create(FontFamily::Serif, base_font_size * 2 / 3);
    fonts.text.Create(FontFamily::Serif, base_font_size);
    host::at_stop(forget_desktop);
}

} // namespace

CTable& game_palette()
{
    if (!palette) {
        palette.emplace();
        host::at_stop(forget_desktop);
    }
    return *palette;
}

const FrameFonts& frame_fonts()
{
    // A handle of zero means the fonts have not been made since the start or the last reset.
    if (fonts.title.handle == 0)
        make_frame_fonts();
    return fonts;
}

void init_screen_metrics()
{
    const Rect screen = QXScreenRect();
    screen_width = screen.width();
    screen_height = screen.height();
    large_screen = screen_width >= large_screen_width;
    base_font_size = large_screen ? large_base_font_size : small_base_font_size;
    // The fonts come before the title bar because its height is taken from theirs: a title font 20
    // high gives 4 + 20 + 4 = 28.
    make_frame_fonts();
    default_title_bar_height = 2 * frame_gap + fonts.title.height + 2 * frame_bevel_lines;
    border_cx2 = border_cy2 = 2 * host::Metrics::border;
}

} // namespace qor
