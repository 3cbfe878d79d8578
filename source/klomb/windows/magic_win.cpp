/*
 * Prepares a picture in a second, off-screen port and brings it into the window, either through
 * the window's own port or by an effect that draws on the window directly. The preparing methods
 * record in `picture_rect` which part changed, and `ShowPictureRect`, `RevealRandom` and
 * `Dissolve` work on that part. A window procedure placed in front of the others sends paint
 * messages to `Paint`, which shows the port or the linked animation.
 */
#include "klomb/windows/magic_win.h"

#include "host/windows/paint.h"
#include "klomb/animation/flic.h"
#include "klomb/drawing/ctable.h"
#include "klomb/drawing/rgb_tree.h"
#include "klomb/drawing/sprite.h"
#include "klomb/pictures/pictures.h"
#include "qx/pc/pctimer.h"
#include "qx/pc/pump.h"
#include "qx/pc/transitions.h"
#include "qx/pc/windows/procedures.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int dissolve_step = 10;

} // namespace

MagicWin::~MagicWin()
{
    QXDisposeWindow(*this); // while the layer that its procedure refers to still exists
}

void MagicWin::attach_layers(Size client)
{
    // The base call gives the window's port its size, which `bounds()` below passes on to the
    // picture.
    GameWin::attach_layers(client);
    QXSubclassSecondPort(*this);
    picture.Resize(bounds());
}

void MagicWin::sync_picture()
{
    if (palette)
        picture.SyncPalette(*palette);
}

void MagicWin::present(const Rect& rect)
{
    CopyToScreen(*this, rect, rect.top_left());
    QXValidateRect(*this, rect);
}

void MagicWin::SetPictureFromPort(const GRPort& port, const Rect& from, const Rect& to)
{
    picture.Resize(to);
    sync_picture();
    port.CopyToPort(picture, from, to);
    port.CopyToPort(*this, from, to);
}

void MagicWin::ClearPicture(int color)
{
    picture_rect = bounds();
    picture.FillClip(color);
}

void MagicWin::CopyToPicture(const GRPort& port, const Rect& from, const Rect& to)
{
    picture_rect = to;
    port.CopyToPort(picture, from, to);
    sync_picture();
}

void MagicWin::DrawSprite(const Sprite& sprite, int x, int y)
{
    picture_rect = sprite.Draw(picture, x, y);
}

void MagicWin::SetPictureColors(int first, int count, CTable& colors)
{
    // Only the address is kept, so the table must outlive every later `RemapPicture`.
    picture_colors = &colors;
    RemapPicture(first, count);
}

void MagicWin::RemapPicture(int first, int count)
{
    if (palette && picture_colors)
        picture.RemapColors(QXBuildRemapTable(*palette, *picture_colors, first, count), first);
}

// Common end of the four loaders, whose load has already run as the first argument. The range and
// the table are recorded even when loading failed, but only a loaded picture is remapped. Tables
// are compared by address: a picture loaded into the window's own palette already has the right
// indices.
bool MagicWin::adopt_picture(bool loaded, int first, int count, CTable& colors)
{
    first_color = first;
    color_count = count;
    picture_colors = &colors;
    sync_picture();
    if (loaded && &colors != palette)
        RemapPicture(first, count);
    picture_rect = picture.bounds();
    return loaded;
}

bool MagicWin::LoadCvPc(int number, int first, int count, CTable& colors)
{
    return adopt_picture(QXLoadCvPcResource(picture, number, first, count, &colors), first, count, colors);
}

bool MagicWin::LoadGif(int number, int first, int count, CTable& colors)
{
    return adopt_picture(picture.LoadGIFResource(number, first, count, &colors), first, count, colors);
}

bool MagicWin::LoadLbm(int number, int first, int count, CTable& colors)
{
    return adopt_picture(QXLoadLBMResource(picture, number, first, count, &colors), first, count, colors);
}

bool MagicWin::LoadPcx(int number, int first, int count, CTable& colors)
{
    return adopt_picture(QXLoadPCXResource(picture, number, first, count, &colors), first, count, colors);
}

