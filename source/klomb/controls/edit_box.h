// SEditBox: a text field of one line or many, built on the host's edit control. Lines end in CR LF.
#pragma once

#include "base/flags.h"
#include "klomb/controls/dlg_control.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qor {

enum class EditStyle : std::uint16_t {
    AutoScroll = 0x001, ///< The text may be wider than the box.
    MultiLine = 0x002,
    Password = 0x004,
    UpperCase = 0x008,
    LowerCase = 0x010,
    VerticalScrollBar = 0x020,
    HorizontalScrollBar = 0x040,
    WantReturn = 0x080,
    ReadOnly = 0x100,
};
using EditStyles = Flags<EditStyle>;

/// Its font is the `qx_edit_font` of the moment it is created.
class SEditBox : public DlgControl {
public:
    static constexpr int standard_height = 30;

    SEditBox() : DlgControl(ControlKind::EditBox) {}
    ~SEditBox() override { SEditBox::Destroy(); }

    /// One line, of the standard height. Every form clears `on_change`.
    void Create(DialogWin& owner, int control_id, Point corner, int width, std::string_view text);
    void CreateStyled(DialogWin& owner, int control_id, Point corner, int width, std::string_view text,
                      EditStyles styles);
    void CreateInRect(DialogWin& owner, int control_id, const Rect& area, std::string_view text = {},
                      EditStyles styles = EditStyle::AutoScroll);

    Callback on_change; ///< The one control callback that leaves the current window as it is.
    /// Gets each typed character (0 to 255) and refuses it by answering false. It is also told the `KeyCode` when
    /// Ctrl+F1 to Ctrl+F5 are released.
    std::function<bool(int id, int key)> on_key_filter;
    bool multi_line = false;
};

/// The second half of `Create`, for a control that is attached.
host::WindowId QXInitEditBox(const Rect& rect, SEditBox& edit, EditStyles styles, bool visible);

std::string QXEditGetText(host::WindowId edit);
void QXEditSetText(host::WindowId edit, std::string_view text);
/// Limits what can be typed.
void QXEditLimitText(host::WindowId edit, int length);
void QXEnableEditBox(host::WindowId edit, bool enable);

/// An `end` of -1 is the end of the text.
void QXEditSetSel(host::WindowId edit, int start, int end);
/// With nothing selected, inserts at the caret.
void QXEditReplaceSel(host::WindowId edit, std::string_view text);
void QXEditSetCaret(host::WindowId edit, int position);
/// The end of the selection.
int QXEditGetCaret(host::WindowId edit);
void QXEditCaretToLineEnd(host::WindowId edit);
bool QXEditCaretAtLineEnd(host::WindowId edit);

// Lines are counted from 0 as they are shown, wrapped ones included; positions count characters of the whole text.

/// Empty for a line that does not exist.
std::string QXEditGetLine(host::WindowId edit, int line, std::size_t max_length = std::string::npos);
int QXEditLineCount(host::WindowId edit);
/// The position at which a line starts.
int QXEditLineIndex(host::WindowId edit, int line);
int QXEditLineLength(host::WindowId edit, int position);
int QXEditLineFromChar(host::WindowId edit, int position);
int QXEditTextEnd(host::WindowId edit);
int QXEditFirstVisibleLine(host::WindowId edit);
void QXEditScrollLines(host::WindowId edit, int lines);

} // namespace qor
