/*
 * Ties host windows to the control objects behind them, and holds the painting, key and hotkey
 * code that controls share. A window finds its object through one window slot, and a library-drawn
 * window finds its QXCtrlBlock through another. InitCtrlBlock makes library-drawn windows and
 * adopt_standard_control takes over the host's own; both call link to join window and object.
 * forget_window cuts that tie again, either when the window gets its Destroy message or just
 * before destroy_control_window destroys it.
 */
#include "qx/pc/controls/control_window.h"

#include "base/strings.h"
#include "host/graphics/palette.h"
#include "host/input/cursor.h"
#include "host/input/input.h"
#include "host/windows/paint.h"
#include "host/windows/queue.h"
#include "klomb/controls/choices.h"
#include "klomb/windows/game_win.h"
#include "qx/pc/graf.h"

#include <utility>

namespace qor {
namespace {

using host::MessageKind;
using host::WindowId;

constexpr const char* control_class = "QXControlClass";

constexpr int block_slot = 0;
constexpr int control_slot = host::window_slot_count - 1;

// The options of a radio set share one control object, so only the entry with this window is
// emptied. The slot is read before it is cleared; a second call then finds no control and changes
// nothing, which matters because destroy_control_window calls this ahead of the Destroy message.
void forget_window(WindowId window)
{
    if (auto* set = control_of<SRadioSet>(window)) {
        for (RadioEntry& entry : set->entries) {
            if (entry.window == window)
                entry.window = {};
        }
    } else if (DlgControl* control = any_control_of(window)) {
        control->window = {};
    }
    host::set_window_slot(window, control_slot, nullptr);
}

void link(DlgControl& control, WindowId window)
{
    if (control.kind != ControlKind::RadioSet) {
        // The former window must go before the new handle is stored, because forget_window empties
        // `window` whichever window is dying. A radio set skips this, since its options have a
        // window each.
        QXDestroyControl(control);
        control.window = window;
    }
    // Stored as a DlgControl pointer, the very type that any_control_of casts the slot back to.
    host::set_window_slot(window, control_slot, &control);
}

} // namespace

WindowId InitCtrlBlock(DlgControl& control, const Rect& rect, host::Styles styles, QXCtrlBlock block,
                       int (*procedure)(const host::Message&), bool visible)
{
    if (!dialog_window(control))
        return {};
    // The procedure owns the block, and the host keeps a running procedure alive, even past its window.
    const auto owned = std::make_shared<QXCtrlBlock>(std::move(block));
    const WindowId window = host::create_window({
        .styles = styles | host::Style::Child,
        .position = rect.top_left(),
        .size = rect.size(),
        .parent = dialog_window(control),
        .procedure = [owned, procedure](const host::Message& message) { return procedure(message); },
        .class_name = control_class,
        .id = control.id,
        .cursor = host::stock_cursor(host::StockCursor::Arrow),
    });
    // The slot holds a bare pointer; the shared pointer inside the procedure keeps the block
    // alive.
    host::set_window_slot(window, block_slot, owned.get());
    link(control, window);
    // Shown last, so that the first paint finds both the block and the control.
    if (visible)
        host::show_window(window);
    return window;
}

QXCtrlBlock* QXGetCtrlBlock(WindowId window)
{
    // Slot 0 is a block only in windows of this class, so the class is checked before the cast.
    if (host::window_class(window) != control_class)
        return nullptr;
    return static_cast<QXCtrlBlock*>(host::window_slot(window, block_slot));
}

void DisposeCtrlBlock(WindowId window)
{
    if (!QXGetCtrlBlock(window))
        return;
    // The slot is emptied first, because replacing the procedure drops the block's owner. A second
    // call finds no block and returns.
    host::set_window_slot(window, block_slot, nullptr);
    host::set_procedure(window, QXControlProc);
}

WindowId adopt_standard_control(DlgControl& control, WindowId window, bool (*filter)(const host::Message&))
{
    link(control, window);
    // Takes the host's procedure out, so that the new one can hold it and pass messages on.
    const host::WindowProcedure standard = host::set_procedure(window, {});
    host::set_procedure(window, [standard, filter](const host::Message& message) {
        // The tie is cut before the filter runs, so a filter that looks up its control finds none
        // and lets Destroy through to the host.
        if (message.kind == MessageKind::Destroy)
            forget_window(message.window);
        if (filter && filter(message))
            return 1;
        // The filter may have run a callback that destroyed the window, so the host's procedure is
        // called only if it still exists.
        return standard && host::is_window(message.window) ? standard(message) : 0;
    });
    return window;
}

void destroy_control_window(WindowId window)
{
    if (!window)
        return;
    // Forgetting first means that messages sent during the destruction no longer find the control.
    forget_window(window);
    host::destroy_window(window);
}

DlgControl* any_control_of(WindowId window)
{
    // The only other children that use this slot are library windows.
    const std::string window_class = host::window_class(window);
    if (window_class == qx_window_class || window_class == qx_movie_class)
        return nullptr;
    return static_cast<DlgControl*>(host::window_slot(window, control_slot));
}

void send_to_dialog(const host::Message& message)
{
    host::Message forwarded = message;
    forwarded.window = host::parent_window(message.window);
    host::send_message(forwarded);
}

int QXControlProc(const host::Message& message)
{
    switch (message.kind) {
    case MessageKind::KeyDown:
    case MessageKind::KeyUp:
    case MessageKind::Char: send_to_dialog(message); return 0;
    case MessageKind::Paint: {
        host::PaintScope scope(message.window);
        QXPaintControlBackground(scope.painter(), message.window);
        return 0;
    }
    case MessageKind::Destroy:
        forget_window(message.window);
        DisposeCtrlBlock(message.window);
        break;
    default: break;
    }
    return host::default_procedure(message);
}

void QXPaintControlBackground(host::Painter& painter, WindowId window)
{
    const WindowId parent = host::parent_window(window);
    const Rect area = painter.clip_bounds();
    if (const GameWin* game_win = game_win_of(parent)) {
        if (!game_win->has_bitmap())
            return;
        // Turns the control's corner into dialog coordinates. For a control at (40, 30), the area
        // from (0, 0) to (32, 20) is copied from (40, 30) to (72, 50) of the dialog's bitmap.
        const Point origin = host::screen_to_client(parent, host::client_to_screen(window, {}));
        realize_window_palette(game_win);
        painter.copy(game_win->graf()->view(), area.moved(origin), area.top_left());
    } else if (const QXWindowRec* record = record_of(parent); record && record->back_color) {
        painter.fill(area, *record->back_color);
    }
}

void QXParseHotkey(Hotkey& marked, std::string& caption)
{
    const std::size_t mark = caption.find('~');
    if (mark != std::string::npos)
        caption.erase(mark, 1);
    // "Sa~ve" becomes "Save" with position 2 and hotkey 'v'. In "Save~" the mark ends up at 4,
    // past the last letter, so there is no hotkey, just as when no "~" is found.
    marked.hotkey_pos = mark < caption.size() ? static_cast<int>(mark) : -1;
    if (marked.has_hotkey())
        marked.hotkey = to_lower(caption[mark]);
}

Rect hotkey_underline(const host::Font& font, std::string_view caption, const Hotkey& marked, int left, int bottom)
{
    constexpr Size underline{10, 2};
    if (!marked.has_hotkey())
        return {};
    const auto before = static_cast<std::size_t>(marked.hotkey_pos);
    // With left 37, letters 6 wide and the hotkey at position 2, start is 48, end is 56 and the
    // centre is 52, so the line runs from 47 up to 57. Its width stays 10 however narrow the
    // letter is.
    const int start = before == 0 ? left : left + font.width(caption.substr(0, before)) - 1;
    const int end = left + font.width(caption.substr(0, before + 1)) + 1;
    const int centre = start + (end - start) / 2;
    return Rect::from_size({centre - underline.width / 2, bottom - underline.height}, underline);
}

host::FontRef control_font(const Font* setting)
{
    const host::FontRef font = setting ? QXHostFont(setting->handle) : nullptr;
    return font ? font : host::interface_font();
}

host::Pixel dark_grey(const DlgControl& control)
{
    constexpr host::Rgb wanted{64, 64, 64};
    const QXWindowRec* record = record_of(dialog_window(control));
    // Without a window record or a palette there is nothing to match against, so the mark turns
    // black.
    if (!record || !record->palette)
        return host::Color::Black;
    return static_cast<host::Pixel>(host::nearest_palette_index(record->palette, wanted));
}

void click_with_space(WindowId window)
{
    host::send_message({.window = window, .kind = MessageKind::LeftDown});
    host::send_message({.window = window, .kind = MessageKind::LeftUp});
}

bool HeldButton::is_held() const
{
    // The first test keeps an empty `window_` from matching an empty capture window.
    return window_ && window_ == host::capture_window();
}

void HeldButton::hold(WindowId window)
{
    window_ = window;
    if (host::is_window(window))
        host::set_capture(window);
}

void HeldButton::release()
{
    // Emptied before the capture goes, so code that runs during the release already sees the
    // button as not held.
    window_ = {};
    host::release_capture();
}

void QXShowControl(WindowId control)
{
    host::show_window(control);
}

void QXHideControl(WindowId control)
{
    host::hide_window(control);
}

void QXSetFocus(WindowId control)
{
    if (host::is_window(control))
        host::set_focus(control);
}

void QXMoveControl(WindowId control, Point corner)
{
    host::move_window(control, corner);
}

void QXInvalidateControl(WindowId control)
{
    host::invalidate(control);
}

void QXRefreshControl(WindowId control)
{
    QXInvalidateControl(control);
}

void QXRedrawControl(WindowId control)
{
    host::invalidate(control, true);
    host::update_window(control);
}

void QXDestroyControl(DlgControl& control)
{
    // The handle is emptied before the window is destroyed, so a nested call finds nothing left to
    // do.
    destroy_control_window(std::exchange(control.window, {}));
}

} // namespace qor
