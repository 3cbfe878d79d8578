/*
 * Creates and paints the text labels of a dialog. Text and frame live in the window's control
 * block: the setters change the block and invalidate the window, and `QXStaticProc` reads the
 * block again at the next paint. A label takes no part in input, being disabled from the start and
 * transparent to hit tests. For a window without a block, the setters do nothing and the getters
 * return an empty text or no frame.
 */
#include "klomb/controls/static_text.h"

#include "host/graphics/palette.h"
#include "host/windows/paint.h"
#include "qx/pc/controls/control_window.h"

namespace qor {
namespace {

namespace Color = host::Color;
using host::WindowId;

void QXDrawStaticFrame(host::Painter& painter, const Rect& area, StaticFrame frame)
{
    if (frame == StaticFrame::None)
        return;
    // Every frame but `None` has this black line; the bevel lies one pixel inside it, and swapping
    // its two colours turns sunken into raised.
    painter.frame(area, Color::Black);
    if (frame == StaticFrame::Sunken)
        painter.bevel(area.inflated(-1, -1), Color::Grey, Color::White);
    else if (frame == StaticFrame::Raised)
        painter.bevel(area.inflated(-1, -1), Color::White, Color::Grey);
}

int QXStaticProc(const host::Message& message)
{
    const QXCtrlBlock* block = QXGetCtrlBlock(message.window);
    if (block && message.kind == host::MessageKind::Paint) {
        host::PaintScope scope(message.window);
        const Rect area = host::client_rect(message.window);
        QXPaintControlBackground(scope.painter(), message.window);
        host::draw_text(scope.painter(), *control_font(qx_radio_font), block->caption, area, host::TextAlign::Left,
                        host::TextFlow::SingleLine, Color::Black);
        // Drawn last, so that neither background nor text covers the frame.
        QXDrawStaticFrame(scope.painter(), area, block->frame);
        return 0;
    }
    // Lets the mouse through to the window beneath.
    if (message.kind == host::MessageKind::HitTest)
        return host::answer(host::HitArea::Transparent);
    return QXControlProc(message);
}

} // namespace

WindowId QXInitStatic(const Rect& rect, DlgControl& control, std::string_view text, StaticFrame frame)
{
    const WindowId label =
        InitCtrlBlock(control, rect, {}, {.kind = BlockKind::StaticText, .frame = frame}, QXStaticProc, true);
    host::enable_window(label, false);
    // Has to follow the creation, since the text is stored in the block that `InitCtrlBlock` sets
    // up.
    QXStaticSetText(label, text);
    return label;
}

void QXStaticSetText(WindowId label, std::string_view text)
{
    if (QXCtrlBlock* block = QXGetCtrlBlock(label)) {
        // The block keeps its own, possibly shortened, copy, so the caller's text need not outlive
        // the call.
        block->caption = text.substr(0, max_caption_length);
        QXInvalidateControl(label);
    }
}

std::string QXStaticGetText(WindowId label)
{
    const QXCtrlBlock* block = QXGetCtrlBlock(label);
    return block ? block->caption : std::string();
}

void QXStaticSetFrame(WindowId label, StaticFrame frame)
{
    if (QXCtrlBlock* block = QXGetCtrlBlock(label)) {
        block->frame = frame;
        QXInvalidateControl(label);
    }
}

StaticFrame QXStaticGetFrame(WindowId label)
{
    const QXCtrlBlock* block = QXGetCtrlBlock(label);
    return block ? block->frame : StaticFrame::None;
}

} // namespace qor
