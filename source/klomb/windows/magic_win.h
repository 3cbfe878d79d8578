// MagicWin: a window with a second port, in which a picture is prepared off screen and from which it is brought into
// view, at once or with an effect.
#pragma once

#include "host/windows/message.h"
#include "klomb/windows/game_win.h"

#include <optional>

namespace qor {

class Flic;
class Sprite;

class MagicWin : public GameWin {
public:
    ~MagicWin() override;

    GRPort picture;
    Rect picture_rect;                ///< The part of `picture` that the partial effects bring into view.
    CTable* picture_colors = nullptr; ///< The palette that the picture was made for.
    int first_color = 0;
    int color_count = 0;

    // Preparing the picture

    /// Sizes the picture port to `to`, and copies into the window's port as well.
    void SetPictureFromPort(const GRPort& port, const Rect& from, const Rect& to);
    void ClearPicture(int color);
    void CopyToPicture(const GRPort& port, const Rect& from, const Rect& to);
    void DrawSprite(const Sprite& sprite, int x, int y);
    void SetPictureColors(int first, int count, CTable& colors);
    /// Turns a range of the picture's colours into the nearest of the window's.
    void RemapPicture(int first, int count);
    /// A picture loaded into another palette than the window's is remapped.
    bool LoadCvPc(int number, int first, int count, CTable& colors);
    bool LoadGif(int number, int first, int count, CTable& colors);
    bool LoadLbm(int number, int first, int count, CTable& colors);
    bool LoadPcx(int number, int first, int count, CTable& colors);

    // Bringing it into view

    /// These two copy into the window's port, which shows at the next repaint.
    void ShowPicture();
    void ShowPictureRect();
    void RevealRandom();
    void Dissolve();
    /// Fades the entries `first` to `last` to black, changes the picture and fades them back.
    void FadeThrough(int first, int last, int steps);

    /// One of the slides, covers, splits or the zoom of qx/pc/transitions.h.
    using Effect = void (*)(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect,
                            int step);
    void Transition(Effect effect, const Rect& rect, int speed);
    /// Copies the window's port straight to the window.
    void TransitionCut();

    /// While an animation is linked, painting shows its current frame.
    void LinkFlic(const Flic& flic) { flic_ = &flic; }
    void UnlinkFlic() { flic_ = nullptr; }
    const Flic* flic() const { return flic_; }

    /// Without a rectangle: the whole port.
    void Paint(std::optional<Rect> rect = {});

protected:
    void attach_layers(Size client) override;

private:
    bool adopt_picture(bool loaded, int first, int count, CTable& colors);
    void sync_picture();
    void present(const Rect& rect);

    const Flic* flic_ = nullptr;
};

/// Puts `QXSecondPortProc` in front of the window's other procedures.
void QXSubclassSecondPort(MagicWin& window);
int QXSecondPortProc(const host::Message& message);

} // namespace qor
