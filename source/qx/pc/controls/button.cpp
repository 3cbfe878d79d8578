// The windows of push buttons and picture buttons, which behave alike and differ in how they are drawn.
#include "host/graphics/palette.h"
#include "host/host.h"
#include "host/input/input.h"
#include "host/windows/frame.h"
#include "host/windows/paint.h"
#include "klomb/controls/buttons.h"
#include "klomb/drawing/ctable.h"
#include "qx/pc/controls/control_window.h"
#include "qx/pc/graf.h"
#include "qx/pc/pctimer.h"

#include <utility>

namespace qor {
namespace {

namespace Color = host::Color;
using host::MessageKind;
using host::WindowId;

constexpr host::Styles button_styles{host::Style::Border, host::Style::TabStop};
constexpr int border = host::Metrics::border;
/// How far the caption or picture moves, right and down, when the button is pressed.
constexpr int press_depth = 2;
// Gap in pixels between the outer and inner frames of the focus mark.
constexpr int focus_mark_inset = 4;
/// How long a button pressed by a key stays down, in the units of `QXWait`.
constexpr int key_press_wait = 8;

// The three looks of a push button, each drawn once into its own bitmap when the button is
// created.
enum class Face { Up, Pressed, Disabled };

void draw_edges(host::Painter& painter, Size size, Face face)
{
    // The top and left edges are two pixels thick, white on a raised button and grey on a pressed
    // one, which makes it look sunken.
    for (int ring = 0; ring < 2; ++ring) {
        const int right = size.width - ring;
        const int bottom = size.height - ring;
        const host::Pixel top_left = face == Face::Pressed ? Color::Grey : Color::White;
        painter.line({ring, bottom}, {ring, ring}, top_left);
        painter.line({ring, ring}, {right, ring}, top_left);
    }
    if (face == Face::Pressed)
        return;
    // Pixels count from 0, so on a face 80 wide the grey columns are 79 and 78. Drawn second, the
    // grey covers the white where the two meet.
    for (int ring = 1; ring <= 2; ++ring) {
        const Point corner{size.width - ring, size.height - ring};
        painter.line({ring, corner.y}, corner, Color::Grey);
        painter.line(corner, {corner.x, ring - 1}, Color::Grey);
    }
}

host::Bitmap make_face(const SButton& button, std::string_view caption, Size size, Face face)
{
    // The light_grey_face value is a marker replaced by the palette's light grey; other values are
    // used directly as the pixel.
    const bool standard = button.face_color == SButton::light_grey_face;
    host::Bitmap bitmap(size, static_cast<host::Pixel>(standard ? int{Color::LightGrey} : button.face_color));
    const host::FontRef font = control_font(qx_button_font);
    const int shift = face == Face::Pressed ? press_depth : 0;
    // On an 80 by 20 face, a caption 30 wide in a font 12 high starts at (25, 4), or at (27, 6)
    // when pressed.
    const Point origin{size.width / 2 - font->width(caption) / 2 + shift, (size.height - font->height()) / 2 + shift};
    host::Painter painter(bitmap);
    draw_edges(painter, size, face);
    // The white copy must come first: the grey one, a pixel up and to the left, then leaves a
    // white rim that looks engraved.
    if (face == Face::Disabled) {
        host::draw_text(painter, *font, caption, origin, Color::White);
        host::draw_text(painter, *font, caption, origin - Point{1, 1}, Color::Grey);
    } else {
        host::draw_text(painter, *font, caption, origin, Color::Black);
    }
    // Measured from the shifted origin, so the underline moves with a pressed caption.
    painter.fill(hotkey_underline(*font, caption, button, origin.x, origin.y + font->height()), Color::Grey);
    return bitmap;
}

void draw_focus_mark(const ButtonControl& button, const QXCtrlBlock& block)
{
    // Picture buttons get no mark, nor do push buttons in a dialog without tab navigation.
    if (block.kind != BlockKind::PushButton || !button.dialog->tab_navigation)
        return;
    host::Painter painter = host::window_painter(button);
    const Rect area = host::client_rect(button);
    painter.frame(area, dark_grey(button));
    painter.frame(area.inflated(-focus_mark_inset, -focus_mark_inset), dark_grey(button));
}

void draw_picture_face(host::Painter& painter, SImageButton& button, bool pressed)
{
    GRPort& face = pressed ? button.pressed_face : button.up_face;
    if (!face.has_bitmap())
        return;
    if (button.dialog->palette)
        face.SyncPalette(*button.dialog->palette);
    // The button's rectangle is as large as the whole picture, border included, so the picture's
    // outer edge is left out to fit inside the window's border.
    painter.copy(face.graf()->view(), face.bounds().inflated(-border, -border), {});
}

void draw_face(ButtonControl& button, const QXCtrlBlock& block)
{
    host::PaintScope scope(button);
    realize_window_palette(button.dialog);
    if (block.kind == BlockKind::ImageButton) {
        draw_picture_face(scope.painter(), static_cast<SImageButton&>(button), block.pressed);
        return;
    }
    // Being disabled outweighs being pressed. Picture buttons returned above, as they have no
    // disabled face.
    const host::Bitmap& enabled_face = block.pressed ? block.pressed_face : block.up_face;
    const host::Bitmap& face = button.is_enabled() ? enabled_face : block.disabled_face;
    scope.painter().copy(face.view(), face.bounds(), {});
}

void paint(ButtonControl& button, const QXCtrlBlock& block)
{
    host::validate(dialog_window(button), button.rect);
    draw_face(button, block);
    // A disabled button must not keep the focus: it gives it up to no window under tab navigation,
    // or else to the dialog, where keys can still arrive.
    if (host::focus_window() != button.window)
        return;
    if (button.is_enabled())
        draw_focus_mark(button, block);
    else
        host::set_focus(button.dialog->tab_navigation ? WindowId{} : dialog_window(button));
}

/// Draws the button down, once: its next paint shows it up again.
void show_pressed(WindowId window)
{
    // The block is looked up afresh each time, so a window that loses its block during the redraw
    // is passed over.
    const auto set_pressed = [window](bool pressed) {
        if (QXCtrlBlock* block = QXGetCtrlBlock(window))
            block->pressed = pressed;
    };
    set_pressed(true);
    QXRedrawControl(window);
    // The flag is restored without a redraw, so the pressed look stays on screen until the next
    // paint.
    set_pressed(false);
}

void press_with_space(WindowId window, BlockKind kind)
{
    show_pressed(window);
    if (kind == BlockKind::PushButton)
        QXPumpAll();
    // The button stays down as long as the key does. It is redrawn raised before the click is
    // reported, and nothing here uses the window after the handler has run.
    while (host::key_down_now(host::Key::Space))
        host::idle();
    QXRedrawControl(window);
    notify(window, &ButtonControl::on_click);
}

bool is_inside(const ButtonControl& button, Point point)
{
    // Mouse points are relative to the button, so only the size of its rectangle matters, not its
    // place in the dialog.
    return Rect::from_size(button.rect.size()).contains(point);
}

void follow_mouse(const ButtonControl& button, QXCtrlBlock& block, Point point)
{
    const bool inside = is_inside(button, point);
    // The exchange stores the new state and yields the old one, so a repaint is requested only
    // when the pointer crosses the button's edge.
    if (block.tracking && std::exchange(block.pressed, inside) != inside)
        QXInvalidateControl(button);
}

void start_tracking(WindowId window, QXCtrlBlock& block, Point point)
{
    // The focus moves first, and the control is looked up afterwards, so the mouse is captured
    // only if the control still exists.
    QXSetFocus(window);
    if (const auto* button = control_of<ButtonControl>(window)) {
        host::set_capture(window);
        block.tracking = true;
        // Shows the button down at once, without waiting for the mouse to move.
        follow_mouse(*button, block, point);
    }
}

void stop_tracking(WindowId window, QXCtrlBlock& block)
{
    block.tracking = false;
    block.pressed = false;
    QXInvalidateControl(window);
}

void finish_click(WindowId window, QXCtrlBlock& block, bool inside)
{
    // Tracking ends before the capture is released, so a CaptureLost message caused by the release
    // finds nothing to cancel.
    stop_tracking(window, block);
    host::release_capture();
    if (inside) {
        // Paints the raised button now, since the click handler may run for a long time.
        host::update_window(window);
        notify(window, &ButtonControl::on_click);
    }
}

int QXButtonProc(const host::Message& message)
{
    const WindowId window = message.window;
    auto* button = control_of<ButtonControl>(window);
    QXCtrlBlock* block = QXGetCtrlBlock(window);
    if (!button || !block)
        return QXControlProc(message);

    switch (message.kind) {
    case MessageKind::SetFocus: draw_focus_mark(*button, *block); break;
    case MessageKind::KillFocus: QXRedrawControl(window); break;
    case MessageKind::Paint: paint(*button, *block); break;
    // Space presses an enabled button under tab navigation; other keys, and Space in other cases,
    // go to the dialog. Repeats of an accepted Space are dropped.
    case MessageKind::KeyDown:
        if (message.key() != host::Key::Space || !button->is_enabled() || !button->dialog->tab_navigation)
            send_to_dialog(message);
        else if (const bool repeated = message.value != 0; !repeated) // Repeats pile up while the key is held.
            press_with_space(window, block->kind);
        break;
    case MessageKind::LeftDown:
        if (button->is_enabled())
            start_tracking(window, *block, message.point);
        break;
    case MessageKind::MouseMove: follow_mouse(*button, *block, message.point); break;
    // A release counts as a click only if the press began on this button and the pointer is still
    // inside it.
    case MessageKind::LeftUp:
        if (block->tracking)
            finish_click(window, *block, is_inside(*button, message.point));
        break;
    // Losing the capture in mid-press raises the button without a click.
    case MessageKind::CaptureLost:
        if (block->tracking)
            stop_tracking(window, *block);
        break;
    default: return QXControlProc(message);
    }
    return 0;
}

void load_face(SImageButton& button, GRPort& face, int picture, int first, int count)
{
    if (button.reload)
        face.SetSize(0, 0);
    face.LoadCvPcResource(picture, first, count, button.colors);
}

} // namespace

WindowId QXInitButton(const Rect& rect, SButton& button, std::string_view caption, bool visible)
{
    // The caption is cut and its hotkey parsed before the faces are made, because make_face draws
    // this text and reads the hotkey from the button.
    std::string text(caption.substr(0, max_caption_length));
    QXParseHotkey(button, text);
    // The faces cover the area inside the border. If nothing is left of it, no window is made and
    // an empty id is returned.
    const Size size = rect.inflated(-border, -border).size();
    if (size.empty())
        return {};
    QXCtrlBlock block{.kind = BlockKind::PushButton,
                      .up_face = make_face(button, text, size, Face::Up),
                      .pressed_face = make_face(button, text, size, Face::Pressed),
                      .disabled_face = make_face(button, text, size, Face::Disabled)};
    return InitCtrlBlock(button, rect, button_styles, std::move(block), QXButtonProc, visible);
}

WindowId QXCreateImageButtonWindow(const Rect& rect, SImageButton& button, bool visible)
{
    // The block carries no bitmaps here; painting takes the faces from the SImageButton, so they
    // must stay loaded while the window exists.
    return InitCtrlBlock(button, rect, button_styles, {.kind = BlockKind::ImageButton}, QXButtonProc, visible);
}

WindowId QXInitImageButton(Point corner, SImageButton& button, int pressed_picture, int up_picture, int first,
                           int count, bool visible)
{
    load_face(button, button.pressed_face, pressed_picture, first, count);
    load_face(button, button.up_face, up_picture, first, count);
    QXPumpAll();
    const Size size = button.pressed_face.size();
    // With one picture for both states, the pressed face is made from the raised one, moved 2
    // pixels right and down over the shadow colour. At a width of 40 the kept part is 38 less the
    // border, so the moved copy ends exactly one border short of the edge.
    if (pressed_picture == up_picture) {
        const Rect kept{0, 0, size.width - press_depth - border, size.height - press_depth - border};
        button.pressed_face.FillClip(qx_shadow_color);
        button.up_face.CopyToPort(button.pressed_face, kept, kept.moved(press_depth, press_depth));
    }
    QXPumpAll();
    if (const CTable* palette = button.dialog ? button.dialog->palette : nullptr) {
        button.up_face.SyncPalette(*palette);
        button.pressed_face.SyncPalette(*palette);
    }
    QXSetColor(Color::White);
    // The caller gives only the corner; the size comes from the pressed picture.
    button.rect = Rect::from_size(corner, size);
    return QXCreateImageButtonWindow(button.rect, button, visible);
}

void QXPressButton(WindowId button)
{
    const auto* control = control_of<ButtonControl>(button);
    if (!control || !control->is_enabled())
        return;
    // The steps imitate a real press: focus, pressed look, a pause long enough to see it, raised
    // look, then the click.
    QXSetFocus(button);
    show_pressed(button);
    QXPumpAll();
    QXWait(key_press_wait);
    QXRedrawControl(button);
    notify(button, &ButtonControl::on_click);
}

} // namespace qor
