// The last link of every library window's chain: backgrounds, hit testing and the manners of child windows.
#include "host/graphics/icon.h"
#include "host/input/cursor.h"
#include "host/input/input.h"
#include "host/menus/menu_bar.h"
#include "host/windows/paint.h"
#include "host/windows/queue.h"
#include "klomb/drawing/port.h"
#include "klomb/windows/screen.h"
#include "qx/pc/graf.h"
#include "qx/pc/windows/procedures.h"

#include <utility>

namespace qor {
namespace {

using host::HitArea;
using host::MessageKind;
using host::WindowId;

// Answers messages for windows that have a QXWindowRec, and passes those for windows without one
// straight to the host's default procedure. QXWindowProc finds the record and picks the work by
// message kind: painting and hit testing give their own answers, while the other cases do their
// part and then normally let the default procedure act too. The record carries the state between
// messages, such as the active child, the topmost child and the window handle. Destroying the
// window clears that handle and detaches the record.
constexpr int default_edge_width = 5;
/// How far a corner of the sizing rim reaches along each edge, in rim widths.
constexpr int corner_reach = 4;

void paint_tiles(host::Painter& painter, const GRPort& tile)
{
    if (!tile.has_bitmap())
        return;
    const Rect area = painter.clip_bounds();
    // Tiles are counted from the client corner, not from the clip, so partial repaints line up
    // with what is already there. With a tile 64 high and a clip from 100 to 200, rows 1 to 3 are
    // drawn, at 64, 128 and 192.
    for (int row = area.top / tile.height(); row <= area.bottom / tile.height(); ++row) {
        for (int column = area.left / tile.width(); column <= area.right / tile.width(); ++column)
            painter.copy(tile.graf()->view(), tile.bounds(), {column * tile.width(), row * tile.height()});
    }
}

/// Leaves the picture's place alone, so that it never flickers.
void fill_around(host::Painter& painter, const Rect& picture, host::Pixel color)
{
    host::Region around(painter.clip_bounds());
    around.subtract(picture);
    for (const Rect& band : around.rects())
        painter.fill(band, color);
}

void paint_background(host::Painter& painter, const QXWindowRec& record)
{
    const GRPort* picture = record.center_port && record.center_port->has_bitmap() ? record.center_port : nullptr;
    Rect place;
    if (picture) {
        const Size client = host::client_size(record.hwnd);
        // A picture larger than the client area gets a negative corner, so its middle stays in
        // view: 300 wide against a picture of 400 puts the left edge at -50.
        place = Rect::from_size({(client.width - picture->width()) / 2, (client.height - picture->height()) / 2},
                                picture->size());
    }
    // Tiles win over a plain colour and also run beneath the picture, which is why the picture is
    // copied last. With neither, the area around the picture is not painted here.
    if (record.tile_port)
        paint_tiles(painter, *record.tile_port);
    else if (record.back_color)
        fill_around(painter, place, *record.back_color);
    if (picture)
        painter.copy(picture->graf()->view(), picture->bounds(), place.top_left());
}

void paint(QXWindowRec& record)
{
    host::PaintScope scope(record.hwnd);
    const bool minimized = host::is_minimized(record.hwnd);
    // The palette is realized only when something with colours of its own is about to be drawn:
    // the icon while minimized, otherwise a tile or centre picture. A plain background colour does
    // not call for it.
    if (minimized ? static_cast<bool>(record.icon) : record.tile_port || record.center_port)
        realize_window_palette(&record);
    if (minimized)
        host::draw_icon(scope.painter(), record.icon, {});
    else
        paint_background(scope.painter(), record);
}

HitArea rim_area(Point point, Size client, int rim)
{
    // With a rim of 5 the corners reach 20. On an edge 300 long, places 0 to 19 belong to the
    // first corner, 20 to 280 to the middle and 281 onwards to the last corner.
    const int reach = corner_reach * rim;
    const auto along = [reach](int place, int extent, HitArea start, HitArea middle, HitArea end) {
        if (place < reach)
            return start;
        return place > extent - reach ? end : middle;
    };
    if (point.y < rim)
        return along(point.x, client.width, HitArea::TopLeft, HitArea::Top, HitArea::TopRight);
    if (point.y > client.height - rim)
        return along(point.x, client.width, HitArea::BottomLeft, HitArea::Bottom, HitArea::BottomRight);
    // The side strips give corners as well, so a corner can be caught from either edge: at rim 5,
    // the point (2, 12) is below the top strip but still answers TopLeft.
    if (point.x < rim)
        return along(point.y, client.height, HitArea::TopLeft, HitArea::Left, HitArea::BottomLeft);
    if (point.x > client.width - rim)
        return along(point.y, client.height, HitArea::TopRight, HitArea::Right, HitArea::BottomRight);
    return HitArea::Client;
}

HitArea hit_test(const QXWindowRec& record, const host::Message& message)
{
    // The default procedure decides first. Each later step acts only while the answer is still
    // Client, so the rim takes precedence over the drag band, and the band over the plain client
    // area.
    auto area = static_cast<HitArea>(host::default_procedure(message));
    const Point point = message.point - host::window_screen_rect(record.hwnd).top_left();
    if (area == HitArea::Client && record.flags.has(WindowFlag::SizingEdges)) {
        const int rim = record.edge_width != 0 ? record.edge_width : default_edge_width;
        area = rim_area(point, host::client_size(record.hwnd), rim);
    }
    // A drag height of 0 turns all of the remaining client area into a caption.
    if (area == HitArea::Client && record.flags.has(WindowFlag::DragBand) &&
        (record.drag_height == 0 || point.y < record.drag_height))
        area = HitArea::Caption;
    if (area == HitArea::Client)
        host::set_cursor(record.cursor);
    return area;
}

void show_caption_active(WindowId window, bool active)
{
    host::send_message({.window = window, .kind = MessageKind::CaptionActivate, .code = active});
}

void become_active_child(WindowId window)
{
    if (QXWindowRec* parent = record_of(host::parent_window(window))) {
        // The exchange stores the new child and yields the old one, which is told first. If the
        // same child is activated again, it is switched off and then on, and so ends up active.
        show_caption_active(std::exchange(parent->active_child, window), false);
        show_caption_active(window, true);
    }
}

void stay_below_top_most_child(WindowId window, host::Restack* restack)
{
    const QXWindowRec* parent = record_of(host::parent_window(window));
    // While the topmost child is visible, a sibling being repositioned is put just below it. The
    // topmost child itself is exempt, as it cannot go below itself.
    if (restack && parent && parent->top_most_child != window && host::is_visible(parent->top_most_child))
        restack->below = parent->top_most_child;
}

void handle_as_child(QXWindowRec& record, const host::Message& message)
{
    switch (message.kind) {
    case MessageKind::ChildActivate: become_active_child(message.window); break;
    case MessageKind::PositionChanging: stay_below_top_most_child(message.window, message.restack); break;
    case MessageKind::LeftDown:
    case MessageKind::RightDown:
    case MessageKind::FrameLeftDown:
    case MessageKind::FrameRightDown: QXActivateWindow(&record); break;
    default: break;
    }
}

/// The record stays with its object, but from now on names no window.
void note_destruction(QXWindowRec& record)
{
    // The handle is kept in a local because the detaching below still needs it after the record
    // has let go of it.
    const WindowId window = std::exchange(record.hwnd, {});
    record.destroyed = true;
    // Emptying the field in the same step keeps the record from holding a destroyed icon.
    host::destroy_icon(std::exchange(record.icon, {}));
    detach_window(window);
    host::set_window_menu(window, {});
}

bool opens_menu(host::SystemCommand command)
{
    return command == host::SystemCommand::KeyMenu || command == host::SystemCommand::MouseMenu;
}

} // namespace

int QXWindowProc(const host::Message& message)
{
    QXWindowRec* record = record_of(message.window);
    if (!record)
        return host::default_procedure(message);

    switch (message.kind) {
    case MessageKind::Destroy: note_destruction(*record); break;
    case MessageKind::Size:
        // The centred picture's place depends on the client size, so a resize makes the whole
        // window stale. Tiles hang from the corner and stay put.
        if (record->center_port)
            host::invalidate(message.window, true);
        break;
    case MessageKind::SetFocus: show_caption_active(record->active_child, true); break;
    case MessageKind::KillFocus: show_caption_active(record->active_child, false); break;
    case MessageKind::Paint: paint(*record); return 0;
    case MessageKind::HitTest: return host::answer(hit_test(*record, message));
    case MessageKind::SystemCommand:
        // Returning here keeps the default procedure from opening a system menu on a window
        // without the flag.
        if (opens_menu(message.system_command()) && !record->flags.has(WindowFlag::SystemMenu))
            return 0;
        break;
    default:
        // Only kinds without a case above get here, and the default procedure still sees them
        // afterwards.
        if (record->flags.has(WindowFlag::Child))
            handle_as_child(*record, message);
        break;
    }
    return host::default_procedure(message);
}

} // namespace qor
