/*
 * Paints check boxes and radio options as a small picture with a caption to its right. A paint
 * message enters at paint_choice, which lays down the dialog's background, then the picture, then
 * the caption, and last a focus mark if the window has the focus. Pictures are built in an
 * off-screen bitmap from plain shapes, later ones covering earlier ones, so the order of the
 * drawing calls matters. Nothing is kept between calls: what varies comes in through ChoiceLook.
 */
#include "qx/pc/controls/choice_look.h"

#include "host/graphics/palette.h"
#include "host/input/input.h"
#include "host/windows/paint.h"
#include "qx/pc/controls/control_window.h"

namespace qor {
namespace {

namespace Color = host::Color;
using host::Painter;
using host::Pixel;

// Pixels left in this colour let the background show through when draw_picture copies the picture,
// so no shape may use it.
constexpr Pixel transparent = Color::Teal;
/// Where the disc or the box lies in its picture.
constexpr Rect symbol = Rect::from_size(10, 2, 16, 16);

/// A disc that lies `inset` pixels inside the symbol, split along the rising diagonal into two colours.
void draw_disc(Painter& painter, int inset, Pixel top_left, Pixel bottom_right)
{
    const int diameter = symbol.width() - 2 * inset;
    for (int y = symbol.top; y < symbol.bottom; ++y) {
        for (int x = symbol.left; x < symbol.right; ++x) {
            // In half pixels, because the centre lies between four pixels.
            const int dx = 2 * x + 1 - (symbol.left + symbol.right);
            const int dy = 2 * y + 1 - (symbol.top + symbol.bottom);
            // For inset 0 the limit is 16 * 15 + 2 = 242. The top row has dy = -15, so dx * dx
            // must stay below 17, which leaves four pixels, x 16 to 19. Pixels on the diagonal
            // itself take the second colour.
            if (dx * dx + dy * dy < diameter * (diameter - 1) + 2)
                painter.set_pixel({x, y}, dx + dy < 0 ? top_left : bottom_right);
        }
    }
}

void draw_option(Painter& painter, ChoiceState state)
{
    if (state == ChoiceState::Disabled) {
        draw_disc(painter, 0, Color::White, Color::Grey);
        draw_disc(painter, 1, Color::LightGrey, Color::LightGrey);
        return;
    }
    // Discs go from large to small, because each covers all but the rim of the one before.
    draw_disc(painter, 0, Color::Black, Color::White);
    draw_disc(painter, 1, Color::Grey, Color::Grey);
    if (state == ChoiceState::On) {
        draw_disc(painter, 2, Color::LightGrey, Color::LightGrey);
        draw_disc(painter, 4, Color::Black, Color::Black);
    } else {
        draw_disc(painter, 3, Color::White, Color::LightGrey);
        draw_disc(painter, 4, Color::LightGrey, Color::LightGrey);
    }
}

/// Its long stroke rises past the corner of the box.
void draw_tick(Painter& painter)
{
    constexpr int thickness = 4;
    constexpr int short_stroke = 3;
    constexpr int long_stroke = 11;
    constexpr Point foot{symbol.left + 6, symbol.bottom - 4};
    const auto stroke = [&](Point offset, Pixel color) {
        for (int step = -short_stroke; step <= long_stroke; ++step) {
            // Each step is one column, four rows high, that rises a row per step away from the
            // foot at (16, 14). Step 0 fills rows 11 to 14, and step 11 fills rows 0 to 3 at x 27,
            // outside the box that ends at x 25.
            const int bottom = foot.y - (step < 0 ? -step : step) + 1;
            painter.fill(Rect{foot.x + step, bottom - thickness, foot.x + step + 1, bottom}.moved(offset), color);
        }
    };
    // The two shifted strokes come first, so that the last one leaves only their edges visible as
    // shade and highlight.
    stroke({1, 1}, Color::Black);
    stroke({0, -1}, Color::White);
    stroke({}, Color::LightGrey);
}

void draw_box(Painter& painter, ChoiceState state)
{
    // ChoiceState cannot say "disabled and ticked", so a disabled box looks the same either way.
    if (state == ChoiceState::Disabled) {
        painter.fill(symbol, Color::LightGrey);
        painter.bevel(symbol, Color::White, Color::Grey);
        return;
    }
    painter.fill(symbol, Color::Grey);
    painter.frame(symbol, Color::White);
    painter.bevel(symbol.inflated(-1, -1), Color::Black, Color::Grey);
    if (state == ChoiceState::On)
        draw_tick(painter);
}

void draw_picture(Painter& painter, ControlKind kind, ChoiceState state, Point corner)
{
    host::Bitmap picture(choice_picture_size, transparent);
    Painter canvas(picture);
    if (kind == ControlKind::RadioSet)
        draw_option(canvas, state);
    else
        draw_box(canvas, state);
    painter.copy_keyed(picture.view(), picture.bounds(), corner, transparent);
}

void draw_caption(Painter& painter, const Rect& area, const ChoiceLook& look)
{
    const host::FontRef font = control_font(look.font);
    const auto draw = [&](const Rect& box, Pixel color) {
        host::draw_text(painter, *font, look.caption, box, host::TextAlign::Left, host::TextFlow::SingleLine, color);
    };
    // The shadow goes first so that the text lies over it; a zero offset means no shadow.
    if (look.shadow_offset != Point{})
        draw(area.moved(look.shadow_offset), look.shadow_color);
    draw(area, look.text_color);
    painter.fill(hotkey_underline(*font, look.caption, look.hotkey, area.left, area.bottom - 1), Color::Black);
}

} // namespace

void paint_choice(const DlgControl& control, host::WindowId window, const ChoiceLook& look)
{
    {
        // The paint scope must end with this block, before the focus code below draws through a
        // painter of its own or moves the focus.
        host::PaintScope scope(window);
        const Size size = host::client_size(window);
        QXPaintControlBackground(scope.painter(), window);
        // Centres the picture vertically: a window 30 high puts it at y = 5.
        draw_picture(scope.painter(), control.kind, look.state, {0, (size.height - choice_picture_size.height) >> 1});
        draw_caption(scope.painter(), {choice_caption_left, 0, size.width, size.height}, look);
    }
    if (host::focus_window() != window)
        return;
    if (look.state == ChoiceState::Disabled)
        host::set_focus({});
    else
        draw_choice_focus_mark(control, window);
}

void draw_choice_focus_mark(const DlgControl& control, host::WindowId window)
{
    if (!control.dialog->tab_navigation)
        return;
    Rect mark = host::client_rect(window);
    // The frame starts at x 32, where the picture ends, and so leaves five pixels before the
    // caption at 37.
    mark.left += choice_picture_size.width;
    host::window_painter(window).frame(mark, dark_grey(control));
}

} // namespace qor