void MagicWin::ShowPicture()
{
    picture.CopyToPort(*this, picture.bounds(), picture.bounds());
}

void MagicWin::ShowPictureRect()
{
    picture.CopyToPort(*this, picture_rect, picture_rect);
}

void MagicWin::RevealRandom()
{
    // A copy, because events handled in `QXPumpOnce` may change `picture_rect` or destroy the
    // object.
    const Rect area = picture_rect;
    const auto alive = lifetime();
    // The passes plot as many points as the area has pixels: 4 by 3 gives 3 passes of 4 points.
    // Random points repeat and leave gaps, which the full copy after the loop fills. An empty area
    // gets no pass, so no index is drawn from an empty range.
    for (int pass = 0; pass < std::min(area.width(), area.height()); ++pass) {
        for (int i = 0; i < std::max(area.width(), area.height()); ++i) {
            const int x = area.left + scaled_random_index(area.width());
            const int y = area.top + scaled_random_index(area.height());
            if (picture.InClip(x, y))
                SetPixel(x, y, picture.GetPixel(x, y));
        }
        present(area);
        QXPumpOnce();
        if (alive.expired())
            return;
    }
    ShowPictureRect();
    present(picture_rect);
}

void MagicWin::Dissolve()
{
    QXDissolve(picture, *this, picture_rect, picture_rect.top_left(), no_color_key, dissolve_step);
}

void MagicWin::FadeThrough(int first, int last, int steps)
{
    if (!palette)
        return;
    // The fade works through this reference because pumping may destroy the window object. The
    // palette itself must outlive the call.
    CTable& colors = *palette;
    const auto alive = lifetime();
    // `last` is included: entries 10 to 19 make a count of 10.
    colors.BeginFadeToColor(first, last - first + 1, steps, 0, 0, 0);
    // With 4 steps the levels run 3, 2, 1, 0, and the second loop returns through 1, 2, 3, 4. The
    // picture is exchanged between them, at level 0.
    for (int step = steps - 1; step >= 0; --step) {
        colors.FadeStep(step);
        QXPumpOnce();
        QXWait(1);
    }
    if (!alive.expired())
        ShowPicture();
    for (int step = 1; step <= steps; ++step) {
        colors.FadeStep(step);
        QXWait(1);
    }
    colors.EndFade();
}

void MagicWin::Transition(Effect effect, const Rect& rect, int speed)
{
    // Both images are handed over as const, so the effect draws on the window alone. `ShowPicture`
    // brings the port into line for later repaints.
    effect(graf(), picture.graf(), *this, rect, speed);
}

void MagicWin::TransitionCut()
{
    QXBlitGrafToWindow(graf(), *this, bounds());
}

void MagicWin::Paint(std::optional<Rect> rect)
{
    const Rect area = rect.value_or(bounds());
    // The animation is borrowed: unlink it before it is destroyed.
    if (flic_) {
        flic_->CopyToPort(*this, area, area);
        CopyToScreen(*this, area, area.top_left());
    } else {
        present(area);
    }
}

void QXSubclassSecondPort(MagicWin& window)
{
    // The slot is filled before the procedure is installed, so the procedure finds its object from
    // the first message on.
    host::set_window_slot(window.hwnd(), WindowSlot::Picture, &window);
    host::set_procedure(window.hwnd(), QXSecondPortProc);
}

int QXSecondPortProc(const host::Message& message)
{
    auto* const window = static_cast<MagicWin*>(host::window_slot(message.window, WindowSlot::Picture));
    if (window && message.kind == host::MessageKind::Erase)
        return 1; // the picture covers everything
    if (window && message.kind == host::MessageKind::Paint) {
        if (host::is_visible(message.window)) {
            // The paint scope is a temporary that ends with this statement, so `Paint` draws after
            // it has closed.
            const Rect area = host::PaintScope(message.window).bounds();
            window->Paint(area);
        }
        return 0;
    }
    // From here on the object is out of reach, and later messages fall through to the port's
    // procedure.
    if (message.kind == host::MessageKind::Destroy)
        host::set_window_slot(message.window, WindowSlot::Picture, nullptr);
    return QXPortWindowProc(message);
}

} // namespace qor
