// How frames look.
#include "host/graphics/look.h"
#include "host/graphics/screen.h"
#include "host/text/font.h"
#include "host/windows/frame_layout.h"

namespace qor::host {
namespace {

constexpr int title_indent = 5;

/// Returns the width of what was drawn.
int draw_title(Painter& painter, const FontRef& font, std::string_view title, Rect box, TextAlign align, Pixel color)
{
    // A width of 0 tells draw_caption that no title stands in the way of its rules.
    if (!font || box.empty())
        return 0;
    // The text is drawn into a mask of the box's size and then stencilled in one colour. The width
    // returned is that of the shortened text, not of the full title.
    const std::string text = shorten_to_fit(*font, title, box.width());
    Bitmap mask(box.size());
    const TextTarget target{mask.view().top_row, mask.view().stride, mask.bounds()};
    draw_text(target, *font, text, mask.bounds(), align, TextFlow::SingleLine, 1);
    painter.stencil(mask.view(), box.top_left(), color);
    return font->width(text);
}

// The face is filled first so that, in the restore symbol, the front window hides the part of the
// rear one that it overlaps.
void draw_window_symbol(Painter& painter, Rect rect)
{
    painter.fill(rect, Look::Face);
    painter.frame(rect, Look::Text);
    painter.fill({rect.left, rect.top, rect.right, rect.top + 2}, Look::Text);
}

void draw_box_symbol(Painter& painter, const Window& window, HitArea box, Point middle)
{
    if (box == HitArea::MinimizeBox) {
        painter.fill(Rect{-4, 2, 3, 4}.moved(middle), Look::Text);
    } else if (box == HitArea::CloseBox) {
        // Each diagonal is drawn twice, one pixel apart, to thicken it. With the middle at (100,
        // 50), the first line goes from (96, 46) to (103, 53).
        for (const int x : {-4, -3}) {
            painter.line(middle + Point{x, -4}, middle + Point{x + 7, 3}, Look::Text);
            painter.line(middle + Point{x, 2}, middle + Point{x + 7, -5}, Look::Text);
        }
    } else if (window.state == SizeKind::Maximized) {
        draw_window_symbol(painter, Rect{-2, -6, 5, 1}.moved(middle));
        draw_window_symbol(painter, Rect{-5, -3, 2, 4}.moved(middle));
    } else {
        draw_window_symbol(painter, Rect{-5, -5, 4, 4}.moved(middle));
    }
}

void draw_box(Painter& painter, const Window& window, HitArea box, Rect rect)
{
    if (rect.empty())
        return;
    // show_pressed in the tracking code sets `pressed_box` and redraws the frame; here the pressed
    // box gets a sunken look by moving its symbol one pixel right and down.
    const bool pressed = window.pressed_box == box;
    Painter inside = painter.clipped(rect);
    draw_button_face(inside, rect, pressed);
    draw_box_symbol(inside, window, box, rect.centre() + (pressed ? Point{1, 1} : Point{}));
}

void draw_caption(Painter& painter, const Window& window, const FrameLayout& layout)
{
    const bool active = window.caption_active;
    const Pixel ink = active ? Color::Cream : Color::LightGrey;
    const Pixel trim = active ? Color::SkyBlue : Color::MediumGrey;
    Rect band = layout.caption;
    // The caption's last row is left out of the band and keeps the face colour that draw_frame
    // laid down, which parts it from what lies below.
    --band.bottom;
    painter.fill(band, active ? Color::Navy : Color::Grey);

    if (!layout.system_box.empty())
        for (const int y : {-5, -1, 3})
            painter.fill(Rect{-5, y, 6, y + 2}.moved(layout.system_box.centre()), trim);

    const Rect text{layout.title.left + title_indent, band.top, layout.title.right - title_indent, band.bottom};
    // With `text.left` at 30 and a title 80 wide, the rules start at 30 + 80 + 2 * 5 = 120.
    // Without a title they start at 30.
    const int width = draw_title(painter, caption_font(), window.title, text, TextAlign::Left, ink);
    // A double rule leads from the title to the boxes.
    const int rule_left = text.left + (width > 0 ? width + 2 * title_indent : 0);
    for (const int y : {band.centre().y - 2, band.centre().y + 1})
        painter.fill({rule_left, y, text.right, y + 1}, trim);

    draw_box(painter, window, HitArea::MinimizeBox, layout.minimize_box);
    draw_box(painter, window, HitArea::MaximizeBox, layout.maximize_box);
    draw_box(painter, window, HitArea::CloseBox, layout.close_box);
}

void draw_border(Painter& painter, const Window& window, Rect outer)
{
    if (frame_thickness(window.styles) == Metrics::frame) {
        painter.frame(outer, Look::Outline);
        painter.bevel(outer.inflated(-1, -1), Look::Highlight, Look::Shadow);
    } else if (window.styles.has(Style::Border)) {
        painter.frame(outer, Look::Outline);
    }
}

} // namespace

void draw_frame(const Window& window, Region area)
{
    if (&window == &desktop()) {
        screen_painter(std::move(area)).fill(window.rect, Look::Desktop);
        return;
    }
    // The layout comes from the stored exposure, so update_exposure has to have set that before a
    // frame is drawn.
    const FrameLayout layout = frame_layout(window, window.exposure.outer);
    // The client area is the window's own to paint. A minimized window keeps it in the area, so
    // the face is filled there as well.
    if (!window.minimized())
        area.subtract(layout.client);
    if (area.empty())
        return;

    // The painter is clipped to `area`, so the parts below can be drawn whole even when only a
    // corner was uncovered. The face goes first and everything else on top of it.
    Painter painter = screen_painter(std::move(area));
    painter.fill(layout.outer, Look::Face);
    if (window.minimized()) {
        draw_raised_edge(painter, layout.outer);
        draw_title(painter, interface_font(), window.title, layout.title, TextAlign::Centre, Look::Text);
        return;
    }
    draw_border(painter, window, layout.outer);
    if (!layout.caption.empty())
        draw_caption(painter, window, layout);
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical})
        if (!layout.scroll_bar(axis).empty())
            draw_scroll_bar(painter, window, axis, layout.scroll_bar(axis));
    // The pointer needs no check: frame_layout gives a menu bar rectangle only to a window that
    // has a bar.
    if (!layout.menu_bar.empty()) {
        Painter bar_painter = painter.clipped(layout.menu_bar);
        window.menu_bar->draw(window.id, bar_painter, layout.menu_bar);
    }
}

void redraw_frame(WindowId id)
{
    if (const Window* window = find_window(id)) {
        // `own` leaves out whatever other windows cover, so the frame is not drawn over them.
        // Taking the client away spares a minimized window's icon too.
        Region area = window->exposure.own;
        area.subtract(window->exposure.client);
        draw_frame(*window, std::move(area));
    }
}

} // namespace qor::host
