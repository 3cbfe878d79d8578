#include "shell/menus/main_window.h"

#include "base/resettable.h"
#include "base/scoped_value.h"
#include "engine/outside/outside.h"
#include "engine/turn/game_loop.h"
#include "engine/turn/loop_state.h"
#include "host/windows/window.h"
#include "klomb/drawing/ctable.h"
#include "klomb/drawing/port.h"
#include "klomb/windows/event_win.h"
#include "model/text/labels.h"
#include "qx/pc/media/wave.h"
#include "qx/pc/pump.h"
#include "shell/commands/map_keys.h"
#include "shell/commands/map_mouse.h"
#include "shell/map/map_input.h"
#include "shell/media/media_paths.h"
#include "shell/menus/menu_bar.h"
#include "shell/menus/menu_model.h"
#include "shell/popup/popup_settings.h"
#include "shell/shell_hooks.h"
#include "shell/start/settings.h"
#include "shell/window/colours.h"
#include "shell/window/desktop.h"

#include <memory>

namespace qor {
namespace {

constexpr WindowFlags frame_style{WindowFlag::SizingFrame, WindowFlag::MinimizeBox, WindowFlag::MaximizeBox,
                                  WindowFlag::SystemMenu, WindowFlag::Caption};
constexpr Size restored_size{600, 400};
constexpr int backdrop_resource = 90;
constexpr int icon_resource = 1;
constexpr int wave_bytes = 65536;
constexpr int wave_buffers = 8;

struct MainWindow {
    GRPort backdrop; ///< Borrowed by the window, so it goes last.
    EventWin frame;
    bool asking_to_close = false;
};

std::unique_ptr<MainWindow> current;
const OnReset reset_main_window{destroy_main_window};

bool awaits_a_command()
{
    return game_running && !popup_settings().running && host::is_enabled(current->frame.hwnd());
}

/// The desktop's request to close comes at any time. In the midst of play it leaves the game, like the menu's command.
/// With a question or a screen open there is no way back to the main menu but through them, and then it ends the
/// program. The scenario's events stay, since one of them may be what is speaking.
void handle_close_request()
{
    if (current->asking_to_close || program_is_closing())
        return;
    const ScopedValue asking(current->asking_to_close, true);
    if (awaits_a_command()) {
        quit_game_command();
    } else if (!game_running || ask("REALLYQUIT") != 0) {
        sounds().stop_music();
        stop_game_loop();
        qx_abandon_modal_loops = true;
    }
}

void dress_window(MainWindow& window)
{
    window.backdrop.LoadGIFResource(backdrop_resource, Colour::first_picture_colour, Colour::sheet_colour_count,
                                    &game_palette());
    QXSetCenterPicture(window.frame, &window.backdrop);
    QXSetBackColor(window.frame, Colour::Backdrop);
    QXSetIcon(window.frame, icon_resource);
}

void play_opening_movie_in_own_colours()
{
    const std::vector<Rgb> colours = game_palette().GetRGB(Colour::first_picture_colour, Colour::picture_colour_count);
    shell_hooks().play_opening_movie();
    game_palette().SetRGB(Colour::first_picture_colour, Colour::picture_colour_count, colours);
    game_palette().CommitEntries(Colour::first_picture_colour, Colour::picture_colour_count);
}

void connect_map_input()
{
    map_input.on_mouse_move = map_view_mouse_move;
    map_input.on_left_down = [](MapWin& view, Point) { map_view_left_down(view); };
    map_input.on_left_up = [](MapWin&, Point) { map_view_left_up(); };
    map_input.on_left_click = map_view_left_click;
    map_input.on_right_click = map_view_right_click;
    map_input.on_left_double_click = [](MapWin&, Point) { map_view_double_click(); };
    map_input.on_key = map_view_command_handler;
    map_input.on_char = map_view_char_handler;
    map_input.raise_city_window = [] { shell_hooks().raise_city_window(); };
    map_input.show_city_modal_notice = [] { shell_hooks().show_city_modal_notice(); };
}

} // namespace

void create_main_window()
{
    destroy_main_window();
    current = std::make_unique<MainWindow>();
    EventWin& frame = current->frame;

    const std::string title = label_text(Label::GameTitle);
    write_setting(IniKey::WindowName, title);
    frame.Create(title, frame_style, {}, restored_size, game_palette());
    frame.on_close_query = [] {
        handle_close_request();
        return false;
    };

    // Before `main_window` is set: a popup about the disc must not belong to a window that is still hidden.
    find_game_cd();
    main_window = &frame;
    QXOpenWave(frame.hwnd(), wave_bytes, wave_buffers);
    build_menu_bar();
    dress_window(*current);
    main_frame_width = QXFrameWidth(frame);
    main_frame_height = QXFrameHeight(frame);
    QXMaximizeWindow(frame);

    play_opening_movie_in_own_colours();

    frame.on_key = map_view_command_handler;
    frame.on_char = map_view_char_handler;
    connect_map_input();
    QXSetBackColor(frame, Colour::Backdrop);
    QXPumpPaint();
}

void destroy_main_window()
{
    if (!current)
        return;
    QXDisposeWindow(current->frame);
    menu_model().dispose();
    main_window = nullptr;
    current.reset();
}

bool program_is_closing()
{
    return qx_abandon_modal_loops;
}

} // namespace qor
