/*
 * Shows a wonder's movie in a window framed with a tile cut from that wonder's own picture. The
 * picture also supplies the palette, so it is loaded first; the frame is then painted with the
 * tile, the movie is opened as a child inside it, and a modal loop runs between the fade to grey
 * and the fade back. When no movie can be opened, the fades and the loop are skipped, while the
 * music is still updated.
 */
#include "screens/wonder/wonder_screen.h"

#include "engine/turn/loop_state.h"
#include "host/dialogs/message_box.h"
#include "host/graphics/palette.h"
#include "klomb/avi_video.h"
#include "model/rules/rule_ids.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/text_settings.h"
#include "screens/fullscreen/full_screen.h"
#include "shell/art/grey.h"
#include "shell/media/media_paths.h"
#include "shell/media/movies.h"
#include "shell/media/music.h"
#include "shell/media/sound_effects.h"
#include "shell/shell_hooks.h"
#include "shell/window/qor_win.h"

#include <fmt/core.h>

namespace qor {
namespace {

constexpr Size movie_size{320, 240};
constexpr int first_wonder_picture = 20000;
constexpr Rect tile_area = Rect::from_size(1, 1, 64, 32);
constexpr int tile_key = 2;
constexpr int plain_tile_colour = Colour::grey(23);
constexpr std::uint32_t memory_needed = 0x100000;

class WonderWin : public QorWin {
public:
    explicit WonderWin(int wonder) : wonder_number_(wonder) {}
    /// The windows go before the palette that they show.
    ~WonderWin() override { close(); }

    void load_frame_tile();
    void create_frame();
    bool open_movie();
    void play_movie();

private:
    int wonder_number_;
    CTable colours_;
    // Belongs to the window because the picture that the tile is cut from is gone once
    // `load_frame_tile` returns.
    GRPort frame_tile_{tile_area.width(), tile_area.height()};
    AVIVideo movie_;
};

void WonderWin::load_frame_tile()
{
    if (QXFreeMemory() < memory_needed)
        shell_hooks().close_external_pedia();

    ResourceFile library;
    GRPort picture;
    const bool found = open_picture_library(library, "qor2\\wonder.dll");
    if (found && load_library_picture(picture, first_wonder_picture + wonder_number_, &colours_)) {
        Sprite tile;
        tile.ExtractRectKeyed(picture, tile_key, tile_area);
        tile.Draw(frame_tile_, 0, 0);
        return;
    }
    if (found)
        host::show_message_box({"NOTICE", "Failed to load qor2art.gif", host::BoxIcon::Information});
    // A new palette is black throughout, and the movie would be too.
    copy_colours(game_palette(), colours_, all_picture_colours);
    frame_tile_.FillClip(plain_tile_colour);
}

void WonderWin::create_frame()
{
    create(heap_string(improvements[wonder_improvement(wonder_number_)].name),
           {FrameFlag::DefaultFrame, FrameFlag::TopLevel}, {}, movie_size);
    show_in_palette(*this, colours_);
    // Leaves exactly 320 x 240 inside: a border on each side, the title bar above and one border
    // below.
    SetSize(2 * border_width + movie_size.width, border_width + title_bar_height + movie_size.height);
    layout();

    FillClip(host::Color::Black);
    // `set_frame_tile` names no window, so the wonder's tile is in force just for this one
    // painting and the standard one is put back at once.
    const GRPort* standard_tile = qorwin_frame_tile;
    set_frame_tile(&frame_tile_);
    paint_frame();
    set_frame_tile(standard_tile);
    Repaint();
    QXCenterWindow(*this);
    QXPumpPaint();

    end_modal_on_input(*this);
}

bool WonderWin::open_movie()
{
    std::string path = fmt::format("qor2\\video\\wonder{:02}.avi", wonder_number_);
    if (!resolve_media_path(path))
        return false;
    movie_.CreateWithParent("", WindowFlag::Child, {border_width, title_bar_height}, *this);
    if (!open_movie_file(movie_, path))
        return false;
    // The movie fills the inside of the frame and takes the clicks and keys there, so it gets
    // copies of the frame's handlers; those have to be set before this runs.
    movie_.on_finished = [this] { EndModal(); };
    movie_.on_left_click = on_left_click;
    movie_.on_key = on_key;
    movie_.SetPalette(colours_);
    return true;
}

void WonderWin::play_movie()
{
    // The fade works on the game's palette, so the movie's palette comes after it.
    fade_screen_to_grey();
    show_in_palette(*main_window, colours_);
    QXShowWindow(*this);
    FocusFirstControl();
    QXShowWindow(movie_);
    movie_.FocusFirstControl();
    QXPumpPaint();
    movie_.Play();
    RunModal();

    movie_.Stop();
    QXStopAllWaves();
    QXHideWindow(movie_);
    QXPumpPaint();
    // The game's palette returns before the fade back, which animates it.
    show_in_palette(*main_window, game_palette());
    QXHideWindow(*this);
    QXPumpPaint();
    fade_screen_from_grey();
}

} // namespace

void show_wonder_screen(int wonder)
{
    QXStopAllWaves();
    WonderWin window(wonder);
    awaiting_orders = false;
    stop_music();

    window.load_frame_tile();
    window.create_frame();
    if (window.open_movie())
        window.play_movie();

    QXStopAllWaves();
    update_music();
    // The pedia goes by improvement number, not wonder number.
    if (language != Language::English)
        shell_hooks().open_pedia(Command::PediaImprovements, wonder_improvement(wonder));
}

} // namespace qor
