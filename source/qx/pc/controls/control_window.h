// The library's inside: the windows behind controls.
//
// Every control window knows its control object. Those that the library draws itself also carry a QXCtrlBlock. A
// callback may destroy the window and the object, so after anything that can call back, look the control up again.
#pragma once

#include "host/graphics/painter.h"
#include "host/windows/window.h"
#include "klomb/controls/dlg_control.h"
#include "klomb/font.h"
#include "klomb/windows/dialog_win.h"
#include "qx/pc/windows/procedures.h"

#include <string>

namespace qor {

enum class BlockKind { Region = 1, CheckBox = 2, RadioOption = 3, ImageButton = 5, PushButton = 6, StaticText };
enum class StaticFrame;

inline constexpr std::size_t max_caption_length = 255;

struct QXCtrlBlock {
    BlockKind kind = BlockKind::Region;
    host::Bitmap up_face{}; ///< The faces of a push button.
    host::Bitmap pressed_face{};
    host::Bitmap disabled_face{};
    bool pressed = false;  ///< A button is drawn down.
    bool tracking = false; ///< The mouse button that went down on a button is still held.
    std::string caption{}; ///< Of a check box or static text.
    int option = 0;        ///< A radio option's index in its set.
    StaticFrame frame{};
};

/// Makes the window of a library-drawn control, which owns the block from then on. It becomes the control's `window`
/// unless it is a radio option.
host::WindowId InitCtrlBlock(DlgControl& control, const Rect& rect, host::Styles styles, QXCtrlBlock block,
                             int (*procedure)(const host::Message&), bool visible);
/// Null for any other window.
QXCtrlBlock* QXGetCtrlBlock(host::WindowId window);
void DisposeCtrlBlock(host::WindowId window);

/// Makes one of the host's standard controls the control's window. `filter` sees its messages first, and answers true
/// to keep one from the host.
host::WindowId adopt_standard_control(DlgControl& control, host::WindowId window, bool (*filter)(const host::Message&));

/// Destroys a control's window without any further word to the control.
void destroy_control_window(host::WindowId window);

DlgControl* any_control_of(host::WindowId window);

/// Null when the window is dead or belongs to something else.
template <typename Control>
Control* control_of(host::WindowId window)
{
    return dynamic_cast<Control*>(any_control_of(window));
}

/// What library-drawn controls do with the messages they leave alone: keys go to the dialog, painting shows what lies
/// beneath.
int QXControlProc(const host::Message& message);
void send_to_dialog(const host::Message& message);

/// Paints what the dialog has under the control.
void QXPaintControlBackground(host::Painter& painter, host::WindowId window);

/// Takes the first "~" out of the caption and notes the letter after it.
void QXParseHotkey(Hotkey& marked, std::string& caption);

/// The two rows of a hotkey's underline, for a caption that starts at `left`; they end above the row `bottom`.
Rect hotkey_underline(const host::Font& font, std::string_view caption, const Hotkey& marked, int left, int bottom);

/// The font in one of the library's font settings, or the host's own if that has none.
host::FontRef control_font(const Font* setting);

/// The dialog's best match for the grey of focus marks, which the static colours lack.
host::Pixel dark_grey(const DlgControl& control);

/// Works a check box or radio option as a click would.
void click_with_space(host::WindowId window);

/// A mouse button that went down on a control. It counts as held only while that control has the mouse, so a control
/// that is destroyed or hidden meanwhile cannot leave it stuck.
class HeldButton {
public:
    bool is_held() const;
    void hold(host::WindowId window);
    void release();

private:
    host::WindowId window_;
};

inline host::WindowId dialog_window(const DlgControl& control)
{
    return control.dialog ? control.dialog->hwnd() : host::WindowId{};
}

/// Makes the dialog current and calls one of a control's callbacks with its id, if the control still exists.
template <typename Control, typename Callback, typename... Arguments>
void notify(host::WindowId window, Callback Control::*slot, Arguments... arguments)
{
    if (const Control* control = control_of<Control>(window)) {
        QXSetCurrentWindow(control->dialog);
        call_back(control->*slot, control->id, arguments...);
    }
}

} // namespace qor
