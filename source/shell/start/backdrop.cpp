/*
 * Puts a picture in the middle of the main window and looks after the palette range that title
 * pictures share with the art sheets. show_title_picture loads a scenario's colours into the game
 * palette and keeps the ones they displace; the next show_backdrop puts those back before it shows
 * the game's own picture.
 */
#include "shell/start/backdrop.h"

#include "base/resettable.h"
#include "klomb/drawing/ctable.h"
#include "klomb/drawing/port.h"
#include "klomb/windows/event_win.h"
#include "qx/pc/pctimer.h"
#include "shell/window/colours.h"
#include "shell/window/desktop.h"

#include <utility>

namespace qor {
namespace {

constexpr int backdrop_picture = 90;
constexpr int title_pause = 300;
constexpr int first_colour = Colour::first_picture_colour;
constexpr int colour_count = Colour::sheet_colour_count;

// The main window is given the address of this object, so the picture must outlive the call that
// loads it.
GRPort centre_picture;
/// The art sheets' colours, while a title picture has the palette.
std::vector<Rgb> displaced_colours;

const OnReset reset_backdrop{[] {
    centre_picture = {};
    displaced_colours.clear();
}};

void put_in_main_window(GRPort picture)
{
    centre_picture = std::move(picture);
    QXSetCenterPicture(main_window, &centre_picture);
    QXSetBackColor(main_window, Colour::Backdrop);
    QXInvalidateRect(main_window);
}

} // namespace

void show_backdrop()
{
    // Colours are held here while a title picture has the palette. The exchange empties the list,
    // so a second call restores nothing.
    if (!displaced_colours.empty())
        game_palette().SetRGB(first_colour, colour_count, std::exchange(displaced_colours, {}));
    // Its colours are the game's own, and must not replace those of a scenario's sheets.
    GRPort picture;
    picture.LoadGIFResource(backdrop_picture, first_colour, colour_count, nullptr);
    put_in_main_window(std::move(picture));
}

void show_title_picture(std::string_view path)
{
    // Copied before the load, which is handed the palette to write to. If the load fails, the copy
    // undoes whatever it had already changed.
    std::vector<Rgb> sheet_colours = game_palette().GetRGB(first_colour, colour_count);
    GRPort picture;
    if (!picture.LoadGIFFile(path, first_colour, colour_count, &game_palette())) {
        game_palette().SetRGB(first_colour, colour_count, sheet_colours);
        return;
    }
    displaced_colours = std::move(sheet_colours);
    put_in_main_window(std::move(picture));
    QXMaximizeWindow(main_window);
    // Without this the pause could pass before the picture had been painted.
    QXPumpPaint();
    wait_for_title();
}

bool wait_for_title()
{
    QXWait(title_pause);
    return true;
}

} // namespace qor
