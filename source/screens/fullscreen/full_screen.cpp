/*
 * Sets up and tears down a display that is black except for one centred picture or movie window.
 * The backdrop is created first, as the parent of the picture window, and show and leave bracket
 * the time on the display. Both change the palette while the backdrop covers the game, and leave
 * undoes what show did in reverse: mouse, window, palette, backdrop.
 */
#include "screens/fullscreen/full_screen.h"

#include "host/graphics/palette.h"
#include "shell/media/movies.h"
#include "shell/window/desktop.h"

namespace qor {
namespace {

constexpr int backdrop_overhang = 5;

} // namespace

void create_backdrop_window(EventWin& backdrop, WindowRef parent)
{
    const Rect display = QXScreenRect();
    backdrop.CreateWithParent("", WindowFlag::Popup, display.top_left(),
                              {display.width(), display.height() + backdrop_overhang}, game_palette(), parent);
    QXSetBackColor(backdrop, host::Color::Black);
}

// A picture of 640 by 480 on a display of 1024 by 768 gets its corner at 512 - 320 = 192 and 384 -
// 240 = 144.
void FullScreen::create_picture_window(GameWin& window, Size size)
{
    // Centring over the backdrop would count its overhang, and push a picture off the smallest display.
    const Point corner = QXScreenRect().centre() - Rect::from_size(size).centre();
    window.CreateWithParent("", WindowFlag::Popup, corner, size, colours, backdrop);
    window.Resize(Rect::from_size(size));
}

void FullScreen::show_backdrop()
{
    QXShowWindow(backdrop);
    QXPumpPaint();
    // Comes after the backdrop is painted, so that the game's own windows are not seen in the
    // picture's colours.
    show_in_palette(backdrop, colours);
}

void FullScreen::show(GameWin& window)
{
    show_backdrop();
    QXShowWindow(window);
    QXFocusWindow(window);
    QXPumpPaint();
    QXCaptureMouse(window);
    QXSetColor(host::Color::White);
}

void FullScreen::leave(GameWin& window)
{
    // Keys pressed in impatience must not dismiss whatever comes next.
    QXFlushInput();
    QXReleaseMouse();
    QXHideWindow(window);
    QXPumpPaint();
    // The picture is already hidden and painted over, so it is not seen in the game's colours.
    show_in_palette(backdrop, game_palette());
    QXHideWindow(backdrop);
    QXPumpPaint();
}

bool open_full_screen_movie(AVIVideo& movie, std::string_view path)
{
    movie.Create("", WindowFlag::Popup, {});
    movie.DoubleSize();
    if (!open_movie_file(movie, path))
        return false;
    movie.FillClip(host::Color::Black);
    QXCenterWindow(movie);
    return true;
}

bool is_dismissing_key(int key_code)
{
    return key_code == KeyCode::Enter || key_code == KeyCode::Space || key_code == KeyCode::Escape;
}

// Replaces both handlers of the window. They hold a reference to it, so it must stay where it is
// while they can be called.
void end_modal_on_input(EventWin& window)
{
    window.on_left_click = [&window](Point) { window.EndModal(); };
    window.on_key = [&window](int key_code) {
        if (is_dismissing_key(key_code))
            window.EndModal();
    };
}

void show_in_palette(Screen& window, CTable& palette)
{
    window.palette = &palette;
    QXSelectPalette(window, palette.hpalette());
}

void draw_shadowed_paragraph(GRPort& port, const Font& font, std::string_view text, const Rect& area, int colour,
                             int shadow)
{
    QXSetColor(shadow);
    port.DrawTextWithFont(font, text, area.moved(1, 1), TextAlign::Center);
    QXSetColor(colour);
    port.DrawTextWithFont(font, text, area, TextAlign::Center);
}

} // namespace qor
