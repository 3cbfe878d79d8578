// EventWin: a window whose events reach callbacks, and its modal loop.
//
//     window.CreateWithParent("", {WindowFlag::Popup, WindowFlag::ThinBorder}, {}, {320, 200}, palette, main_window);
//     window.on_key = [&](int key) { if (key == KeyCode::Escape) window.EndModal(); };
//     QXShowWindow(window);
//     window.RunModal();
//
// A callback may pump, replace itself, dispose of its window or destroy the whole object.
#pragma once

#include "klomb/windows/screen.h"
#include "qx/pc/key_codes.h"
#include "qx/pc/pump.h"

#include <functional>

namespace qor {

class MenuClass;

/// Points are in the window's client area. Creating a window clears every slot, so fill them afterwards.
struct EventTable {
    using Callback = std::function<void()>;
    using PointCallback = std::function<void(Point)>;
    using NumberCallback = std::function<void(int)>;

    PointCallback on_mouse_move;
    PointCallback on_left_down;
    PointCallback on_left_up;
    PointCallback on_left_click; ///< Just before `on_left_up`, if the button also went down in this window.
    PointCallback on_right_down;
    PointCallback on_right_up;
    PointCallback on_right_click;
    PointCallback on_left_double_click; ///< The whole sequence is down, click, up, double click, up.
    NumberCallback on_key_down;         ///< The three key callbacks get a `KeyCode`.
    NumberCallback on_key_up;
    NumberCallback on_key; ///< Right after `on_key_down`.
    std::function<void(char)> on_char;
    std::function<bool()> on_close_query; ///< True lets the window close; without the callback it never does.
    Callback on_minimize;                 ///< These two come before the user's command is carried out.
    Callback on_restore;
    Callback on_focus;
    NumberCallback on_size;        ///< Gets a `host::SizeKind` as a number; not called for minimising.
    PointCallback on_move;         ///< The new corner of the client area.
    NumberCallback on_comm_notify; ///< For serial-port events, which this host does not have.
    NumberCallback on_hscroll;     ///< The window's own scroll bars: the new position...
    NumberCallback on_hthumb;      ///< ...and the thumb's while it is being dragged.
    NumberCallback on_vscroll;
    NumberCallback on_vthumb;
};

/// Set to unwind a program that is closing: every modal loop, running or yet to run, then ends at once.
extern bool qx_abandon_modal_loops;

class EventWin : public Screen, public EventTable {
public:
    static constexpr int largest_extent = 0x4000;

    ~EventWin() override;

    /// Each disposes of the window the object had, makes a hidden one with all the layers of the object's class, and
    /// clears the event table. `client` is the size of the client area. The palette and menu must outlive the window.
    void Create(std::string_view title, WindowFlags creation_flags, Point position, Size client, CTable& colors);
    void CreateWithParent(std::string_view title, WindowFlags creation_flags, Point position, Size client,
                          CTable& colors, WindowRef parent);
    void CreateWithMenu(std::string_view title, WindowFlags creation_flags, Point position, Size client, CTable& colors,
                        MenuClass& bar);
    void CreateWithParentAndMenu(std::string_view title, WindowFlags creation_flags, Point position, Size client,
                                 CTable& colors, WindowRef parent, MenuClass& bar);

    /// Disables the parent and pumps until a callback calls `EndModal` or the window is gone. Show the window first.
    void RunModal();
    void EndModal() { modal = false; }

    /// `QXWaitButtonUp` on this window's messages, or on every window's.
    bool WaitLeftUp(bool this_window_only, bool remove, bool wait);
    bool WaitRightUp(bool this_window_only, bool remove, bool wait);

    /// A page step larger than the bar's range is not taken. Both answer that range.
    int SetHorizontalPage(int page);
    int SetVerticalPage(int page);

    MenuClass* menu = nullptr;
    std::function<void(int popup, int item)> on_menu_item; ///< Both count from 1.
    std::function<void(int command)> on_menu_command;      ///< When set, takes the place of `on_menu_item`.

    int min_width = 0; ///< The client sizes between which the user may size the window.
    int min_height = 0;
    int max_width = largest_extent;
    int max_height = largest_extent;

    bool modal = false;
    bool left_pressed = false; ///< From a button going down in this window until it comes up here.
    bool right_pressed = false;
    int h_page = 1;
    int v_page = 1;
    int h_pos = 0;
    int v_pos = 0;

protected:
    /// Attaches this class's layer to the window just made, after the layers of its bases.
    virtual void attach_layers(Size client);
};

/// A window that an outside player draws a movie into. `AVIVideo`, which decodes its own frames, does not need one.
class MovieWin : public EventWin {
public:
    ~MovieWin() override;

    void CreateMovie(std::string_view title, WindowFlags creation_flags, Point position, Size client,
                     WindowRef parent = nullptr);

    Callback realize_movie_palette; ///< Set while a movie is open.
    Callback on_done;
};

/// The window whose event or control callback was called last. A callback that pumps must ask before it does.
/// Null when that object has been destroyed.
EventWin* QXGetCurrentWindow();
/// Answers the previous one.
EventWin* QXSetCurrentWindow(EventWin* window);

/// The current window as the class it is known to be; null if it is something else.
template <typename Window>
Window* current_window_as()
{
    return dynamic_cast<Window*>(QXGetCurrentWindow());
}

} // namespace qor
