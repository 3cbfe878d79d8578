// List boxes and combo boxes: the host's controls behind a filter that hands the dialog its keys and calls back.
#include "klomb/controls/lists.h"

#include "host/controls/list_box.h"
#include "qx/pc/controls/control_window.h"
#include "qx/pc/controls/navigation.h"

namespace qor {
namespace {

using host::Key;
using host::MessageKind;
using host::WindowId;

bool belongs_to_dialog(const host::Message& message)
{
    if (message.kind != MessageKind::KeyDown && message.kind != MessageKind::KeyUp && message.kind != MessageKind::Char)
        return false;
    // These keys type the characters with their own codes. While a list is dropped, Enter and Esc are for closing it.
    const Key key = message.key();
    // Tab goes to the dialog even while a list is dropped.
    return key == Key::Tab || ((key == Key::Enter || key == Key::Escape) && !host::combo_is_open(message.window));
}

// Serves list boxes and combo boxes alike, through their common base ListControl. `list` is not
// used once a message has been sent on or a callback has run, because either may destroy it;
// notify therefore looks the control up by its window again.
bool QXListBoxProc(const host::Message& message)
{
    const auto* list = control_of<ListControl>(message.window);
    if (!list)
        return false;
    QXSetCurrentWindow(list->dialog);
    if (belongs_to_dialog(message)) {
        send_to_dialog(message);
        return true;
    }
    // The host reports a selection or a double click to the dialog, whose route_notification sends
    // it back to the control as this kind.
    if (message.kind != relayed_notification)
        return false;
    if (message.value == host::Notification::SelectionChanged)
        notify(message.window, &ListControl::on_select);
    else if (message.value == host::Notification::DoubleClicked)
        notify(message.window, &ListControl::on_double_click);
    // A relayed notification is the library's own message, so it is kept from the host even when
    // no callback fits its value.
    return true;
}

} // namespace

WindowId QXInitListBox(const Rect& rect, SListBox& list, bool visible)
{
    if (!dialog_window(list))
        return {};
    // A list box takes the library's list font, while QXInitComboBox passes none.
    const host::ControlSpec wanted{dialog_window(list), rect, list.id, visible, control_font(qx_list_font),
                                   "QXListBoxClass"};
    return adopt_standard_control(list, host::create_list_box(wanted), QXListBoxProc);
}

WindowId QXInitComboBox(const Rect& rect, SComboBox& combo, bool visible)
{
    if (!dialog_window(combo))
        return {};
    const host::ControlSpec wanted{dialog_window(combo), rect, combo.id, visible, nullptr, "QXComboBoxClass"};
    return adopt_standard_control(combo, host::create_combo_box(wanted), QXListBoxProc);
}

int ListControl::line_count() const
{
    // Asked of the host each time, so there is no count of its own to keep in step with added and
    // deleted lines.
    return host::list_count(window);
}

void QXListAddString(WindowId list, std::string_view text)
{
    host::list_add(list, text);
}

void QXListDeleteString(WindowId list, int line)
{
    host::list_delete(list, line);
}

void QXListReset(WindowId list)
{
    host::list_clear(list);
}

void QXListSetFont(WindowId list, FontHandle font)
{
    host::set_control_font(list, QXHostFont(font));
}

std::string QXListGetText(WindowId list, int line)
{
    return host::list_text(list, line);
}

std::string QXListGetSelText(WindowId list)
{
    // The selected line is looked up at the moment of the call, by the same number that
    // QXListGetSel returns.
    return host::list_text(list, host::list_selection(list));
}

int QXListGetSel(WindowId list)
{
    return host::list_selection(list);
}

void QXListSetSel(WindowId list, int line)
{
    host::list_select(list, line);
}

void QXComboCloseList(WindowId combo)
{
    // Once the list is closed, belongs_to_dialog hands Enter and Escape to the dialog again.
    host::combo_close_list(combo);
}

} // namespace qor
