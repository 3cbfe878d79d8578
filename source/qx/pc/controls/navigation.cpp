/*
 * Handles what a dialog does for its controls: keys, notifications and the movement of the focus.
 * Controls forward their keys to the dialog, where QXDialogProc turns Tab into a search for the
 * next tab stop, Enter and Escape into button presses and other keys into hotkeys. Notifications
 * from the host's controls reach the dialog first and are led back to the control concerned. The
 * tab order is the order of the dialog's child windows, and it wraps around at both ends.
 */
#include "qx/pc/controls/navigation.h"

#include "host/input/input.h"
#include "host/windows/queue.h"
#include "klomb/controls/controls.h"
#include "qx/pc/controls/control_window.h"

#include <algorithm>

namespace qor {
namespace {

using host::Key;
using host::MessageKind;
using host::WindowId;

bool is_tab_stop(const DialogWin& dialog, WindowId window)
{
    if (!host::is_visible(window))
        return false;
    // Radio options are tested first, because link does not store their windows in a control's
    // `window`, where the lookup below searches. Only the selected option is a stop, so Tab visits
    // a set once.
    if (QXIsRadioEntry(window))
        return QXIsSelectedRadioEntry(window);
    const DlgControl* control = QXFindControlByWindow(window, dialog);
    switch (control ? control->kind : ControlKind::None) {
    case ControlKind::Button: return static_cast<const ButtonControl*>(control)->is_enabled();
    case ControlKind::CheckBox: return static_cast<const SCheckBox*>(control)->enabled;
    case ControlKind::EditBox:
    case ControlKind::ListBox:
    case ControlKind::ComboBox: return true;
    default: return false;
    }
}

/// The child of the dialog that has the focus, itself or somewhere inside; none when the focus is elsewhere.
WindowId focused_child(WindowId dialog)
{
    WindowId window = host::focus_window();
    // These tests make sure that the walk up the parents meets the dialog; without them the loop
    // could miss it.
    if (window == dialog || !host::is_descendant(dialog, window))
        return {};
    while (host::parent_window(window) != dialog)
        window = host::parent_window(window);
    return window;
}

void press(const SButton* button)
{
    if (button)
        QXPressButton(*button);
}

void handle_key(DialogWin& dialog, Key key)
{
    const bool shift = host::key_down(Key::Shift);
    // Tab ends here even without tab navigation and is never tried as a hotkey. Enter and Escape
    // with Shift held do go on to the hotkeys.
    if (key == Key::Tab) {
        if (dialog.tab_navigation)
            QXNextTabStop(dialog, {}, shift ? TabDirection::Previous : TabDirection::Next);
    } else if (key == Key::Enter && !shift) {
        press(dialog.default_button);
    } else if (key == Key::Escape && !shift) {
        press(dialog.cancel_button);
    } else {
        QXHandleHotkey(dialog, QXTranslateKey(key));
    }
}

/// Answers whether the command was a notification for one of the controls.
bool route_notification(const host::Message& message)
{
    // `other` is the window of the control that sent the command; without one the command is left
    // to QXEventProc.
    if (!message.other)
        return false;
    if (message.value == host::Notification::SelectionChanged || message.value == host::Notification::DoubleClicked) {
        // Only the window and the kind change, so QXListBoxProc still finds the notification in
        // `value`.
        host::Message relayed = message;
        relayed.window = message.other;
        relayed.kind = relayed_notification;
        host::send_message(relayed);
        return true;
    }
    if (message.value == host::Notification::TextChanged) {
        if (const auto* edit = control_of<SEditBox>(message.other))
            call_back(edit->on_change, edit->id);
        return true;
    }
    return false;
}

} // namespace

int QXDialogProc(const host::Message& message)
{
    DialogWin* dialog = dialog_win_of(message.window);
    if (!dialog)
        return QXEventProc(message);

    const bool has_own_bars = dialog->flags.has_any({WindowFlag::VerticalScroll, WindowFlag::HorizontalScroll});
    switch (message.kind) {
    case MessageKind::Destroy:
        // The controls go while the window still leads to its dialog; the slot is cleared after
        // that.
        dialog->RemoveAllControls();
        host::set_window_slot(message.window, WindowSlot::Dialog, nullptr);
        break;
    case MessageKind::KeyDown:
        handle_key(*dialog, message.key());
        // The key may have pressed a button whose callback closed the dialog, and then there is no
        // window left for QXEventProc.
        if (!host::is_window(message.window))
            return 0;
        break;
    case MessageKind::Command:
        if (route_notification(message))
            return 0;
        break;
    case MessageKind::HorizontalScroll:
    case MessageKind::VerticalScroll:
        // Bars of the dialog itself are left to QXEventProc; otherwise the message comes from a
        // scroll bar control, named in `other`.
        if (has_own_bars)
            break;
        QXScrollEvent(message.other, message);
        return 0;
    default: break;
    }
    return QXEventProc(message);
}

void QXNextTabStop(DialogWin& dialog, WindowId start, TabDirection direction)
{
    if (dialog.controls().empty())
        return;
    std::vector<WindowId> candidates = host::child_windows(dialog.hwnd());
    if (direction == TabDirection::Previous)
        std::reverse(candidates.begin(), candidates.end());
    const auto here = std::ranges::find(candidates, start ? start : focused_child(dialog.hwnd()));
    // Puts the children after the start first and the start itself last. From B, the children A B
    // C D become C D A B, or A D C B when going backwards. If the start is not among them, the
    // search begins at the first child, or at the last when going backwards.
    if (here != candidates.end())
        std::rotate(candidates.begin(), here + 1, candidates.end());

    const auto stop = std::ranges::find_if(candidates, [&](WindowId window) { return is_tab_stop(dialog, window); });
    if (stop != candidates.end())
        QXSetFocus(*stop);
}

void QXFocusControl(DialogWin& dialog, const DlgControl& control)
{
    if (!dialog.tab_navigation)
        return;
    const auto* set = dynamic_cast<const SRadioSet*>(&control);
    const WindowId first = set && set->count() > 0 ? set->entries.front().window : control.window;
    // Searching onward from the window before makes the control the first candidate. For a radio
    // set it begins at the first option and stops at the selected one. If the control is no tab
    // stop, the next one gets the focus.
    QXNextTabStop(dialog, QXPrevSibling(first), TabDirection::Next);
}

DlgControl* QXFindControlByWindow(WindowId window, const DialogWin& dialog)
{
    const auto found = std::ranges::find(dialog.controls(), window, &DlgControl::window);
    // The test of `window` matters because an empty handle would match a control that has no
    // window.
    return window && found != dialog.controls().end() ? *found : nullptr;
}

WindowId QXNextSibling(WindowId window)
{
    if (!host::is_window(window))
        return {};
    const WindowId next = host::next_sibling(window);
    // Wraps from the last child to the first, so an only child gets itself.
    return next ? next : host::first_child(host::parent_window(window));
}

WindowId QXPrevSibling(WindowId window)
{
    if (!host::is_window(window))
        return {};
    const WindowId previous = host::previous_sibling(window);
    return previous ? previous : host::last_child(host::parent_window(window));
}

} // namespace qor
