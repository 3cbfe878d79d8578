/*
 * Creates the pointer controls. Each `Create` first attaches the control to its dialog, which the
 * later steps rely on, then sets its callback and finally has a `QX` function make the window.
 * Picture buttons draw both of their faces before that last step, in the colours of the dialog's
 * palette, so the dialog must already have one.
 */
#include "klomb/controls/buttons.h"

#include "klomb/drawing/ctable.h"
#include "klomb/drawing/sprite.h"
#include "klomb/windows/dialog_win.h"

#include <algorithm>
#include <cassert>

namespace qor {
namespace {

void prepare_face(GRPort& face, Size size, const CTable& colors, int color, const Sprite& sprite, int shift)
{
    face.SetSize(size.width, size.height);
    face.SyncPalette(colors);
    face.FillClip(color);
    const ScopedScale unscaled(1, 1);
    // A sprite 21 wide on a face 40 wide starts at 20 - 10 = 10. A `shift` of 1 puts it one pixel
    // right and down, which makes the pressed face look pushed in.
    const Point centred{size.width / 2 - sprite.width() / 2, size.height / 2 - sprite.height() / 2};
    const Point corner = centred + Point{shift, shift} - sprite.GetOffset();
    sprite.Draw(face, corner.x, corner.y);
}

void prepare_faces(SImageButton& button, const Sprite& sprite, int color, int pressed_shift)
{
    // The button only borrows the dialog's palette. Callers may use `colors` once this function
    // has run, not before.
    button.colors = button.dialog->palette;
    assert(button.colors && "the dialog needs its window first");
    prepare_face(button.up_face, button.rect.size(), *button.colors, color, sprite, 0);
    prepare_face(button.pressed_face, button.rect.size(), *button.colors, color, sprite, pressed_shift);
}

/// The palette's nearest match for a colour made brighter (`sign` 1) or darker (-1) by half.
int shade(const CTable& colors, int color, int sign)
{
    // A part of 200 gives 300, cut to 255, when brighter and 100 when darker. Darkening takes away
    // at most half, so it cannot go below 0, and black stays black either way.
    const auto change = [sign](int part) { return static_cast<std::uint8_t>(std::min(part + sign * (part / 2), 255)); };
    const Rgb base = colors.GetEntry(color);
    return host::nearest_color(colors.GetRGB(0, palette_size), {change(base.r), change(base.g), change(base.b)});
}

// The outermost pixels of a face lie under the window's border, so its bevel starts one pixel in.

void draw_top_left_bevel(GRPort& face)
{
    for (const int line : {1, 2}) {
        face.DrawLine(line, 0, line, face.height() - 1);
        face.DrawLine(0, line, face.width() - 1, line);
    }
}

void draw_bottom_right_bevel(GRPort& face)
{
    const int width = face.width();
    const int height = face.height();
    // The upper line starts at 3 and the lower one at 2, so at the bottom left the two bevels of
    // the up face meet in a slant.
    face.DrawLine(3, height - 3, width - 1, height - 3);
    face.DrawLine(2, height - 2, width - 1, height - 2);
    face.DrawLine(width - 3, 1, width - 3, height - 1);
    face.DrawLine(width - 2, 2, width - 2, height - 1);
}

} // namespace

void SRegion::Create(DialogWin& owner, int control_id, const Rect& area, Callback clicked)
{
    Attach(owner, control_id, area);
    // Without a callback, an `on_click` that was set before the call stays in place.
    if (clicked)
        on_click = std::move(clicked);
    QXInitRegion(rect, *this);
}

void SButton::Create(DialogWin& owner, int control_id, const Rect& area, std::string_view caption, Callback clicked)
{
    Attach(owner, control_id, area);
    // A button that was disabled before comes back enabled when it is created again.
    enabled = true;
    if (clicked)
        on_click = std::move(clicked);
    QXInitButton(rect, *this, caption, true);
}

void SButton::Enable(bool enable)
{
    // The state changes before the repaint is asked for, so that the repaint finds the new one.
    enabled = enable;
    QXInvalidateControl(window);
}

void SImageButton::Create(DialogWin& owner, int control_id, const Rect& area, const Sprite& sprite, int color,
                          Callback clicked)
{
    Attach(owner, control_id, area);
    // Assigned without a check, so leaving out the callback clears an `on_click` set earlier.
    on_click = std::move(clicked);
    prepare_faces(*this, sprite, color, 1);
    // The drawing colour holds for all lines until it is set again, so both light bevels are drawn
    // first and then both dark ones. Light at the top left looks raised, and light at the bottom
    // right looks sunken.
    QXSetColor(shade(*colors, color, 1));
    draw_top_left_bevel(up_face);
    draw_bottom_right_bevel(pressed_face);
    QXSetColor(shade(*colors, color, -1));
    draw_top_left_bevel(pressed_face);
    draw_bottom_right_bevel(up_face);
    QXCreateImageButtonWindow(rect, *this, true);
}

void SImageButton::CreateShadowed(DialogWin& owner, int control_id, const Rect& area, const Sprite& sprite, int color,
                                  Callback clicked)
{
    constexpr int shadow_width = 2;
    Attach(owner, control_id, area);
    on_click = std::move(clicked);
    prepare_faces(*this, sprite, color, 0);
    // Wipes the sprite that `prepare_faces` drew here. The pressed face is then laid 2 pixels
    // right and down, which leaves a strip of shadow 2 pixels wide along the left and top; its own
    // last 2 columns and rows fall outside.
    up_face.FillClip(qx_shadow_color);
    pressed_face.CopyToPort(up_face, pressed_face.bounds(), pressed_face.bounds().moved(shadow_width, shadow_width));
    QXCreateImageButtonWindow(rect, *this, true);
}

} // namespace qor
