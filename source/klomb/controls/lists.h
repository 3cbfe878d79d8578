// List boxes and drop-down combo boxes, built on the host's. Lines count from 0, and -1 is "no selection".
// Only what the user does calls back.
#pragma once

#include "klomb/controls/dlg_control.h"
#include "klomb/font.h"

#include <string>
#include <string_view>

namespace qor {

/// What the two have in common.
class ListControl : public DlgControl {
public:
    int line_count() const;

    Callback on_select;
    Callback on_double_click; ///< After the first click's `on_select`.

protected:
    using DlgControl::DlgControl;
};

class SListBox : public ListControl {
public:
    SListBox() : ListControl(ControlKind::ListBox) {}
    ~SListBox() override { SListBox::Destroy(); }

    /// Empty, in `qx_list_font`.
    void Create(DialogWin& owner, int control_id, const Rect& area, Callback selected = {});
};

class SComboBox : public ListControl {
public:
    SComboBox() : ListControl(ControlKind::ComboBox) {}
    ~SComboBox() override { SComboBox::Destroy(); }

    /// Empty, in the host's font. `area` includes the room for the open list.
    void Create(DialogWin& owner, int control_id, const Rect& area, Callback selected = {});
};

/// The second half of `Create`, for a control that is attached.
host::WindowId QXInitListBox(const Rect& rect, SListBox& list, bool visible);
host::WindowId QXInitComboBox(const Rect& rect, SComboBox& combo, bool visible);

void QXListAddString(host::WindowId list, std::string_view text);
void QXListDeleteString(host::WindowId list, int line);
void QXListReset(host::WindowId list);
void QXListSetFont(host::WindowId list, FontHandle font);
std::string QXListGetText(host::WindowId list, int line);
std::string QXListGetSelText(host::WindowId list);
int QXListGetSel(host::WindowId list);
void QXListSetSel(host::WindowId list, int line);

// A combo box's list answers the same calls as a list box; these are their names where a combo box is meant.
inline constexpr auto& QXComboAddString = QXListAddString;
inline constexpr auto& QXComboDeleteString = QXListDeleteString;
inline constexpr auto& QXComboReset = QXListReset;
inline constexpr auto& QXComboSetFont = QXListSetFont;
inline constexpr auto& QXComboGetText = QXListGetText;
inline constexpr auto& QXComboGetSelText = QXListGetSelText;
inline constexpr auto& QXComboGetSel = QXListGetSel;
inline constexpr auto& QXComboSetSel = QXListSetSel;

void QXComboCloseList(host::WindowId combo);

} // namespace qor
