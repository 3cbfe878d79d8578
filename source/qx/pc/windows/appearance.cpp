// What library windows show: backgrounds, palettes, copies from bitmaps, icons and cursors.
#include "host/graphics/icon.h"
#include "host/input/cursor.h"
#include "host/windows/paint.h"
#include "qx/pc/graf.h"
#include "qx/pc/palette.h"
#include "qx/pc/resources.h"
#include "qx/pc/windows/procedures.h"

#include <utility>

namespace qor {
namespace {

// Returns a copy, because the resource is freed on leaving. A resource that is not found gives an
// empty string.
std::string resource_text(std::string_view tag, int number)
{
    const LoadedResource resource(tag, number);
    return {resource.Bytes().begin(), resource.Bytes().end()};
}

/// A covered window that goes on drawing, as the map's blinking unit does, must not load its palette into the display:
/// that would discolour whatever covers it.
bool can_be_seen(WindowRef window)
{
    return window.hwnd() && !host::window_painter(window.hwnd()).clip_bounds().empty();
}

} // namespace

// Without a rectangle the whole client area is meant, here and in QXInvalidateRect.
void QXValidateRect(WindowRef window, std::optional<Rect> rect)
{
    host::validate(window.hwnd(), rect.value_or(host::client_rect(window.hwnd())));
}

void QXInvalidateRect(WindowRef window, std::optional<Rect> rect)
{
    host::invalidate(window.hwnd(), rect.value_or(host::client_rect(window.hwnd())));
}

// Only exchanges the stored palette and hands back the previous one; the display changes when
// realize_window_palette runs. Without a window or a palette device, nothing is stored and the
// answer is an empty id.
host::PaletteId QXSelectPalette(WindowRef window, host::PaletteId palette)
{
    return window && qx_palette_device ? std::exchange(window->palette, palette) : host::PaletteId{};
}

bool realize_window_palette(WindowRef window)
{
    return window && window->palette && qx_palette_device && host::realize_palette(window->palette) > 0;
}

void QXSetIcon(WindowRef window, int number)
{
    if (!window.hwnd())
        return;
    // The window's previous icon is destroyed here, so no other code may go on using it.
    host::destroy_icon(window->icon);
    window->icon = host::create_icon(resource_text("ICON", number));
    // Only a window without a parent passes its icon on to the desktop.
    if (window->icon && !host::parent_window(window.hwnd()))
        host::set_desktop_icon(window->icon);
    if (QXIsMinimized(window))
        host::invalidate(window.hwnd(), true);
}

void QXSetBackColor(WindowRef window, int color)
{
    if (!window)
        return;
    realize_window_palette(window);
    // Just the low eight bits are kept, so 256 becomes 0.
    window->back_color = static_cast<std::uint8_t>(color);
    QXInvalidateRect(window);
}

// Stores the pointer alone and asks for no repaint, so a change shows only when the window is next
// painted. The two setters below work in the same way.
void QXSetTiledBackground(WindowRef window, GRPort* port)
{
    if (window)
        window->tile_port = port;
}

void QXSetCenterPicture(WindowRef window, GRPort* port)
{
    if (window)
        window->center_port = port;
}

void QXSetSparePort(WindowRef window, GRPort* port)
{
    if (window)
        window->spare_port = port;
}

// Visibility is tested before the palette is touched, and the palette is realized before the
// pixels are copied. Keep this order here and in QXStretchToWindow.
void QXBlitToWindow(const QXGraf& source, const Rect& from, WindowRef window, Point to)
{
    if (!can_be_seen(window))
        return;
    realize_window_palette(window);
    host::window_painter(window.hwnd()).copy(source.view(), from, to);
}

void QXStretchToWindow(const QXGraf& source, const Rect& from, WindowRef window, const Rect& to)
{
    if (!can_be_seen(window))
        return;
    realize_window_palette(window);
    host::window_painter(window.hwnd()).stretch(source.view(), from, to);
}

// Works from bitmap to bitmap, so it needs neither a visible window nor a palette.
void QXStretchSurface(const QXGraf& source, const Rect& from, QXGraf& destination, const Rect& to)
{
    host::Painter(destination.view()).stretch(source.view(), from, to);
}

// A number below the hourglass is refused and leaves the window's cursor alone. A higher number
// without a resource does replace it, with an empty id.
host::CursorId QXLoadCursor(WindowRef window, int number)
{
    if (!window || number < CursorNumber::Hourglass)
        return {};
    if (number == CursorNumber::Arrow)
        window->cursor = host::stock_cursor(host::StockCursor::Arrow);
    else if (number == CursorNumber::Hourglass)
        window->cursor = host::stock_cursor(host::StockCursor::Hourglass);
    else
        window->cursor = QXLoadCursorResource(number);
    return window->cursor;
}

void QXSetCursor(WindowRef window, int number, bool now)
{
    QXLoadCursor(window, number);
    // If the number was refused, this sets the cursor that the window had before.
    if (window && now)
        host::set_cursor(window->cursor);
}

void QXSetWindowCursorHandle(WindowRef window, host::CursorId cursor, bool now)
{
    // An empty cursor is ignored here, so the window keeps the one it has.
    if (!window || !cursor)
        return;
    window->cursor = cursor;
    if (now)
        host::set_cursor(cursor);
}

void QXUseCursor(WindowRef window, host::CursorId cursor)
{
    QXSetWindowCursorHandle(window, cursor, true);
}

host::CursorId QXLoadCursorResource(int number)
{
    const std::string text = resource_text("CURS", number);
    return text.empty() ? host::CursorId{} : host::create_cursor(text);
}

void QXDestroyCursor(host::CursorId cursor)
{
    host::destroy_cursor(cursor);
}

void QXSetSystemCursor(host::CursorId cursor)
{
    host::set_cursor(cursor);
}

void QXShowCursor()
{
    host::show_cursor(true);
}

void QXHideCursor()
{
    // Repeats until the answer falls below zero, however often the cursor was shown before:
    // answers of 1, 0, -1 take three calls. QXShowCursor makes just one call.
    while (host::show_cursor(false) >= 0) {
    }
}

} // namespace qor
