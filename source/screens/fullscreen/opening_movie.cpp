/*
 * Plays one movie over a black backdrop in a modal loop that a click, a dismissing key or the
 * movie's end can finish. A key or the end also starts the menu's sound loop and records that in
 * menu_loop_started, while a click leaves both alone.
 */
#include "screens/fullscreen/opening_movie.h"

#include "screens/fullscreen/full_screen.h"
#include "shell/media/media_paths.h"
#include "shell/media/sound_effects.h"

namespace qor {

void play_opening_movie()
{
    FullScreen screen;
    std::string path = "qor2\\video\\opening.avi";
    if (!screen.open_library(general_art_library) || !resolve_media_path(path))
        return;
    screen.create_backdrop(nullptr);
    AVIVideo movie;
    if (!open_full_screen_movie(movie, path))
        return;

    // After a click it is left to the main menu to start its own sound.
    const auto hand_over_to_menu = [&movie] {
        loop_sound(Sound::MenuLoop);
        menu_loop_started = true;
        movie.EndModal();
    };
    movie.on_left_click = [&movie](Point) { movie.EndModal(); };
    movie.on_key = [&](int key_code) {
        if (is_dismissing_key(key_code))
            hand_over_to_menu();
    };
    movie.on_finished = hand_over_to_menu;

    // The backdrop is shown without FullScreen::show, which would select screen.colours; no
    // picture has been loaded to fill that palette.
    QXShowWindow(screen.backdrop);
    QXPumpPaint();
    QXShowWindow(movie);
    QXFocusWindow(movie);
    QXPumpPaint();

    movie.Play();
    QXCaptureMouse(movie);
    movie.RunModal();
    movie.Stop();
    screen.leave(movie);
}

} // namespace qor
