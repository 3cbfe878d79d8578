// The library's inside: moving the focus between a dialog's controls, and handing notifications to them.
#pragma once

#include "host/windows/message.h"

namespace qor {

class DialogWin;
class DlgControl;

/// What a dialog sends back to a list or combo box that has notified it, with the same fields.
inline constexpr host::MessageKind relayed_notification = host::user_message(200);

enum class TabDirection { Next, Previous };

/// Focuses the nearest tab stop after or before `start`, or with no start after or before the focus. A radio set is
/// one stop, at its selected option. With no stop at all, the focus stays.
void QXNextTabStop(DialogWin& dialog, host::WindowId start, TabDirection direction);
/// Focuses the control, or the next tab stop if it is none. Needs `tab_navigation`.
void QXFocusControl(DialogWin& dialog, const DlgControl& control);

/// Null when the window belongs to none of the dialog's controls.
DlgControl* QXFindControlByWindow(host::WindowId window, const DialogWin& dialog);
/// Both wrap round.
host::WindowId QXNextSibling(host::WindowId window);
host::WindowId QXPrevSibling(host::WindowId window);

/// Applies a scroll message to the scroll-bar control it came from.
void QXScrollEvent(host::WindowId bar, const host::Message& message);

} // namespace qor
