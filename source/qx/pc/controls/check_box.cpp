// The window of a check box.
#include "base/resettable.h"
#include "klomb/controls/choices.h"
#include "qx/pc/controls/choice_look.h"
#include "qx/pc/controls/control_window.h"

#include <algorithm>

namespace qor {

// These colours and the shadow offset are shared by the check boxes and read at each paint, so a
// change shows on boxes already open once they are redrawn.
std::uint8_t qx_check_text_color = 0;
std::uint8_t qx_check_disabled_color = 0;
std::uint8_t qx_check_shadow_color = 0;
int qx_check_shadow_dx = 0;
int qx_check_shadow_dy = 0;

namespace {

using host::MessageKind;
using host::WindowId;

// One record serves all the boxes: while a press is held, further presses are ignored, even on
// another box.
HeldButton qx_check_pressed;

const OnReset reset_check_boxes{[] {
    qx_check_pressed = {};
    qx_check_text_color = qx_check_disabled_color = qx_check_shadow_color = 0;
    qx_check_shadow_dx = qx_check_shadow_dy = 0;
}};

ChoiceLook look_of(const SCheckBox& box, const QXCtrlBlock& block)
{
    // The tick decides the look only while the box is enabled; a disabled box is drawn in the
    // Disabled state whether ticked or not.
    const ChoiceState enabled_state = box.ticked ? ChoiceState::On : ChoiceState::Off;
    return {.state = box.enabled ? enabled_state : ChoiceState::Disabled,
            .caption = block.caption,
            .hotkey = box,
            .font = qx_check_font,
            .text_color = box.enabled ? qx_check_text_color : qx_check_disabled_color, // Index 0 is black.
            .shadow_color = qx_check_shadow_color,
            .shadow_offset = {qx_check_shadow_dx, qx_check_shadow_dy}};
}

int QXCheckProc(const host::Message& message)
{
    const WindowId window = message.window;
    const auto* box = control_of<SCheckBox>(window);
    const QXCtrlBlock* block = QXGetCtrlBlock(window);
    if (!box || !block)
        return QXControlProc(message);

    switch (message.kind) {
    case MessageKind::Paint: paint_choice(*box, window, look_of(*box, *block)); break;
    case MessageKind::SetFocus: draw_choice_focus_mark(*box, window); break;
    case MessageKind::KillFocus: QXRedrawControl(window); break;
    case MessageKind::KeyDown:
        if (message.key() == host::Key::Space && box->dialog->tab_navigation)
            click_with_space(window);
        else
            send_to_dialog(message);
        break;
    case MessageKind::LeftDown:
        if (box->enabled && !qx_check_pressed.is_held()) {
            // The press is recorded before the toggle, because the toggle calls the on_click
            // handler. A second press arriving meanwhile finds the button held and cannot toggle
            // again.
            qx_check_pressed.hold(window);
            QXToggleCheck(window);
        }
        break;
    case MessageKind::LeftUp: qx_check_pressed.release(); break;
    default: return QXControlProc(message);
    }
    return 0;
}

} // namespace

Rect QXCheckBoxRect(std::string_view caption, Point corner)
{
    // The picture's column is added to the text: a caption 60 wide needs 60 + choice_caption_left.
    return QXCheckBoxRectWidth(corner, control_font(qx_check_font)->width(caption) + choice_caption_left);
}

Rect QXCheckBoxRectWidth(Point corner, int width)
{
    return Rect::from_size(corner, {width, QXRadioButtonHeight()});
}

int QXRadioButtonHeight()
{
    // The taller of text and picture decides: a font 16 high beside a picture 13 high gives 16.
    return std::max(control_font(qx_check_font)->height(), choice_picture_size.height);
}

WindowId QXInitCheck(const Rect& rect, SCheckBox& box, std::string_view caption, bool visible)
{
    QXCtrlBlock block{.kind = BlockKind::CheckBox, .caption = std::string(caption.substr(0, max_caption_length))};
    // The parsing works on the block's own caption and must precede the move below, which hands
    // that text to the window.
    QXParseHotkey(box, block.caption);
    return InitCtrlBlock(box, rect, host::Style::TabStop, std::move(block), QXCheckProc, visible);
}

void QXToggleCheck(WindowId box)
{
    QXSetFocus(box);
    if (auto* control = control_of<SCheckBox>(box)) {
        // The new state is stored before the handler runs, so the box and the value passed to
        // on_click agree.
        control->SetTicked(!control->ticked);
        notify(box, &SCheckBox::on_click, control->ticked);
    }
}

} // namespace qor
