#include "host/dialogs/push_button.h"

#include "host/graphics/look.h"
#include "host/input/input.h"

#include <utility>

namespace qor::host {

void PushButton::show_as_default(bool is_default)
{
    if (std::exchange(is_default_, is_default) != is_default)
        redraw();
}

int PushButton::handle(const Message& message)
{
    switch (message.kind) {
    case MessageKind::LeftDown:
    case MessageKind::LeftDoubleClick:
        set_focus(window());
        set_capture(window());
        hold_down(true);
        return 0;
    case MessageKind::MouseMove:
        if (has_capture())
            hold_down(client_rect(window()).contains(message.point));
        return 0;
    case MessageKind::LeftUp:
        if (has_capture()) {
            release_capture();
            release();
        }
        return 0;
    case MessageKind::KeyDown:
        if (message.key() == Key::Space && message.value == 0)
            hold_down(true);
        return 0;
    case MessageKind::KeyUp:
        if (message.key() == Key::Space)
            release();
        return 0;
    case MessageKind::KillFocus: hold_down(false); break;
    default: break;
    }
    return Control::handle(message);
}

void PushButton::paint(Painter& painter)
{
    constexpr int focus_inset = 4;
    const Rect whole = client_rect(window());
    painter.frame(whole, Look::Outline);
    draw_button_face(painter, is_default_ ? whole.inflated(-1, -1) : whole, down_);
    const int sunk = down_ ? 1 : 0;
    label_.draw(painter, whole.moved((whole.width() - label_.width()) / 2 + sunk, sunk), Look::Text);
    if (has_focus())
        painter.dotted_frame(whole.inflated(-focus_inset, -focus_inset), Look::Text);
}

void PushButton::hold_down(bool down)
{
    if (std::exchange(down_, down) != down)
        redraw();
}

void PushButton::release()
{
    if (!down_)
        return;
    hold_down(false);
    press();
}

} // namespace qor::host
