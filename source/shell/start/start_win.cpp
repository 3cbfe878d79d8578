/*
 * Shows one framed painting at a time in a window of its own. The picture library must be loaded
 * first, since opening and closing the window do nothing without it. `open` notes the wanted
 * picture, sizes the frame around it and hooks up `paint`, which loads the picture afresh on each
 * call.
 */
#include "shell/start/start_win.h"

#include "base/resettable.h"
#include "engine/turn/human_turn.h"
#include "shell/media/media_paths.h"
#include "shell/window/drawing.h"

#include <algorithm>

namespace qor {

StartWin start_win;

namespace {

constexpr int first_picture_resource = 900;
constexpr int frame_band = 8;

const OnReset reset_start_win{[] { start_win.reset(); }};

} // namespace

Point start_margin()
{
    // A 640 by 480 screen gives a margin of 1 and 1; 1024 by 768 gives 384 / 8 + 1 = 49 and 288 /
    // 8 + 1 = 37.
    constexpr Size smallest_screen{640, 480};
    return {(screen_width - smallest_screen.width) / 8 + 1, (screen_height - smallest_screen.height) / 8 + 1};
}

Size start_picture_size(StartPicture picture)
{
    if (picture < StartPicture::Title || picture > StartPicture::Temperature)
        return {100, 100};
    // The comparisons rest on the order of `StartPicture`: `World` to `Barbarians` share one size,
    // `Gender` to `Rules` the next, `Age` to `Temperature` the last.
    if (picture == StartPicture::Title)
        return {376, 227};
    if (picture <= StartPicture::Barbarians)
        return {583, 257};
    return {picture <= StartPicture::Rules ? 584 : 406, 258};
}

int start_window_place(Placement placement, int extent)
{
    // Placements declared before `TopEdge` are horizontal, so the order of the enum matters here
    // too.
    const bool across = placement < Placement::TopEdge;
    const int margin = across ? start_margin().x : start_margin().y;
    // Room left beside the picture and both frame bands. A client width of 1024 and a picture of
    // 376 leave 632, so `Centre` gives 316.
    const int spare = (across ? QXClientWidth(main_window) : QXClientHeight(main_window)) - extent - 2 * frame_band;
    switch (placement) {
    case Placement::LeftEdge:
    case Placement::TopEdge: break;
    case Placement::Left:
    case Placement::Top: return margin;
    case Placement::Centre:
    case Placement::Middle: return spare / 2;
    case Placement::Right:
    case Placement::Bottom: return spare - margin;
    case Placement::RightEdge:
    case Placement::BottomEdge: return std::max(spare, 0);
    }
    return 0;
}

void StartWin::reset()
{
    picture_ = StartPicture::Title;
    release_pictures();
}

void StartWin::load_pictures()
{
    if (std::string path = "qor2\\intro.dll"; resolve_media_path(path))
        library_.Open(path);
}

void StartWin::release_pictures()
{
    library_.Close();
}

void StartWin::open(Placement horizontal, Placement vertical, StartPicture wanted)
{
    if (!library_.IsOpen())
        return;
    picture_ = wanted;
    const Size inner = start_picture_size(wanted);
    create("", FrameFlag::SizeIncludesFrame,
           {start_window_place(horizontal, inner.width), start_window_place(vertical, inner.height)},
           {inner.width + 2 * frame_band, inner.height + 2 * frame_band}, 0, frame_band, frame_band);
    // A close request merely hides the window and hands activation back to the main window.
    on_close_query = [this] {
        QXHideWindow(*this);
        QXActivateWindow(main_window);
        refresh_screen();
        return false;
    };
    on_pre_paint = on_restore = [this] { paint(); };
    Repaint();
    QXShowWindow(*this);
    FocusFirstControl();
}

void StartWin::paint()
{
    layout();
    GRPort painting;
    QXPumpMedia();
    // The resource number follows the enum's value: `Title` is 901, `Temperature` 913.
    painting.LoadGIFResource(first_picture_resource + static_cast<int>(picture_), Colour::first_picture_colour,
                             Colour::sheet_colour_count, &game_palette());
    QXPumpMedia();

    set_draw_port(this);
    set_text_port(this);
    paint_frame();
    const Size inner = start_picture_size(picture_);
    painting.CopyToPort(*this, Rect::from_size(inner), Rect::from_size(client_rect.top_left(), inner));
    CopyToScreen(*this, bounds(), {});
    QXValidateRect(*this);
}

void StartWin::close()
{
    if (!library_.IsOpen())
        return;
    QorWin::close();
    GRPort::SetSize(0, 0);
    refresh_screen();
}

void StartWin::close_and_release()
{
    // The order matters: once the library is released, `close` would return early and leave the
    // window open.
    close();
    release_pictures();
}

} // namespace qor
