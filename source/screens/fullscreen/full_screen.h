// What the screens that take over the whole display have in common: a black backdrop, a library of pictures, and a
// palette of their own, under which they show one picture or movie window in the middle.
#pragma once

#include "klomb/avi_video.h"
#include "screens/picture_library.h"

#include <string_view>

namespace qor {

inline constexpr Size full_picture_size{640, 480};
inline constexpr std::string_view general_art_library = "qor2\\qor2art.dll";

/// Makes a hidden black window over the whole display, in the game's colours.
void create_backdrop_window(EventWin& backdrop, WindowRef parent);

/// It must outlive the windows that it shows, since they borrow its palette.
class FullScreen {
public:
    /// Takes a media path. False when there is no such library.
    bool open_library(std::string_view path) { return open_picture_library(library_, path); }
    /// Also takes the picture's colours into the screen's palette. False when there is no such picture.
    bool load_picture(GRPort& port, int number) { return load_library_picture(port, number, &colours); }

    /// Both are hidden at first.
    void create_backdrop(WindowRef parent) { create_backdrop_window(backdrop, parent); }
    void create_picture_window(GameWin& window, Size size = full_picture_size);

    void show_backdrop();
    /// Shows the backdrop and then `window`, which gets the keys and the mouse.
    void show(GameWin& window);
    /// Hides both, and gives the game its colours back.
    void leave(GameWin& window);

    CTable colours;
    EventWin backdrop;

private:
    ResourceFile library_;
};

/// Opens a movie, given its resolved path, in a hidden black window of twice its size in the middle of the display.
bool open_full_screen_movie(AVIVideo& movie, std::string_view path);

/// Enter, Space and Esc.
bool is_dismissing_key(int key_code);
/// Lets a click or one of those keys end the window's modal loop.
void end_modal_on_input(EventWin& window);

void show_in_palette(Screen& window, CTable& palette);

/// Word-wrapped and centred, over a shadow one pixel down and right.
void draw_shadowed_paragraph(GRPort& port, const Font& font, std::string_view text, const Rect& area, int colour,
                             int shadow);

} // namespace qor
