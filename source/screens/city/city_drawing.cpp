/*
 * Paints the shared parts of the city window's regions. `draw_region` sets the font and clip, puts
 * the background back and calls a paint function, which can use the zoomed pictures and text
 * helpers below. All of this goes into the window's own port, and the screen changes only when
 * `show` asks for the copy at the end.
 */
#include "screens/city/city_drawing.h"

#include "base/scoped_value.h"
#include "model/text/labels.h"
#include "shell/art/art_sprites.h"
#include "shell/window/drawing.h"

#include <fmt/core.h>

namespace qor {

const Sprite& city_icon(CityIcon icon)
{
    return art_sprites.small_icons[static_cast<int>(icon)];
}

void draw_region(CityWin& win, const Rect& region, bool show, void (*paint)(CityWin&))
{
    if (!win.can_draw())
        return;
    const ScopedValue style(text_style, TextStyle{.font = &win.font});
    const ScopedClip clip(win, region.intersected(win.client_rect));
    const Rect area = win.GetClip();
    // The background starts at the design area's corner and the window's port does not, so the
    // source rectangle is shifted back by `origin()`, margin included.
    win.background.CopyToPort(win, area.moved(-win.origin()), area);
    if (paint)
        paint(win);
    if (show) {
        win.CopyToScreen(win, area, area.top_left());
        QXValidateRect(win, area);
    }
}

void draw_zoomed(CityWin& win, const Sprite& sprite, Point at)
{
    const ScopedScale scale(win.zoom, CityZoom::Normal);
    sprite.Draw(win, at.x, at.y);
}

Point draw_icons(CityWin& win, CityIcon icon, Point at, int count, int step)
{
    // Three icons from x = 100 with a step of 10 land at 100, 110 and 120, and the answer is 130.
    // A count of zero leaves `at` unchanged.
    for (int drawn = 0; drawn < count; ++drawn, at.x += step)
        draw_zoomed(win, city_icon(icon), at);
    return at;
}

void draw_zoomed_row(CityWin& win, const Sprite& sprite, Point at, int n, int count, int item_width, int width)
{
    const ScopedScale scale(win.zoom, CityZoom::Normal);
    draw_sprite_row(win, sprite, at.x, at.y, n, count, item_width, width);
}

void set_ink(int colour, int shadow)
{
    set_text_colours(colour, shadow, 1, 1);
}

void set_list_ink()
{
    set_text_colours(Colour::White, Colour::Black, 1, 0);
}

void draw_heading(CityWin& win, Label label, Point at, int width)
{
    set_ink(CityColour::Heading, CityColour::HeadingShadow);
    draw_text_centred(win, label_text(label), at.x, at.y, width);
}

std::string labelled_amount(Label label, int amount)
{
    return fmt::format("{}:{}", label_text(label), amount);
}

} // namespace qor
