// The pointer controls: invisible hot regions, push buttons and picture buttons.
#pragma once

#include "klomb/controls/dlg_control.h"
#include "klomb/drawing/port.h"

#include <string_view>

namespace qor {

class Sprite;

/// A rectangle that reports the mouse and shows the dialog's own picture.
class SRegion : public DlgControl {
public:
    SRegion() : DlgControl(ControlKind::Region) {}
    ~SRegion() override { SRegion::Destroy(); }

    void Create(DialogWin& owner, int control_id, const Rect& area, Callback clicked = {});

    Callback on_enter;
    Callback on_leave; ///< Not before the button is released, if it was pressed in the region.
    Callback on_click;
    Callback on_button_down;
    Callback on_double_click; ///< After the first click's `on_button_down` and `on_click`.
};

/// What push buttons and picture buttons share.
class ButtonControl : public DlgControl {
public:
    virtual bool is_enabled() const { return true; }

    Callback on_click;

protected:
    ButtonControl() : DlgControl(ControlKind::Button) {}
};

class SButton : public ButtonControl {
public:
    static constexpr int light_grey_face = -1;

    ~SButton() override { SButton::Destroy(); }

    /// The caption is drawn once, now, in `qx_button_font` on `face_color`. A "~" in it marks the hotkey.
    void Create(DialogWin& owner, int control_id, const Rect& area, std::string_view caption, Callback clicked = {});

    /// Sets `enabled` and has the button repainted.
    void Enable(bool enable);
    bool is_enabled() const override { return enabled; }

    bool enabled = true;
    int face_color = light_grey_face; ///< A palette index; set it before creating the button.
};

class SImageButton : public ButtonControl {
public:
    ~SImageButton() override { SImageButton::Destroy(); }

    /// The sprite is centred, unscaled, on a bevelled face of the palette index `color`.
    void Create(DialogWin& owner, int control_id, const Rect& area, const Sprite& sprite, int color,
                Callback clicked = {});
    /// A variant whose up face is the pressed one, moved over a shadow.
    void CreateShadowed(DialogWin& owner, int control_id, const Rect& area, const Sprite& sprite, int color,
                        Callback clicked = {});

    GRPort up_face;
    GRPort pressed_face;
    CTable* colors = nullptr;
    bool reload = false; ///< `QXInitImageButton` empties each face before loading it.
};

/// Presses a button as the keyboard does: shows it down for a moment, pumping meanwhile, then calls `on_click`.
void QXPressButton(host::WindowId button);

// The second half of `Create`, for a control that is attached: each makes the window, stores it in the control and
// answers it.

host::WindowId QXInitRegion(const Rect& rect, SRegion& region);
/// No window results from a rectangle that leaves no room inside the border.
host::WindowId QXInitButton(const Rect& rect, SButton& button, std::string_view caption, bool visible);
host::WindowId QXCreateImageButtonWindow(const Rect& rect, SImageButton& button, bool visible);
/// Loads the faces from two "CvPc" resources, whose colours go to the `count` entries of `colors` from `first` on.
host::WindowId QXInitImageButton(Point corner, SImageButton& button, int pressed_picture, int up_picture, int first,
                                 int count, bool visible);

} // namespace qor
