// The port layer: keeps a GameWin's window showing its port, and its port as large as its window.
#include "host/windows/paint.h"
#include "klomb/windows/game_win.h"
#include "qx/pc/graf.h"
#include "qx/pc/windows/procedures.h"

namespace qor {
namespace {

using host::MessageKind;

/// The largest rectangle of the picture's shape in the middle of a square area.
Rect shrunk_into(Size picture, Size area)
{
    // The longer side fills the area and the other is scaled to match, multiplying before dividing
    // to keep precision. A picture of 640 by 480 in 32 by 32 becomes 32 by 24, placed at (0, 4).
    const Size size = picture.width < picture.height ? Size{picture.width * area.width / picture.height, area.height}
                                                     : Size{area.width, picture.height * area.height / picture.width};
    return Rect::from_size({(area.width - size.width) / 2, (area.height - size.height) / 2}, size);
}

void paint(GameWin& game_win)
{
    host::PaintScope scope(game_win.hwnd());
    if (!game_win.has_bitmap() || !QXIsWindowVisible(game_win))
        return;
    // The window's palette is brought up to date before it is loaded, and both come before any
    // pixel is drawn.
    if (game_win.palette)
        game_win.SyncPalette(*game_win.palette);
    realize_window_palette(game_win);

    const host::ConstPixelView picture = game_win.graf()->view();
    if (QXIsMinimized(game_win))
        scope.painter().stretch(picture, picture.bounds(),
                                shrunk_into(game_win.size(), host::client_size(game_win.hwnd())));
    else
        scope.painter().copy(picture, picture.bounds(), {});
}

} // namespace

int QXPortWindowProc(const host::Message& message)
{
    GameWin* game_win = game_win_of(message.window);
    if (!game_win)
        return QXDialogProc(message);

    switch (message.kind) {
    case MessageKind::Destroy:
        // The qualified call runs the port's own SetSize, whatever GameWin overrides.
        game_win->GRPort::SetSize(0, 0);
        host::set_window_slot(message.window, WindowSlot::Port, nullptr);
        break;
    case MessageKind::Size:
        QXSetCurrentWindow(game_win);
        // A minimised window leaves the port at its full size, so paint still has the whole
        // picture to shrink. Otherwise the port is resized before the message goes on, so on_size
        // finds it ready.
        if (message.size_kind() != host::SizeKind::Minimized)
            game_win->FollowClientSize(message.size());
        break;
    case MessageKind::Paint:
        // With an icon set, painting the minimised window is left to the next procedures.
        if (QXIsMinimized(*game_win) && game_win->window->icon)
            break;
        paint(*game_win);
        return 0;
    default: break;
    }
    return QXDialogProc(message);
}

} // namespace qor
