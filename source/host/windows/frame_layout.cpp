/*
 * Divides a window's outer rectangle into the parts of its frame and tells which part a point lies
 * in. The border comes off first, then caption, menu bar and scroll bars are cut from what
 * remains, and the rest is the client area. Nothing is stored: each layout is worked out anew from
 * the window's styles, state and menu bar, so drawing, exposure and hit testing agree as long as
 * they start from the same outer rectangle. Minimized windows and scroll-bar controls have layouts
 * of their own.
 */
#include "host/windows/frame_layout.h"

#include <algorithm>
#include <utility>

namespace qor::host {
namespace {

constexpr int caption_rows = Metrics::caption_height - 1;
constexpr int menu_rows = Metrics::menu_height + 1;
constexpr int scroll_bar_breadth = Metrics::scroll_bar_size - 1;
constexpr Size box_size{18, 16};
constexpr int box_gap = 2;
constexpr int icon_margin = 4;
constexpr Size icon_title_size{104, 18};
/// How far along each edge a sizing corner reaches.
constexpr int corner_reach = 20;

// Clamped at the bottom, so the strip may come out short: 21 rows cut from a rest that spans 4 to
// 15 give a strip from 4 to 15 and leave the rest empty, not inverted.
Rect cut_top(Rect& rest, int rows)
{
    const int top = std::exchange(rest.top, std::min(rest.top + rows, rest.bottom));
    return {rest.left, top, rest.right, rest.top};
}

Rect shrunk(Rect rect, int by)
{
    return Rect::from_size(rect.left + by, rect.top + by, std::max(rect.width() - 2 * by, 0),
                           std::max(rect.height() - 2 * by, 0));
}

void lay_out_caption(FrameLayout& layout, Styles styles)
{
    layout.title = layout.caption.inflated(-box_gap, 0);
    const int top = layout.caption.top + box_gap;
    // Each call takes 20 pixels off the title's right end, 18 for the box and 2 for the gap beside
    // it. With the title ending at 198, the first box spans 180 to 198 and the next 160 to 178.
    // The calls below thus run from right to left, and a missing box leaves no hole.
    const auto box_at_right = [&] {
        layout.title.right -= box_size.width + box_gap;
        return Rect::from_size({layout.title.right + box_gap, top}, box_size).intersected(layout.caption);
    };
    if (styles.has(Style::SystemMenu)) {
        layout.system_box = Rect::from_size({layout.title.left, top}, box_size).intersected(layout.caption);
        layout.title.left += box_size.width;
        layout.close_box = box_at_right();
    }
    if (styles.has(Style::MaximizeBox))
        layout.maximize_box = box_at_right();
    if (styles.has(Style::MinimizeBox))
        layout.minimize_box = box_at_right();
}

void lay_out_scroll_bars(FrameLayout& layout, Styles styles)
{
    // A copy, because `client` refers to the rectangle that is about to shrink. Where a style is
    // missing the edges still coincide and that bar comes out empty. With both bars, the square
    // where they would meet belongs to neither.
    const Rect whole = layout.client;
    Rect& client = layout.client;
    if (styles.has(Style::VerticalScroll))
        client.right = std::max(client.left, client.right - scroll_bar_breadth);
    if (styles.has(Style::HorizontalScroll))
        client.bottom = std::max(client.top, client.bottom - scroll_bar_breadth);
    layout.vertical_bar = {client.right, client.top, whole.right, client.bottom};
    layout.horizontal_bar = {client.left, client.bottom, client.right, whole.bottom};
}

FrameLayout icon_layout(Rect outer)
{
    FrameLayout layout{.outer = outer, .inner = outer};
    layout.client = Rect::from_size(outer.centre().x - Metrics::icon_size / 2, outer.top + icon_margin,
                                    Metrics::icon_size, Metrics::icon_size);
    layout.title = {outer.left + icon_margin, layout.client.bottom, outer.right - icon_margin,
                    outer.bottom - icon_margin};
    return layout;
}

// Expects a point on the frame itself, which is why the last line needs to tell only left from
// right. On a window from (0, 0) to (200, 100), (2, 15) is TopLeft although it lies on the left
// edge, and (2, 50) is Left.
HitArea sizing_grip(Rect outer, Point point)
{
    const bool left = point.x < outer.left + corner_reach;
    const bool right = point.x >= outer.right - corner_reach;
    if (point.y < outer.top + corner_reach)
        return left ? HitArea::TopLeft : right ? HitArea::TopRight : HitArea::Top;
    if (point.y >= outer.bottom - corner_reach)
        return left ? HitArea::BottomLeft : right ? HitArea::BottomRight : HitArea::Bottom;
    return left ? HitArea::Left : HitArea::Right;
}

} // namespace

int frame_thickness(Styles styles)
{
    if (styles.has_any({Style::SizingFrame, Style::DialogFrame}))
        return Metrics::frame;
    return styles.has(Style::Border) ? Metrics::border : 0;
}

Size minimized_size(const Window& window)
{
    constexpr int side = Metrics::icon_size + 2 * icon_margin;
    return window.title.empty() ? Size{side, side} : Size{icon_title_size.width, side + icon_title_size.height};
}

// A client of 300 by 200 with a sizing frame, a caption and a vertical bar needs 300 + 8 + 16 =
// 324 by 200 + 8 + 21 = 229.
Size outer_size_for(Size client, Styles styles)
{
    const int edges = 2 * frame_thickness(styles);
    const auto if_styled = [styles](Style style, int extent) { return styles.has(style) ? extent : 0; };
    return {client.width + edges + if_styled(Style::VerticalScroll, scroll_bar_breadth),
            client.height + edges + if_styled(Style::HorizontalScroll, scroll_bar_breadth) +
                if_styled(Style::Caption, caption_rows)};
}

FrameLayout frame_layout(const Window& window, Rect outer)
{
    if (window.minimized())
        return icon_layout(outer);
    FrameLayout layout{.outer = outer, .inner = shrunk(outer, frame_thickness(window.styles))};
    // A scroll-bar control is all bar: its client area is empty and it gets no caption or menu
    // bar.
    if (window.scroll_control) {
        (window.scroll_control == Axis::Horizontal ? layout.horizontal_bar : layout.vertical_bar) = layout.inner;
        layout.client = Rect::from_size(layout.inner.top_left(), {});
        return layout;
    }
    layout.client = layout.inner;
    if (window.styles.has(Style::Caption)) {
        layout.caption = cut_top(layout.client, caption_rows);
        lay_out_caption(layout, window.styles);
    }
    if (window.menu_bar)
        layout.menu_bar = cut_top(layout.client, menu_rows);
    lay_out_scroll_bars(layout, window.styles);
    return layout;
}

FrameLayout frame_layout_on_screen(const Window& window)
{
    return frame_layout(window, outer_on_screen(window));
}

HitArea hit_test_frame(const Window& window, Point point)
{
    const FrameLayout layout = frame_layout_on_screen(window);
    if (!layout.outer.contains(point))
        return HitArea::Nowhere;
    if (window.minimized())
        return HitArea::Caption;
    // The first match wins, so the boxes must come before the caption they lie in. `inner` is last
    // and catches leftovers such as the corner between two scroll bars; past the loop only the
    // border remains.
    const std::pair<Rect, HitArea> parts[] = {
        {layout.client, HitArea::Client},
        {layout.close_box, HitArea::CloseBox},
        {layout.maximize_box, HitArea::MaximizeBox},
        {layout.minimize_box, HitArea::MinimizeBox},
        {layout.system_box, HitArea::SystemMenu},
        {layout.caption, HitArea::Caption},
        {layout.menu_bar, HitArea::MenuBar},
        {layout.horizontal_bar, HitArea::HorizontalScrollBar},
        {layout.vertical_bar, HitArea::VerticalScrollBar},
        {layout.inner, HitArea::Border},
    };
    for (const auto& [rect, area] : parts)
        if (rect.contains(point))
            return area;
    const bool sizable = window.styles.has(Style::SizingFrame) && window.state == SizeKind::Restored;
    return sizable ? sizing_grip(layout.outer, point) : HitArea::Border;
}

void set_menu_bar(WindowId id, std::shared_ptr<MenuBar> bar)
{
    reshape(id, [&](Window& window) { window.menu_bar = std::move(bar); });
    // Swapping one bar for another changes neither the outer nor the client rectangle, which
    // update_exposure takes for no change, so the frame has to be redrawn here.
    redraw_frame(id);
}

std::shared_ptr<MenuBar> menu_bar(WindowId id)
{
    const Window* window = find_window(id);
    return window ? window->menu_bar : nullptr;
}

Rect menu_bar_rect(WindowId id)
{
    const Window* window = find_window(id);
    return window ? frame_layout_on_screen(*window).menu_bar : Rect{};
}

} // namespace qor::host
