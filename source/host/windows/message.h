// What windows are told. A message is posted to the queue or sent straight to a window's procedure.
#pragma once

#include "base/geometry.h"
#include "host/handle.h"
#include "host/input/keys.h"

#include <functional>

namespace qor::host {

/// The comments name the fields of `Message` that each kind uses. Kinds are ordered so that ranges make filters.
enum class MessageKind : int {
    None,
    Destroy,          ///< Before the window's children go; the handle is still valid.
    Move,             ///< point: the client area's corner in the parent's client area (or on the screen).
    Size,             ///< size_kind(), size(): of the client area. Sent at once, and only when something changed.
    Activate,         ///< code: 1 gained, 0 lost. Default: a window that gains takes the focus.
    SetFocus,         ///< other: who lost it.
    KillFocus,        ///< other: who gains it.
    Enable,           ///< code: 1 or 0.
    Show,             ///< code: 1 or 0; before the change.
    Paint,            ///< Draw through a `PaintScope`.
    Erase,            ///< Sent by `PaintScope` when erasing was asked for. Default: nothing.
    Close,            ///< Default: destroys the window.
    ChildActivate,    ///< A child window was brought to the top, moved or sized.
    CaptionActivate,  ///< code: 1 or 0. Default: draws the caption active or inactive.
    ParentNotify,     ///< A button went down in a descendant. code: LeftDown or RightDown; point; other: the child.
    PositionChanging, ///< The stacking order is about to change; `restack` may be altered.
    MinMaxInfo,       ///< Before the user sizes the window; `limits` may be altered.
    HitTest,          ///< point: on the screen. Answer with `answer(HitArea)`.
    QueryNewPalette,  ///< The window is becoming active and may realise its palette.
    PaletteChanged,   ///< other: who changed it. Pixels are never remapped, so the host has no cause to send this.
    CaptureLost,      ///< The window no longer has the mouse capture.

    // The pointer over a frame. hit_area(); point: on the screen.
    FrameMouseMove = 0xA0,
    FrameLeftDown,
    FrameLeftUp,
    FrameLeftDoubleClick,
    FrameRightDown,
    FrameRightUp,
    FrameRightDoubleClick,

    KeyDown = 0x100,    ///< key(); value: 1 when auto-repeated.
    KeyUp,              ///< key(); value: 1 for an Alt that was tapped alone.
    Char,               ///< code: Windows-1252. Follows its KeyDown, to the same window. Ctrl+A to Ctrl+Z type 1 to 26.
    SysKeyDown = 0x104, ///< The same three, with Alt held.
    SysKeyUp,
    SysChar,

    Command = 0x111,  ///< From a menu: code is the item's id. From a control: other, code its id, value a Notification.
    SystemCommand,    ///< system_command(); value: the character for KeyMenu; point: on the screen for MouseMenu.
    Timer,            ///< code: the timer's id.
    HorizontalScroll, ///< scroll_code(); value: the thumb's position; other: the control, none for the window's bar.
    VerticalScroll,

    // The pointer over a client area, or captured. point: in client coordinates.
    MouseMove = 0x200,
    LeftDown,
    LeftUp,
    LeftDoubleClick, ///< In place of the second LeftDown.
    RightDown,
    RightUp,
    RightDoubleClick,
    Wheel = 0x209, ///< value: notches, positive away from the user. Default: the window's scroll bar, or its parent.

    MediaNotify = 0x3B9, ///< Music ended; the fields are the sender's to define.
    WaveDone = 0x3BD,    ///< A sound buffer was played; likewise.

    User = 0x400, ///< From here on the kinds are the program's own: see `user_message`.
    Last = 0xFFFF,
};

constexpr MessageKind user_message(int number)
{
    return static_cast<MessageKind>(static_cast<int>(MessageKind::User) + number);
}

enum class SizeKind { Restored, Minimized, Maximized };
enum class SystemCommand { Minimize, Maximize, Restore, Close, KeyMenu, MouseMenu };
enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack, Top, Bottom, EndScroll };

namespace Notification {
inline constexpr int SelectionChanged = 1;
inline constexpr int DoubleClicked = 2;
inline constexpr int TextChanged = 0x300;
} // namespace Notification

enum class HitArea {
    Nowhere,
    Transparent, ///< Let the window underneath have the mouse.
    Client,
    Caption,
    SystemMenu,
    MinimizeBox,
    MaximizeBox,
    CloseBox,
    MenuBar,
    HorizontalScrollBar,
    VerticalScrollBar,
    Border, ///< A frame that does not size.
    Left,
    Right,
    Top,
    TopLeft,
    TopRight,
    Bottom,
    BottomLeft,
    BottomRight,
};

/// Outer sizes between which the user may size a window.
struct SizeLimits {
    Size smallest;
    Size largest;
};

struct Restack {
    WindowId below; ///< The sibling to go directly beneath; none for the top.
};

struct Message {
    WindowId window = {};
    MessageKind kind = MessageKind::None;
    int code = 0;
    int value = 0;
    Point point = {};
    WindowId other = {};
    SizeLimits* limits = nullptr;
    Restack* restack = nullptr;

    Key key() const { return static_cast<Key>(code); }
    SizeKind size_kind() const { return static_cast<SizeKind>(code); }
    Size size() const { return {point.x, point.y}; }
    HitArea hit_area() const { return static_cast<HitArea>(code); }
    SystemCommand system_command() const { return static_cast<SystemCommand>(code); }
    ScrollCode scroll_code() const { return static_cast<ScrollCode>(code); }
};

/// An enumerator as a message's code or a procedure's result.
template <typename Enum>
constexpr int answer(Enum value)
{
    return static_cast<int>(value);
}

/// Handles a window's messages. It may pump, replace itself and destroy its window: it is kept alive until it returns.
using WindowProcedure = std::function<int(const Message&)>;

/// What a window does with the messages its procedure leaves alone: hit testing, dragging, sizing, the frame's boxes
/// and scroll bars, menu keys, closing.
int default_procedure(const Message& message);

} // namespace qor::host
